#include "link/simulatedprogrammer.h"
#include "production/chipjobport.h"
#include "production/filepairrecord.h"
#include "production/productionjob.h"
#include "production/sqlproductionrecord.h"
#include "tests/support/recordpeek.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ProductionFaultPlan::CutOff)
Q_DECLARE_METATYPE(ChipResult::Kind)
Q_DECLARE_METATYPE(ChipJobStep::Kind)
Q_DECLARE_METATYPE(std::optional<ProductionFaultPlan::CutOff>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

using CutOff = ProductionFaultPlan::CutOff;
using Kind = ChipResult::Kind;

constexpr quint64 FirstSerial = 100;
constexpr qint64 ChipSize = 256;

// What a test does to the box before its chip.
enum class BoxFault {
    None,
    // A worn cell: the read-back finds the chip differs.
    WeakCell,
    // The line fails half-way through PROGRAM's data.
    LineFailsInData,
    // No answer to anything: PROGRAM never begins.
    Silent,
};

QByteArray Image()
{
    QByteArray image(ChipSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i);
    return image;
}

// The simulated box behind a port, on a virtual clock of its own; the test
// keeps a handle on it to see what the chip holds.
struct Box
{
    std::shared_ptr<VirtualClock> clock;
    std::shared_ptr<SimulatedProgrammer> programmer;
    BoxFault fault = BoxFault::None;
};

// Where a station keeps its numbers and results.
enum class Backend {
    // The serial-number state file and the per-chip log.
    Files,
    // The record a line shares, here on SQLite.
    Sqlite,
};

class Station
{
public:
    explicit Station(const QString &folder, int ports = 1, Backend backend = Backend::Files)
        : m_folder(folder)
        , m_backend(backend)
    {
        m_request.chipName = QStringLiteral("TMS370C758A");
        m_request.imageSize = ChipSize;
        for (int i = 0; i < ports; ++i)
            m_request.ports << QStringLiteral("box%1").arg(i + 1);
        m_request.serial.offset = 0x10;
        m_boxes.resize(ports);
    }

    QString statePath() const { return m_folder + QStringLiteral("/serial.json"); }
    QString logPath() const { return m_folder + QStringLiteral("/chips.log"); }
    RecordUrl recordUrl() const { return *RecordUrl::parse(QStringLiteral("sqlite:") + m_folder + QStringLiteral("/record.db"), nullptr); }
    Box &box(int port = 0) { return m_boxes[port]; }

    // A job on a record not yet opened (see open()); as a station started
    // again, on the same files or record under the same station name.
    std::unique_ptr<ProductionJob> job()
    {
        ProductionRecordJob kept;
        kept.chipName = m_request.chipName;
        kept.imageSize = m_request.imageSize;
        kept.serial = m_request.serial;
        kept.serials = true;
        // The station's lock goes with the record it had before.
        m_record.reset();
        if (m_backend == Backend::Files) {
            FilePairRecord::Files files;
            files.serialState = statePath();
            files.serialStart = FirstSerial;
            files.logPath = logPath();
            m_record = std::make_shared<FilePairRecord>(kept, files);
        } else {
            RecordJob job;
            job.name = QStringLiteral("job");
            job.chip = m_request.chipName;
            job.serial = QStringLiteral("at=16,width=4,encoding=be,step=1");
            job.start = qint64(FirstSerial);
            m_record = std::make_shared<SqlProductionRecord>(kept, std::make_shared<SqlRecord>(recordUrl(), QStringLiteral("bench"), m_folder + QStringLiteral("/journal.db")),
                                                             job);
        }
        ProductionRequest request = m_request;
        request.record = m_record;
        return std::make_unique<ProductionJob>(request, [this](int port, int) { return makePort(port); });
    }
    // Opens the last job's record; the reason when it cannot be.
    std::optional<QString> open()
    {
        QStringList warnings;
        return m_record->open(int(m_request.ports.size()), &warnings);
    }

    // What the record holds: the chips' results with their numbers, then the
    // numbers given up ("N void").
    QStringList recordLines()
    {
        RecordPeek peek(recordUrl());
        QStringList lines;
        for (const QVariantList &row : peek.rows(QStringLiteral("SELECT serial, result FROM chips ORDER BY id")))
            lines << row.at(0).toString() + QLatin1Char(' ') + row.at(1).toString();
        for (const QVariantList &row : peek.rows(QStringLiteral("SELECT number FROM numbers WHERE state = 'void' ORDER BY number")))
            lines << row.at(0).toString() + QStringLiteral(" void");
        return lines;
    }

    // The result column of every log line so far, with its serial number.
    QStringList logLines() const
    {
        QFile file(logPath());
        QStringList lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            lines << entry.value(QStringLiteral("serial")).toString() + QLatin1Char(' ') + entry.value(QStringLiteral("result")).toString();
        }
        return lines;
    }

private:
    std::unique_ptr<ProductionPort> makePort(int port)
    {
        ChipJobPort::Settings settings;
        settings.portLabel = m_request.ports.at(port);
        settings.chipName = m_request.chipName;
        settings.familyCode = QStringLiteral("y");
        settings.image = Image();
        settings.verify = VerifyAfter::ReadBack;
        settings.backupFolder = m_folder + QStringLiteral("/backups");
        return std::make_unique<ChipJobPort>(settings, [this, port] {
            ChipJobPort::Device device;
            // A new chip in the socket for every round.
            Box &box = m_boxes[port];
            box.clock = std::make_shared<VirtualClock>();
            box.programmer = std::make_shared<SimulatedProgrammer>(*box.clock);
            applyFault(*box.programmer, box.fault);
            device.device = box.programmer;
            device.clock = box.clock;
            return device;
        });
    }

    static void applyFault(SimulatedProgrammer &programmer, BoxFault fault)
    {
        switch (fault) {
        case BoxFault::None: break;
        case BoxFault::WeakCell: programmer.SetWeakCell(0x40); break;
        case BoxFault::LineFailsInData: programmer.FailAfterReceived(ChipSize / 2, 8012); break;
        case BoxFault::Silent: programmer.SetSilent(true); break;
        }
    }

    QString m_folder;
    Backend m_backend;
    ProductionRequest m_request;
    std::shared_ptr<ProductionRecord> m_record;
    std::vector<Box> m_boxes;
};

// Opens the station's record, or fails the test with the reason.
#define OPEN(station)                                                                                                  \
    do {                                                                                                               \
        const auto problem = (station).open();                                                                         \
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));                                                   \
    } while (false)

QByteArray SerialBytes(quint64 serial)
{
    SerialLayout layout;
    return *layout.encode(serial);
}

} // namespace

Q_DECLARE_METATYPE(BoxFault)
Q_DECLARE_METATYPE(Backend)

class tst_ProductionJob : public QObject
{
    Q_OBJECT

private slots:
    void serialNumberFate_data();
    void serialNumberFate();
    void orderOfSteps();
    void stopBetweenSteps_data();
    void stopBetweenSteps();
    void noNumberAfterLogFails();
    void portsRunTogether();
};

// Each row cuts a chip off at one point (a power cut, a box fault, a log
// that takes no line), then a second run opens the same state file and log,
// or the same record as the same station: the number never goes into a
// second chip and never lacks its line (a skipped line, a void number). The
// record writes a chip's result and its number's fate in one transaction,
// and has no log to refuse a line: the rows about those are the files' alone.
void tst_ProductionJob::serialNumberFate_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<BoxFault>("fault");
    QTest::addColumn<std::optional<CutOff>>("cut");
    QTest::addColumn<std::optional<int>>("logFailsFrom");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("chipHoldsSerial");
    // The log, or what the record holds, after the second run opened.
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<quint64>("nextSerial");

    const std::optional<CutOff> none;
    const std::optional<int> logs;
    struct Row
    {
        const char *name;
        BoxFault fault;
        std::optional<CutOff> cut;
        std::optional<int> logFailsFrom;
        Kind kind;
        bool chipHoldsSerial;
        QStringList log;
        // Empty: the row means nothing for the record.
        std::optional<QStringList> record;
        quint64 nextSerial;
    };
    const QList<Row> rows{
        {"passes", BoxFault::None, none, logs, Kind::Passed, true, {"100 ok"}, QStringList{"100 ok"}, 101},
        {"cut after reserve", BoxFault::None, CutOff::AfterReserve, logs, Kind::Skipped, false, {"100 skipped"}, QStringList{"100 void"}, 101},
        {"cut after stamp", BoxFault::None, CutOff::AfterStamp, logs, Kind::Skipped, false, {"100 skipped"}, QStringList{"100 void"}, 101},
        {"cut after a chip that passed", BoxFault::None, CutOff::AfterPassed, logs, Kind::Passed, true, {"100 skipped"}, QStringList{"100 void"}, 101},
        {"cut after a rejected chip", BoxFault::WeakCell, CutOff::AfterChip, logs, Kind::Failed, true, {"100 skipped"}, QStringList{"100 void"}, 101},
        {"cut after the log line", BoxFault::None, CutOff::AfterLog, logs, Kind::Passed, true, {"100 ok", "100 skipped"}, std::nullopt, 101},
        {"read-back differs", BoxFault::WeakCell, none, logs, Kind::Failed, true, {"100 failed"}, QStringList{"100 failed"}, 100},
        {"line fails during PROGRAM's data", BoxFault::LineFailsInData, none, logs, Kind::Failed, true, {"100 failed", "100 skipped"},
         QStringList{"100 failed", "100 void"}, 101},
        {"silent box", BoxFault::Silent, none, logs, Kind::Failed, false, {"100 failed"}, QStringList{"100 failed"}, 100},
        {"log takes no line", BoxFault::None, none, 1, Kind::NotLogged, true, {}, std::nullopt, 101},
    };
    for (const Row &row : rows) {
        QTest::addRow("files: %s", row.name) << Backend::Files << row.fault << row.cut << row.logFailsFrom << row.kind << row.chipHoldsSerial
                                             << row.log << row.nextSerial;
        if (row.record)
            QTest::addRow("sqlite: %s", row.name) << Backend::Sqlite << row.fault << row.cut << row.logFailsFrom << row.kind
                                                  << row.chipHoldsSerial << *row.record << row.nextSerial;
    }
}

void tst_ProductionJob::serialNumberFate()
{
    QFETCH(Backend, backend);
    QFETCH(BoxFault, fault);
    QFETCH(std::optional<CutOff>, cut);
    QFETCH(std::optional<int>, logFailsFrom);
    QFETCH(Kind, kind);
    QFETCH(bool, chipHoldsSerial);
    QFETCH(QStringList, kept);
    QFETCH(quint64, nextSerial);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Station station(folder.path(), 1, backend);
    station.box().fault = fault;
    QByteArray programmed;
    {
        const auto job = station.job();
        ProductionFaultPlan plan;
        if (cut)
            plan.cuts.append({1, *cut});
        plan.logFailsFrom = logFailsFrom;
        job->setFaultPlan(plan);
        OPEN(station);
        const QList<ChipResult> results = job->runRound();
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().kind, kind);
        QCOMPARE(results.first().serial, std::optional<quint64>(FirstSerial));
        QCOMPARE(job->canGoOn(), !cut && !logFailsFrom);
        if (station.box().programmer)
            programmed = station.box().programmer->Eeprom();
    }
    QCOMPARE(programmed.mid(0x10, 4) == SerialBytes(FirstSerial), chipHoldsSerial);

    const auto next = station.job();
    OPEN(station);
    QCOMPARE(backend == Backend::Files ? station.logLines() : station.recordLines(), kept);
    QCOMPARE(next->nextSerial(), std::optional<quint64>(nextSerial));
}

// The number is noted in use before the box gets a byte, the chip gets its
// own copy with the number, and the log line comes before the number is used
// up; the chip job's steps come in their order.
void tst_ProductionJob::orderOfSteps()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Station station(folder.path());
    const auto job = station.job();
    OPEN(station);
    QStringList seen;
    connect(job.get(), &ProductionJob::stepStarted, job.get(), [&](int, const ChipJobStep &step) {
        QFile state(station.statePath());
        QVERIFY(state.open(QIODevice::ReadOnly));
        const QJsonObject object = QJsonDocument::fromJson(state.readAll()).object();
        seen << QStringLiteral("%1 (in use: %2, log lines: %3)")
                    .arg(step.title)
                    .arg(QString::fromUtf8(QJsonDocument(object.value(QStringLiteral("in_use")).toArray()).toJson(QJsonDocument::Compact)))
                    .arg(station.logLines().size());
    }, Qt::DirectConnection);
    QSignalSpy finished(job.get(), &ProductionJob::chipFinished);
    QVERIFY(finished.isValid());
    const QList<ChipResult> results = job->runRound();
    QCOMPARE(results.first().kind, Kind::Passed);
    QCOMPARE(seen, (QStringList{"READ (backup before PROGRAM) (in use: [\"100\"], log lines: 0)", "PROGRAM (in use: [\"100\"], log lines: 0)",
                                "VERIFY (reading the chip back) (in use: [\"100\"], log lines: 0)"}));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!results.first().backup.isEmpty());
    QVERIFY(results.first().crc32.has_value());
    QCOMPARE(station.box().programmer->Eeprom().mid(0x10, 4), SerialBytes(FirstSerial));
    QCOMPARE(station.logLines(), QStringList{"100 ok"});
    QCOMPARE(job->nextSerial(), std::optional<quint64>(101));
}

// A stop asked while a step runs takes effect between steps: PROGRAM's data
// always goes to its end, and a chip that took it but was not checked keeps
// its number out of every other chip.
void tst_ProductionJob::stopBetweenSteps_data()
{
    QTest::addColumn<ChipJobStep::Kind>("stopIn");
    QTest::addColumn<bool>("chipHoldsSerial");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<quint64>("nextSerial");

    QTest::newRow("backup") << ChipJobStep::Kind::Backup << false << QStringList{"100 failed"} << quint64(100);
    QTest::newRow("PROGRAM") << ChipJobStep::Kind::Operation << true << QStringList{"100 failed", "100 skipped"} << quint64(101);
    QTest::newRow("read-back") << ChipJobStep::Kind::ReadBack << true << QStringList{"100 failed", "100 skipped"} << quint64(101);
}

void tst_ProductionJob::stopBetweenSteps()
{
    QFETCH(ChipJobStep::Kind, stopIn);
    QFETCH(bool, chipHoldsSerial);
    QFETCH(QStringList, log);
    QFETCH(quint64, nextSerial);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Station station(folder.path());
    const auto job = station.job();
    OPEN(station);
    connect(job.get(), &ProductionJob::progressed, job.get(), [&](int, const ChipJobProgress &progress) {
        if (progress.step.kind == stopIn && progress.stepProgress.done > 0)
            job->requestStop();
    }, Qt::DirectConnection);
    const QList<ChipResult> results = job->runRound();
    QCOMPARE(results.first().kind, Kind::Failed);
    QCOMPARE(station.box().programmer->Eeprom().mid(0x10, 4) == SerialBytes(FirstSerial), chipHoldsSerial);
    if (chipHoldsSerial)
        QCOMPARE(station.box().programmer->Eeprom().left(0x10), Image().left(0x10));
    QCOMPARE(station.logLines(), log);
    QCOMPARE(job->nextSerial(), std::optional<quint64>(nextSerial));
}

// Once a chip went without its log line, the next round gives no number and
// sends nothing to any box.
void tst_ProductionJob::noNumberAfterLogFails()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Station station(folder.path());
    const auto job = station.job();
    ProductionFaultPlan plan;
    plan.logFailsFrom = 1;
    job->setFaultPlan(plan);
    OPEN(station);
    QCOMPARE(job->runRound().first().kind, Kind::NotLogged);
    const QByteArray chip = station.box().programmer->Eeprom();
    const ChipResult second = job->runRound().first();
    QCOMPARE(second.kind, Kind::Skipped);
    QCOMPARE(second.serial, std::nullopt);
    QCOMPARE(station.box().programmer->Eeprom(), chip);
    QCOMPARE(job->nextSerial(), std::optional<quint64>(101));
}

// Several ports in one round: every chip its own number, one box failing
// stops no other.
void tst_ProductionJob::portsRunTogether()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Station station(folder.path(), 4);
    station.box(2).fault = BoxFault::Silent;
    const auto job = station.job();
    OPEN(station);
    QSignalSpy finished(job.get(), &ProductionJob::roundFinished);
    QVERIFY(finished.isValid());
    QVERIFY(job->startRound());
    QVERIFY(finished.wait(20000));
    const auto results = finished.first().first().value<QList<ChipResult>>();
    // The silent box's chip never got its number: it goes back and may go
    // to another chip of the same round, or to the next one.
    QList<quint64> numbers;
    for (const ChipResult &result : results) {
        QCOMPARE(result.kind, result.portIndex == 2 ? Kind::Failed : Kind::Passed);
        if (result.passed())
            numbers << *result.serial;
    }
    numbers << *job->nextSerial();
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<quint64>{100, 101, 102, 103}));
}

QTEST_GUILESS_MAIN(tst_ProductionJob)
#include "tst_productionjob.moc"
