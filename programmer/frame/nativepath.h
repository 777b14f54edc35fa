#pragma once

#include <QDir>
#include <QString>

// A path as the user's system writes it (backslashes on Windows), for the
// texts that name a file or folder. Widget-free, for every floor.
inline QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
