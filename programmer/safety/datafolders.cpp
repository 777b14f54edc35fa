#include "safety/datafolders.h"

#include <QDir>
#include <QStandardPaths>

QString DataFolders::standardRoot()
{
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(shared).filePath(QString::fromLatin1(FolderName));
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
