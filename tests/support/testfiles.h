#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A test's own files: written whole, read whole; a file that cannot be
// opened reads as empty, which the test's comparison then shows.
namespace TestFiles {

inline bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TestFiles
