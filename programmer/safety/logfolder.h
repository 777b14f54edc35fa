#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The folder of wire logs: one JSON-lines file per operation, named
// "<yyyymmdd-hhmmss-zzz>-<operation>.jsonl" so that names sort by time, and
// only the newest few kept.
class LogFolder
{
public:
    static constexpr int DefaultKeep = 100;

    explicit LogFolder(const QString &folder, int keep = DefaultKeep);

    QString folder() const { return m_folder; }
    int keep() const { return m_keep; }
    // "20261216-074502-123-program.jsonl"; the operation in lower case,
    // blanks as "-".
    static QString fileName(const QString &operation, const QDateTime &when);
    // A path for a new log that no file holds yet; creates the folder.
    // Returns "" when the folder cannot be made.
    QString newLogPath(const QString &operation, const QDateTime &when) const;
    // Removes the oldest logs beyond the number kept; other files stay.
    void prune() const;
    // The logs, oldest first.
    QStringList logs() const;

private:
    QString m_folder;
    int m_keep;
};
