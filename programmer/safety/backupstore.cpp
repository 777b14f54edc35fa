#include "safety/backupstore.h"

#include "safety/datafolders.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr char TimeFormat[] = "yyyyMMdd-HHmmss";
constexpr char Extension[] = ".bin";

QString SafeChipName(const QString &chip)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.]"));
    QString name = chip.trimmed();
    name.replace(unsafe, QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("chip") : name;
}

} // namespace

BackupStore::BackupStore(const QString &folder)
    : m_folder(folder)
{
}

QString BackupStore::fileName(const QString &chip, const QDateTime &when)
{
    return SafeChipName(chip) + QLatin1Char('-') + when.toString(QLatin1String(TimeFormat))
           + QLatin1String(Extension);
}

QString BackupStore::freePath(const QString &name) const
{
    const QDir dir(m_folder);
    QString path = dir.filePath(name);
    const QString stem = name.chopped(int(qstrlen(Extension)));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1").arg(n) + QLatin1String(Extension));
    return path;
}

BackupStore::Saved BackupStore::save(const QString &chip, const QByteArray &image, const QDateTime &when) const
{
    if (!DataFolders::makePrivatePath(m_folder))
        return {QString(), QStringLiteral("The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(m_folder))};
    const QString path = freePath(fileName(chip, when));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(DataFolders::PrivateFile)
        || file.write(image) != image.size() || !file.commit())
        return {path, QStringLiteral("The file \"%1\" cannot be written: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString())};
    return {path, QString()};
}

QString BackupStore::newPath(const QString &chip, const QDateTime &when) const
{
    return freePath(fileName(chip, when));
}

QStringList BackupStore::backups() const
{
    const QFileInfoList found = QDir(m_folder).entryInfoList({QLatin1Char('*') + QLatin1String(Extension)},
                                                             QDir::Files, QDir::Time);
    QStringList paths;
    for (const QFileInfo &info : found)
        paths << info.absoluteFilePath();
    return paths;
}

QString BackupStore::latest() const
{
    const QStringList all = backups();
    return all.isEmpty() ? QString() : all.constFirst();
}
