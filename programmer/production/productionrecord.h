#pragma once

#include "production/serialnumber.h"
#include "production/serialpool.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the record keeps of one chip: the per-chip log's line, or a row of
// the shared record.
struct ProductionRecordEntry
{
    QString port;
    int round = 1;
    std::optional<quint64> serial;
    // Of the image written or read; empty when none was.
    QString crc32;
    QString sum16;
    // The word the log gives the chip ("ok", "failed", "usage", ...).
    QString result;
    double seconds = 0.0;
    QString backup;
    // What went wrong; empty when the chip passed.
    QString message;
    // Why the command failed, as the port gave it (said with a number given up).
    QString reason;
    // False when the port never took part (not ready, no number to give):
    // a log line, but no chip in a record that keeps chips apart.
    bool chipTookPart = true;
};

// What a production job needs of whatever keeps its serial numbers and its
// chips' results: numbers taken out for a round or for a chip, a number
// handed back when its chip never began, each chip's result with its
// number's fate, and the reason when no further number may go out. Opened
// (and its next numbers found fitting) before the job's first chip; see
// ProductionRecords for the opener.
//
// Two kinds: a pair of files on this PC (FilePairRecord: the serial-number
// state file and the per-chip log) and the record a line shares
// (SqlProductionRecord).
//
// Safe to use from several threads at once (one per port) once open.
class ProductionRecord
{
public:
    using Fate = SerialPool::Fate;

    // What the job lends the record while it runs.
    struct Hooks
    {
        // Something to tell that changes no result.
        std::function<void(const QString &)> warn;
        // True once the job was cut off on purpose: nothing more is
        // written, as after a power cut.
        std::function<bool()> cutOff;
        // Why the next line is refused (a test's full disk); nothing: taken.
        std::function<std::optional<QString>()> refuseLine;
    };

    // What became of a chip's result.
    struct Kept
    {
        // False: the result went nowhere; no further number goes out.
        bool kept = true;
        // Said beside the chip's result, in order.
        QStringList warnings;
    };

    virtual ~ProductionRecord() = default;

    // Opens what the record keeps and checks that the next ports numbers
    // fit the layout; the reason when the job cannot run. warnings gets
    // what is worth telling (numbers a run left in use, given up or void).
    // Nothing has gone to any box either way.
    virtual std::optional<QString> open(int ports, QStringList *warnings) = 0;
    virtual void close() = 0;
    // Before a round: why the record cannot be reached; nothing when it can.
    virtual std::optional<QString> ready() { return std::nullopt; }

    // Whether the record hands out serial numbers.
    virtual bool givesSerials() const = 0;
    // True when each chip takes its number as it begins (reserveChip()),
    // false when a round's numbers are taken out together (reserveRound()).
    virtual bool perChip() const = 0;
    // The next count numbers, all or none; the reason (worded for the chip)
    // when none could be taken.
    virtual std::optional<QList<quint64>> reserveRound(int count, QString *problem) = 0;
    virtual std::optional<quint64> reserveChip(const QString &port, QString *problem) = 0;
    // A number whose chip never began.
    virtual void handBack(quint64 number) = 0;
    // The chip's result and, when it had a number, what becomes of it.
    // Where the two are written apart, between() is called once the result
    // is written; when it returns true the number's fate is not written.
    virtual Kept keep(const ProductionRecordEntry &entry, std::optional<Fate> fate, const std::function<bool()> &between) = 0;
    // The numbers the next count reservations would hand out, in order.
    virtual QList<quint64> upcoming(int count) const = 0;
    // Once a result could not be kept: why no further number goes out and
    // nothing is sent to the box (worded for the chip); nothing until then.
    virtual std::optional<QString> stopped() const = 0;

    void setHooks(const Hooks &hooks) { m_hooks = hooks; }

protected:
    void warn(const QString &text) const
    {
        if (m_hooks.warn)
            m_hooks.warn(text);
    }
    bool cutOff() const { return m_hooks.cutOff && m_hooks.cutOff(); }
    std::optional<QString> lineRefused() const { return m_hooks.refuseLine ? m_hooks.refuseLine() : std::nullopt; }
    // "program: serial number N does not fit ..." for the first of numbers
    // the layout cannot hold.
    static std::optional<QString> unfitting(const SerialLayout &layout, const QList<quint64> &numbers);

private:
    Hooks m_hooks;
};

// What both kinds know of the job whose record they keep.
struct ProductionRecordJob
{
    // The chip's name for the log and the size of its image.
    QString chipName;
    qint64 imageSize = 0;
    // The command's name for the log ("program", "read", ...).
    QString operation = QStringLiteral("program");
    // Where each chip's number goes; used only with serial numbers.
    SerialLayout serial;
    bool serials = false;
};
