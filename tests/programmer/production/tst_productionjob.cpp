#include "link/simulatedprogrammer.h"
#include "production/chipjobport.h"
#include "production/productionjob.h"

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

class Station
{
public:
    explicit Station(const QString &folder, int ports = 1)
        : m_folder(folder)
    {
        m_request.chipName = QStringLiteral("TMS370C758A");
        m_request.imageSize = ChipSize;
        for (int i = 0; i < ports; ++i)
            m_request.ports << QStringLiteral("box%1").arg(i + 1);
        m_request.serial.offset = 0x10;
        m_request.serialState = statePath();
        m_request.serialStart = FirstSerial;
        m_request.logPath = logPath();
        m_boxes.resize(ports);
    }

    QString statePath() const { return m_folder + QStringLiteral("/serial.json"); }
    QString logPath() const { return m_folder + QStringLiteral("/chips.log"); }
    Box &box(int port = 0) { return m_boxes[port]; }

    std::unique_ptr<ProductionJob> job()
    {
        return std::make_unique<ProductionJob>(m_request, [this](int port, int) { return makePort(port); });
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
    ProductionRequest m_request;
    std::vector<Box> m_boxes;
};

// Opens the job, or fails the test with the reason.
#define OPEN(job)                                                                                                      \
    do {                                                                                                               \
        const auto problem = (job)->open();                                                                            \
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));                                                   \
    } while (false)

QByteArray SerialBytes(quint64 serial)
{
    SerialLayout layout;
    return *layout.encode(serial);
}

} // namespace

Q_DECLARE_METATYPE(BoxFault)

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
// that takes no line), then a second run opens the same state file and log:
// the number never goes into a second chip and never lacks a log line.
void tst_ProductionJob::serialNumberFate_data()
{
    QTest::addColumn<BoxFault>("fault");
    QTest::addColumn<std::optional<CutOff>>("cut");
    QTest::addColumn<std::optional<int>>("logFailsFrom");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("chipHoldsSerial");
    // The log after the second run opened.
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<quint64>("nextSerial");

    const std::optional<CutOff> none;
    const std::optional<int> logs;
    QTest::newRow("passes") << BoxFault::None << none << logs << Kind::Passed << true << QStringList{"100 ok"} << quint64(101);
    QTest::newRow("cut after reserve") << BoxFault::None << std::optional(CutOff::AfterReserve) << logs << Kind::Skipped << false
                                       << QStringList{"100 skipped"} << quint64(101);
    QTest::newRow("cut after stamp") << BoxFault::None << std::optional(CutOff::AfterStamp) << logs << Kind::Skipped << false
                                     << QStringList{"100 skipped"} << quint64(101);
    QTest::newRow("cut after a chip that passed") << BoxFault::None << std::optional(CutOff::AfterPassed) << logs << Kind::Passed << true
                                                  << QStringList{"100 skipped"} << quint64(101);
    QTest::newRow("cut after a rejected chip") << BoxFault::WeakCell << std::optional(CutOff::AfterChip) << logs << Kind::Failed << true
                                               << QStringList{"100 skipped"} << quint64(101);
    QTest::newRow("cut after the log line") << BoxFault::None << std::optional(CutOff::AfterLog) << logs << Kind::Passed << true
                                            << QStringList{"100 ok", "100 skipped"} << quint64(101);
    QTest::newRow("read-back differs") << BoxFault::WeakCell << none << logs << Kind::Failed << true << QStringList{"100 failed"}
                                       << quint64(100);
    QTest::newRow("line fails during PROGRAM's data") << BoxFault::LineFailsInData << none << logs << Kind::Failed << true
                                                      << QStringList{"100 failed", "100 skipped"} << quint64(101);
    QTest::newRow("silent box") << BoxFault::Silent << none << logs << Kind::Failed << false << QStringList{"100 failed"} << quint64(100);
    QTest::newRow("log takes no line") << BoxFault::None << none << std::optional(1) << Kind::NotLogged << true << QStringList{}
                                       << quint64(101);
}

void tst_ProductionJob::serialNumberFate()
{
    QFETCH(BoxFault, fault);
    QFETCH(std::optional<CutOff>, cut);
    QFETCH(std::optional<int>, logFailsFrom);
    QFETCH(Kind, kind);
    QFETCH(bool, chipHoldsSerial);
    QFETCH(QStringList, log);
    QFETCH(quint64, nextSerial);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Station station(folder.path());
    station.box().fault = fault;
    QByteArray programmed;
    {
        const auto job = station.job();
        ProductionFaultPlan plan;
        if (cut)
            plan.cuts.append({1, *cut});
        plan.logFailsFrom = logFailsFrom;
        job->setFaultPlan(plan);
        OPEN(job);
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
    OPEN(next);
    QCOMPARE(station.logLines(), log);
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
    OPEN(job);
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
    OPEN(job);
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
    OPEN(job);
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
    OPEN(job);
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
