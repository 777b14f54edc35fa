#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The folder of chip backups. A backup is the image read from the chip just
// before an operation that destroys its contents, kept as
// "<chip>-<yyyymmdd-hhmmss>.bin" and written whole or not at all. The one
// read before a backup is programmed back ends in "-before-restore": it holds
// what the restore replaced (an erased chip, often), never the image a later
// restore should offer first. What a backup was taken before is kept beside
// it in "<backup>.json"; a backup without that note tells only what its name does.
class BackupStore
{
public:
    enum class Kind { BeforeWriting, BeforeRestore };
    // The operation a backup was taken before; Unknown for one without a note.
    enum class Before { Unknown, Program, BulkErase, Restore };

    struct Saved
    {
        QString path;
        // Why the backup could not be written; empty when it was.
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    // One backup as its name and content describe it.
    struct Entry
    {
        QString path;
        // The chip its name names ("TMS370C742A").
        QString chip;
        // When it was taken, from its name.
        QDateTime taken;
        Kind kind = Kind::BeforeWriting;
        // The port it was read on when several boxes were backed up at once.
        QString port;
        qint64 size = 0;
        // Every byte is FFh: the chip was erased when it was read.
        bool erased = false;
        Before before = Before::Unknown;
        // The CRC-32 of its content, when the content was looked at.
        std::optional<quint32> crc32;
    };

    explicit BackupStore(const QString &folder);

    QString folder() const { return m_folder; }
    // "TMS370C756A-20261216-074502.bin" ("...-before-restore.bin"); with a
    // port, for backups of several boxes at once, "...-074502-on-ttyUSB0.bin".
    // Characters a file name cannot safely hold (and "-" in the chip or
    // port) become "_".
    static QString fileName(const QString &chip, const QDateTime &when, Kind kind = Kind::BeforeWriting,
                            const QString &port = QString());
    // Creates the folder when needed. A second backup within the same second
    // gets "-2", "-3", ... rather than replacing the first.
    Saved save(const QString &chip, const QByteArray &image, const QDateTime &when,
               Kind kind = Kind::BeforeWriting) const;
    // A path in the folder for a new backup that no file holds yet ("-2",
    // "-3", ... as save gives them); the folder need not exist.
    QString newPath(const QString &chip, const QDateTime &when, Kind kind = Kind::BeforeWriting,
                    const QString &port = QString()) const;
    // Every backup of every chip, newest first by the time in its name; files
    // not named as backups are left out. Empty when there are none.
    QStringList backups() const;
    // The newest backup that is not one read before a restore.
    QString latest() const;

    // Notes beside a saved backup what it was taken before. False when the
    // note cannot be written; the backup stays as it is.
    static bool noteBefore(const QString &backupPath, Before before);
    // "<backup>.json".
    static QString notePath(const QString &backupPath);

    // A backup's name and content; nothing when the name is not a backup's.
    static std::optional<Entry> describe(const QString &path);
    // The backups of one chip, newest first.
    QList<Entry> backupsOf(const QString &chip) const;
    // Which of the entries (newest first) a restore offers first: the newest
    // not read before a restore, else the newest; -1 for none.
    static int lastBackupIndex(const QList<Entry> &entries);
    // Why the file must not be programmed into the chip as its backup: its
    // name names another chip (or none), its size is not the chip's, or it
    // cannot be read. Empty when it may.
    static QString refusal(const QString &path, const QString &chip, qint64 imageSize);

private:
    QString freePath(const QString &name) const;
    QList<Entry> entries() const;

    QString m_folder;
};
