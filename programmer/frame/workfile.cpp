#include "frame/workfile.h"

#include "frame/global.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <memory>

namespace WorkFile {

namespace {
std::unique_ptr<QTemporaryDir> g_folder;
// Held for as long as the folder is in use: a later run can tell a folder
// whose process is gone by it.
std::unique_ptr<QLockFile> g_lock;
QString g_parent;

constexpr char FolderPrefix[] = "veltra-";

QString parentFolder()
{
    return g_parent.isEmpty() ? Global::TempFolder() : g_parent;
}

QTemporaryDir &folder()
{
    if (!g_folder || !g_folder->isValid()) {
        g_lock.reset();
        // QTemporaryDir creates the folder with owner-only rights and a unique name.
        g_folder = std::make_unique<QTemporaryDir>(Global::WithTrailingSeparator(parentFolder())
                                                   + QLatin1String(FolderPrefix) + QStringLiteral("XXXXXX"));
        if (g_folder->isValid()) {
            g_lock = std::make_unique<QLockFile>(g_folder->filePath(QLatin1String(LockName)));
            g_lock->setStaleLockTime(0);
            g_lock->tryLock(0);
        }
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
    g_lock.reset();
    g_folder.reset();
}

void RemoveAbandoned()
{
    const QString own = g_folder ? QFileInfo(g_folder->path()).absoluteFilePath() : QString();
    const QDir parent(parentFolder());
    const QFileInfoList folders = parent.entryInfoList({QLatin1String(FolderPrefix) + QLatin1Char('*')},
                                                       QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &info : folders) {
        const QString path = info.absoluteFilePath();
        const QString lockPath = QDir(path).filePath(QLatin1String(LockName));
        // Without a lock file nothing tells whose the folder is.
        if (path == own || !info.isWritable() || !QFileInfo(lockPath).isFile())
            continue;
        // Taking the lock succeeds only when the process that held it is
        // gone; it is not aged out while that process runs.
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        QDir(path).removeRecursively();
    }
}

} // namespace WorkFile
