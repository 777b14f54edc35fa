#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The folder of chip backups. A backup is the image read from the chip just
// before an operation that destroys its contents, kept as
// "<chip>-<yyyymmdd-hhmmss>.bin" and written whole or not at all.
class BackupStore
{
public:
    struct Saved
    {
        QString path;
        // Why the backup could not be written; empty when it was.
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    explicit BackupStore(const QString &folder);

    QString folder() const { return m_folder; }
    // "TMS370C756A-20261216-074502.bin"; characters a file name cannot
    // safely hold become "_".
    static QString fileName(const QString &chip, const QDateTime &when);
    // Creates the folder when needed. A second backup within the same second
    // gets "-2", "-3", ... rather than replacing the first.
    Saved save(const QString &chip, const QByteArray &image, const QDateTime &when) const;
    // A path in the folder for a new backup that no file holds yet ("-2",
    // "-3", ... as save gives them); the folder need not exist.
    QString newPath(const QString &chip, const QDateTime &when) const;
    // The backups, newest first; empty when there are none.
    QStringList backups() const;
    QString latest() const;

private:
    QString freePath(const QString &name) const;

    QString m_folder;
};
