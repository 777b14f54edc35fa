#pragma once

#include "engine/chipjob.h"
#include "production/productionrecord.h"
#include "production/serialnumber.h"
#include "production/serialpool.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// What one chip of a round came to, for every front end to word.
struct ChipResult
{
    enum class Kind {
        // The command ran to its end and every check passed; a serial number
        // it was given is used up.
        Passed,
        // The chip failed or the box did; its serial number went back, or
        // was given up when the chip may hold it (see fate).
        Failed,
        // The chip passed, but its log line could not be written: the run
        // stops before the next chip gets a number.
        NotLogged,
        // Nothing went to the box: the port was not ready, no serial number
        // could be taken, or the log had failed before.
        Skipped,
    };

    // Index into the job's ports, and its name.
    int portIndex = 0;
    QString port;
    int round = 0;
    Kind kind = Kind::Skipped;
    // The number the chip was given, used up or not.
    std::optional<quint64> serial;
    // What became of serial.
    SerialPool::Fate fate = SerialPool::Fate::HandedBack;
    ChipJobOutcome::ProgramVerdict verdict = ChipJobOutcome::ProgramVerdict::NotWritten;
    // Why it did not pass; empty when it did.
    QString reason;
    // Of the image written or read whole; nothing when none was.
    std::optional<quint32> crc32;
    qint64 bytes = 0;
    double seconds = 0.0;
    // The backup file written before the chip was touched, or empty.
    QString backup;
    // Said beside the result, which they do not change (a state file that
    // could not be written after the chip was logged).
    QStringList warnings;

    bool passed() const { return kind == Kind::Passed; }
};
Q_DECLARE_METATYPE(ChipResult)

// What a port's command gave, as the port hands it to the job.
struct PortOutcome
{
    bool succeeded = false;
    // False when nothing went to the box (a port that was not ready).
    bool boxTouched = true;
    ChipJobOutcome::ProgramVerdict verdict = ChipJobOutcome::ProgramVerdict::NotWritten;
    // The word the log line gets ("ok", "failed", ...).
    QString logResult;
    // Why it failed; empty when it succeeded.
    QString reason;
    // The image written or read whole, for its checksums; empty when none was.
    QByteArray image;
    // Whether the image's checksums go into the log although the command failed
    // (the data went to the chip).
    bool imageWentToChip = false;
    qint64 bytes = 0;
    double seconds = 0.0;
    QString backup;
};

// One port's box as the job drives it for one chip. Made for each round by
// the factory the front end passes, on the caller's thread; run() and
// requestStop() are called from the port's own thread and any other, and
// whatever run() makes that lives on a thread (the serial device, the
// engine) it makes and lets go inside run().
class ProductionPort
{
public:
    struct Reports
    {
        std::function<void(const ChipJobStep &)> step;
        std::function<void(const ChipJobProgress &)> progress;
    };

    virtual ~ProductionPort() = default;
    // Why this port cannot take part in the round, as its outcome; nothing
    // when it is ready. Nothing has gone to its box then.
    virtual std::optional<PortOutcome> refusal() { return std::nullopt; }
    // PROGRAM: the image as read from its file (empty for other commands).
    virtual QByteArray programImage() const { return {}; }
    // The command on the box; stamped, when given, goes to the chip in place
    // of programImage().
    virtual PortOutcome run(const std::optional<QByteArray> &stamped, const Reports &reports) = 0;
    // Stops between steps where the box allows: never inside PROGRAM's data,
    // CLEAR WPO or BULK ERASE.
    virtual void requestStop() = 0;
};

// The ways a round is cut off on purpose, for tests: a power cut at a
// chosen point of a chosen chip, a log that stops taking lines.
struct ProductionFaultPlan
{
    enum class CutOff {
        // The number is noted in use in the state file.
        AfterReserve,
        // The chip's copy of the image holds its number; nothing sent yet.
        AfterStamp,
        // The command is over, whatever it gave; no log line yet.
        AfterChip,
        // As AfterChip, reached only by a chip that passed.
        AfterPassed,
        // The log line is written; the state file does not know yet.
        AfterLog,
    };
    struct Cut
    {
        // The job's n-th serial number taken out, from 1.
        quint64 reservation = 0;
        CutOff at = CutOff::AfterReserve;
    };
    QList<Cut> cuts;
    // What a cut does. Unset: the job writes nothing more for any chip
    // (no log line, no state), as if the power had gone. The command line's
    // test hook ends the process here instead.
    std::function<void()> cutOff;
    // From the n-th log line of the job on (from 1), no line is taken, as on
    // a full disk.
    std::optional<int> logFailsFrom;
    // Called with the reservation of a chip that passed, before its result
    // is written anywhere: a test holds the chip there.
    std::function<void(quint64 reservation)> beforeResult;
};

// What a production run is asked to do.
struct ProductionRequest
{
    // The chip's name and the size of its image (the record has its own).
    QString chipName;
    qint64 imageSize = 0;
    // The command's name ("program", "read", ...).
    QString operation = QStringLiteral("program");
    // The ports, in the order results are given.
    QStringList ports;
    // Serial numbers: the place in the image; the record hands them out.
    SerialLayout serial;
    // Keeps the serial numbers and the chips' results, opened (see
    // ProductionRecords); none: no number is given and nothing is kept.
    std::shared_ptr<ProductionRecord> record;
};

// A production run: round after round, every port at once, each on a
// thread of its own with its own box. Each chip that gets a serial number
// goes through reserve, stamp, program and verify, log, then use up or hand
// back, in that order, so that a cut-off anywhere never lets one number into
// two chips nor leaves a chip without its log line. A port that fails never
// stops the others. Everything the job can check is checked when its
// record is opened (see ProductionRecords), before any box gets a byte.
class ProductionJob : public QObject
{
    Q_OBJECT

public:
    // Makes the port for a round (index into request.ports, round from 1).
    using PortFactory = std::function<std::unique_ptr<ProductionPort>(int portIndex, int round)>;

    ProductionJob(const ProductionRequest &request, PortFactory factory, QObject *parent = nullptr);
    ~ProductionJob() override;

    // Test-only: see ProductionFaultPlan.
    void setFaultPlan(const ProductionFaultPlan &plan);

    // Lets the record go (the state file's lock).
    void close();
    // Before a round: why the record cannot be reached; nothing when it can.
    std::optional<QString> ready() { return m_record->ready(); }

    // One round on every port, each on its own thread; returns when all are
    // over, with one result per port in the order of the ports.
    QList<ChipResult> runRound();
    // runRound() on a thread of its own: roundFinished() tells the end.
    // False while a round runs.
    bool startRound();
    bool roundRunning() const;
    // Stops every port between steps; a chip not yet begun does not begin.
    // The round still ends with a result per port.
    void requestStop();

    // False once a chip's result went unkept (or a cut-off came): no
    // further number goes out.
    bool canGoOn() const;
    int rounds() const { return m_round; }
    // The number the next chip gets; nothing without serial numbers.
    std::optional<quint64> nextSerial() const;
    const ProductionRequest &request() const { return m_request; }

signals:
    void stepStarted(int portIndex, const ChipJobStep &step);
    void progressed(int portIndex, const ChipJobProgress &progress);
    void chipFinished(const ChipResult &result);
    void roundFinished(const QList<ChipResult> &results);
    // Something to tell that changes no result (a number found in use when
    // the job opened, a state file that could not be written).
    void warned(const QString &text);

private:
    // A port's part of a round as it stands before the port's thread starts.
    struct Chip
    {
        std::optional<PortOutcome> refusal;
        std::optional<quint64> serial;
        // The job's n-th number taken out, from 1.
        quint64 reservation = 0;
        // Why no number could be taken out.
        QString reserveProblem;
    };

    // A round, with the stops asked since it was started.
    QList<ChipResult> playRound();
    void reserveFor(QList<Chip> &chips);
    ChipResult runPort(int portIndex, ProductionPort &port, const Chip &chip);
    ChipResult withSerial(ChipResult result, ProductionPort &port, const Chip &chip);
    PortOutcome runOn(ProductionPort &port, int portIndex, const std::optional<QByteArray> &stamped);
    ChipResult finished(ChipResult result, const PortOutcome &outcome) const;
    // The chip's result (and its number's fate) in the record; a chip whose
    // result went nowhere is told with its number. between: see
    // ProductionRecord::keep().
    void keep(ChipResult &result, const PortOutcome &outcome, std::optional<SerialPool::Fate> fate, bool tookPart = true,
              const std::function<bool()> &between = {});
    // True when a cut-off stops this chip here.
    bool cutAt(quint64 reservation, ProductionFaultPlan::CutOff at);
    bool cutOff() const { return m_cut.load(); }
    void warn(const QString &text);

    ProductionRequest m_request;
    PortFactory m_factory;
    ProductionFaultPlan m_faults;
    std::shared_ptr<ProductionRecord> m_record;
    bool m_serials = false;
    std::atomic<int> m_logLines = 0;
    std::atomic<quint64> m_reservations = 0;
    std::atomic<bool> m_cut = false;
    std::atomic<bool> m_stopAsked = false;
    std::atomic<int> m_round = 0;
    std::unique_ptr<QThread> m_roundThread;
    std::mutex m_portsMutex;
    QList<ProductionPort *> m_running;
};
