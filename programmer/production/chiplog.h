#pragma once

#include <QFile>
#include <QString>
#include <mutex>
#include <optional>

// One chip's line in the production log.
struct ChipLogEntry
{
    // UTC, ISO 8601 with milliseconds.
    QString time;
    QString port;
    QString chip;
    QString operation;
    // Empty when the run gives no serial numbers.
    QString serial;
    // Of the image written or read; empty when none was.
    QString crc32;
    QString sum16;
    // "ok", "refused", ..., or "skipped" for a serial number given up.
    QString result;
    double seconds = 0.0;
    QString backup;
    // What went wrong, or why a number was skipped.
    QString message;
};

// The production log: one line per chip and port, appended to a file that
// may hold the lines of earlier runs. JSON lines, or CSV (with a header
// line when the file is new or empty) when the name ends in ".csv". Every
// line is flushed as it is written, so a crash loses none that was told.
// A file whose last line was cut off (a full disk, a crash) gets its line
// end before the next line, so that no two lines run together.
// Once a line could not be written, failure() says why: a run hands out no
// further serial number after that, as its chips would go unrecorded.
// Safe to use from several threads at once.
class ChipLog
{
public:
    static constexpr char CsvHeader[] = "time,port,chip,operation,serial,crc32,sum16,result,seconds,backup,message";

    // Opens path for appending; the reason when it cannot be.
    std::optional<QString> open(const QString &path);
    bool isOpen() const { return m_file.isOpen(); }
    // False when the line could not be written whole (see errorString()).
    bool write(const ChipLogEntry &entry);
    QString errorString() const;
    // Why a line could not be written, once one could not; nothing while
    // every line went whole.
    std::optional<QString> failure() const;
    // The time as a log line gives it, for now.
    static QString now();

    static QByteArray jsonLine(const ChipLogEntry &entry);
    static QByteArray csvLine(const ChipLogEntry &entry);

private:
    bool endsInLineEnd() const;
    bool append(const QByteArray &bytes);

    mutable std::mutex m_mutex;
    QFile m_file;
    bool m_csv = false;
    QString m_error;
    std::optional<QString> m_failure;
};
