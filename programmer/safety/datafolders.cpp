/*
 * Names the data folders and makes folders that only their owner may enter. makePrivatePath climbs
 * to the nearest folder that exists and makes the lacking ones on the way back down, each through
 * makePrivateFolder. The path getters only join names to the root and create nothing.
 */
#include "safety/datafolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DataFolders::standardRoot()
{
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(shared).filePath(QString::fromLatin1(FolderName));
}

bool DataFolders::makePrivatePath(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    // A file of that name cannot become a folder, and an empty path names none.
    if (info.exists() || path.isEmpty())
        return false;
    const QString parent = info.absolutePath();
    // A root is its own parent; without this test the recursion would not end there.
    if (parent != info.absoluteFilePath() && !makePrivatePath(parent))
        return false;
    return makePrivateFolder(path);
}

bool DataFolders::makePrivateFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    // Made with its permissions at once: no moment with the umask's.
    return QDir().mkdir(path, PrivateFolder) || QFileInfo(path).isDir();
}

DataFolders::DataFolders(const QString &root)
    : m_root(QDir::cleanPath(root))
{
}

QString DataFolders::backups() const
{
    return QDir(m_root).filePath(QString::fromLatin1(BackupsName));
}

QString DataFolders::logs() const
{
    return QDir(m_root).filePath(QString::fromLatin1(LogsName));
}

QString DataFolders::chipImages() const
{
    return QDir(m_root).filePath(QString::fromLatin1(ChipImagesName));
}
