/*
 * Names new log files by time and operation, lists the logs in the folder and deletes the oldest.
 * Age is judged by name alone, so fileName must keep the time first and of fixed width for logs
 * and prune to work.
 */
#include "safety/logfolder.h"

#include "safety/datafolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

constexpr char TimeFormat[] = "yyyyMMdd-HHmmss-zzz";
constexpr char Extension[] = ".jsonl";

QString OperationTag(const QString &operation)
{
    static const QRegularExpression blanks(QStringLiteral("[^a-z0-9]+"));
    QString tag = operation.toLower();
    // A run of other characters becomes one dash: "Read  Chip" gives "read-chip".
    tag.replace(blanks, QStringLiteral("-"));
    return tag.isEmpty() ? QStringLiteral("operation") : tag;
}

} // namespace

// A keep below 1 is raised to 1, so prune leaves at least one log.
LogFolder::LogFolder(const QString &folder, int keep)
    : m_folder(folder)
    , m_keep(qMax(1, keep))
{
}

QString LogFolder::fileName(const QString &operation, const QDateTime &when)
{
    return when.toString(QLatin1String(TimeFormat)) + QLatin1Char('-') + OperationTag(operation)
           + QLatin1String(Extension);
}

// Only finds a free name and creates no file: until the caller creates it, the same operation and
// time give the same path again.
QString LogFolder::newLogPath(const QString &operation, const QDateTime &when) const
{
    if (!DataFolders::makePrivatePath(m_folder))
        return QString();
    const QDir dir(m_folder);
    const QString name = fileName(operation, when);
    QString path = dir.filePath(name);
    const QString stem = name.chopped(int(qstrlen(Extension)));
    // A taken name gets "-2", then "-3", before the extension.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1").arg(n) + QLatin1String(Extension));
    return path;
}

QStringList LogFolder::logs() const
{
    const QDir dir(m_folder);
    QStringList paths;
    for (const QString &name : dir.entryList({QLatin1Char('*') + QLatin1String(Extension)}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

void LogFolder::prune() const
{
    const QStringList all = logs();
    // With 103 logs and 100 to keep, the first three go.
    for (qsizetype i = 0; i + m_keep < all.size(); ++i)
        QFile::remove(all.at(i));
}
