#include "frame/workfile.h"

#include "frame/global.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace WorkFile {

namespace {
std::unique_ptr<QTemporaryDir> g_folder;
QString g_parent;

QTemporaryDir &folder()
{
    if (!g_folder || !g_folder->isValid()) {
        const QString parent = g_parent.isEmpty() ? Global::TempFolder() : g_parent;
        // QTemporaryDir creates the folder with owner-only rights and a unique name.
        g_folder = std::make_unique<QTemporaryDir>(Global::WithTrailingSeparator(parent)
                                                   + QStringLiteral("veltra-XXXXXX"));
    }
    return *g_folder;
}
} // namespace

QString Path()
{
    return folder().filePath(QString::fromLatin1(FileName));
}

void Remove()
{
    if (!g_folder)
        return;
    const QString path = g_folder->filePath(QString::fromLatin1(FileName));
    if (QFile::exists(path))
        QFile::remove(path);
}

void SetParentFolder(const QString &parent)
{
    g_parent = parent;
}

void Release()
{
    g_folder.reset();
}

} // namespace WorkFile
