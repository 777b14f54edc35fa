// Fault injection: hundreds of mixed reads, programs and verifies of veltra-cli
// against the pseudo-terminal box model, which at random stops answering,
// sends a noise byte, hangs up mid-exchange or goes deaf as a box whose power
// (and DSR) went. Afterwards: no earlier file was damaged, every failure ended
// with a non-zero status and one line, no run outlived its protocol time by
// more than 5 s, and nothing was left behind (descriptors, temporary files).
//
// The protocol's waits run at a test-only time scale and several runs go at
// once, so that the whole batch takes a few minutes. VELTRA_FAULT_RUNS and
// VELTRA_FAULT_SEED change the batch.
#include "tests/cli/cliprocess.h"
#include "tests/cli/ptyboxmodel.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>
#include <atomic>
#include <mutex>
#include <thread>

class tst_VeltraCliFaults : public QObject
{
    Q_OBJECT

private slots:
    void mixedOperationsUnderFaults();
};

namespace {

constexpr int DefaultRuns = 500;
constexpr int Parallel = 4;
constexpr double TimeScale = 0.02;
// A run heard as silent where its box answers goes again at this scale (see
// Batch::RunOne).
constexpr double CalmTimeScale = 0.25;
constexpr qint64 GraceMs = 5000;

enum class Op { Read, Program, Verify, VerifyAgainst };
enum class Fault { None, StopAnswering, Noise, HangUpReceiving, HangUpSending, Deaf };

struct Plan
{
    int index = 0;
    Op op = Op::Read;
    Fault fault = Fault::None;
    qint64 size = 256;
    QString chip;
    PtyBoxModel::Faults faults;
    QList<int> allowed;
};

qint64 BytesSent(const Plan &plan)
{
    // Family code, command, "c"; a program adds its data and the verify's three.
    return plan.op == Op::Program ? 3 + plan.size + 3 : 3;
}

// A wait at a time scale; the box's long answer windows keep 100 ms.
double Scaled(double ms, double scale)
{
    return ms >= 200.0 ? std::max(ms * scale, 100.0) : ms * scale;
}

// The protocol's time for the run at a time scale, in milliseconds.
double ProtocolMs(const Plan &plan, double scale)
{
    const auto scaled = [scale](double ms) { return Scaled(ms, scale); };
    const double receive = scaled(10) * 3 + scaled(200) + double(plan.size) * scaled(75);
    if (plan.op != Op::Program)
        return receive;
    const double steps = double(plan.size) / 256.0 * 13;
    return scaled(10) * 2 + scaled(40) + double(plan.size) * scaled(2) + steps * scaled(900) + receive;
}

Plan MakePlan(int index, QRandomGenerator &random)
{
    Plan plan;
    plan.index = index;
    plan.op = Op(random.bounded(4));
    plan.fault = Fault(random.bounded(6));
    plan.size = random.bounded(2) ? 512 : 256;
    plan.chip = plan.size == 512 ? QStringLiteral("TMS370C756A") : QStringLiteral("TMS370C742A");
    const bool answers = plan.op != Op::Program;
    switch (plan.fault) {
    case Fault::None: plan.allowed = {0}; break;
    case Fault::StopAnswering:
        plan.faults.stopAfter = random.bounded(plan.size);
        plan.allowed = answers && plan.op != Op::Verify ? QList<int>{1} : QList<int>{0, 1};
        if (plan.faults.stopAfter == 0)
            plan.allowed = {1};
        break;
    case Fault::Noise:
        plan.faults.noiseAfterReceived = 1 + random.bounded(BytesSent(plan));
        plan.faults.noise = quint8(random.bounded(256));
        plan.allowed = {0, 1};
        break;
    case Fault::HangUpReceiving:
        plan.faults.hangUpAfterReceived = 1 + random.bounded(BytesSent(plan));
        plan.allowed = {3};
        break;
    case Fault::HangUpSending:
        plan.faults.hangUpAfterSent = random.bounded(plan.size - 1);
        plan.allowed = {3};
        break;
    case Fault::Deaf:
        plan.faults.deafAfterReceived = random.bounded(BytesSent(plan));
        plan.allowed = plan.faults.deafAfterReceived < 3 || plan.op == Op::Program ? QList<int>{1} : QList<int>{0, 1};
        break;
    }
    // A box that hangs up without a word (in the preamble of a read or a
    // verify, or right after "c") may be heard as silent: on a busy machine
    // the box's thread can take the byte that makes it hang up only after
    // the answer window closed, and the port with it. A hang-up that did
    // happen is never taken for silence: the engine asks the line.
    const bool inPreamble = plan.op != Op::Program && plan.faults.hangUpAfterReceived > 0;
    const bool hangsUpMute = inPreamble || plan.faults.hangUpAfterReceived == BytesSent(plan) || plan.faults.hangUpAfterSent == 0;
    if (hangsUpMute)
        plan.allowed = {1, 3};
    return plan;
}

int OpenDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

class Batch
{
public:
    Batch(const CliProcess &cli, const CliProcess &calm, quint32 seed)
        : m_cli(cli)
        , m_calm(calm)
        , m_seed(seed)
    {
    }

    void RunAll(int runs);
    QStringList Failures() const { return m_failures; }
    // Every file the runs left, with the bytes it must still hold.
    QHash<QString, QByteArray> Files() const { return m_files; }
    QList<int> Statuses() const { return m_statuses; }

private:
    void Worker(int runs);
    void RunOne(const Plan &plan);
    CliProcess::Result Run(const CliProcess &cli, double scale, const Plan &plan, const QString &folder);
    QStringList Arguments(const Plan &plan, const QString &device, const QString &folder) const;
    void Check(bool ok, const Plan &plan, const QString &what);
    void Keep(const QString &path, const QByteArray &bytes);

    const CliProcess &m_cli;
    const CliProcess &m_calm;
    quint32 m_seed;
    std::atomic<int> m_next = 0;
    std::mutex m_mutex;
    QStringList m_failures;
    QHash<QString, QByteArray> m_files;
    QList<int> m_statuses;
    int m_calmRuns = 0;

public:
    int CalmRuns() const { return m_calmRuns; }
};

void Batch::RunAll(int runs)
{
    std::vector<std::thread> workers;
    for (int i = 0; i < Parallel; ++i)
        workers.emplace_back([this, runs] { Worker(runs); });
    for (std::thread &worker : workers)
        worker.join();
}

void Batch::Worker(int runs)
{
    for (int index; (index = m_next++) < runs;) {
        QRandomGenerator random(m_seed + quint32(index));
        RunOne(MakePlan(index, random));
    }
}

QStringList Batch::Arguments(const Plan &plan, const QString &device, const QString &folder) const
{
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-p"), device, QStringLiteral("-c"), plan.chip};
    const QString image = QDir(folder).filePath(QStringLiteral("image.bin"));
    const QString out = QDir(folder).filePath(QStringLiteral("out.bin"));
    switch (plan.op) {
    case Op::Read: return arguments << QStringLiteral("read") << out;
    case Op::Program: return arguments << QStringLiteral("program") << image;
    case Op::Verify: return arguments << QStringLiteral("verify");
    case Op::VerifyAgainst: return arguments << QStringLiteral("verify") << QStringLiteral("--against") << image;
    }
    return arguments;
}

void Batch::RunOne(const Plan &plan)
{
    const QString folder = m_cli.FilePath(QStringLiteral("run-%1").arg(plan.index));
    QDir().mkpath(folder);
    const QByteArray image = Pattern(plan.size, plan.index);
    const QByteArray earlier = "earlier output of run " + QByteArray::number(plan.index);
    WriteFile(QDir(folder).filePath(QStringLiteral("image.bin")), image);
    WriteFile(QDir(folder).filePath(QStringLiteral("out.bin")), earlier);
    CliProcess::Result result = Run(m_cli, TimeScale, plan, folder);
    // At the batch's scale a pass lasts 1.5 ms: a loaded machine may leave the
    // model box's thread asleep past a window it would have answered in, and
    // the command then rightly reports a box that did not answer. The same
    // plan once more at a calm scale tells such a late thread from a real
    // fault, which the plan's byte counts make happen again.
    // The late run's output file must be what it was before, as for any
    // failed run; the calm run is checked in its place from then on.
    if (result.finished && result.exitCode == 1 && !plan.allowed.contains(1)) {
        Check(ReadFile(QDir(folder).filePath(QStringLiteral("out.bin"))) == earlier, plan, QStringLiteral("out.bin changed by a run heard as silent"));
        CliProcess::Result calm = Run(m_calm, CalmTimeScale, plan, folder);
        if (calm.finished && plan.allowed.contains(calm.exitCode)) {
            result = std::move(calm);
            const std::scoped_lock lock(m_mutex);
            ++m_calmRuns;
        }
    }
    Check(plan.allowed.contains(result.exitCode), plan, QStringLiteral("exit status %1: %2").arg(result.exitCode).arg(QString::fromLocal8Bit(result.err)));
    const QStringList lines = result.errLines();
    const bool oneLine = lines.size() == 1 && lines.first().startsWith(QLatin1String("veltra-cli: "));
    Check(result.exitCode == 0 ? lines.isEmpty() : oneLine, plan, QStringLiteral("standard error: %1").arg(QString::fromLocal8Bit(result.err)));
    const QByteArray out = ReadFile(QDir(folder).filePath(QStringLiteral("out.bin")));
    const bool wroteOut = plan.op == Op::Read && result.exitCode == 0;
    Check(wroteOut ? out.size() == plan.size : out == earlier, plan, QStringLiteral("out.bin holds %1 bytes").arg(out.size()));
    Keep(QDir(folder).filePath(QStringLiteral("image.bin")), image);
    Keep(QDir(folder).filePath(QStringLiteral("out.bin")), out);
    const std::scoped_lock lock(m_mutex);
    m_statuses.append(result.exitCode);
}

// One run of the plan against a fresh model box, checked for its time limit.
CliProcess::Result Batch::Run(const CliProcess &cli, double scale, const Plan &plan, const QString &folder)
{
    PtyBoxModel box;
    if (!box.Start()) {
        Check(false, plan, QStringLiteral("no pseudo-terminal"));
        return {};
    }
    const QByteArray image = Pattern(plan.size, plan.index);
    box.SetChip(image);
    box.SetLastProgrammed(image);
    box.SetFaults(plan.faults);
    const qint64 limitMs = qint64(ProtocolMs(plan, scale)) + GraceMs;
    const CliProcess::Result result = cli.Run(Arguments(plan, box.DevicePath(), folder), int(limitMs));
    box.Stop();
    Check(result.finished, plan, QStringLiteral("still running after %1 ms").arg(limitMs));
    return result;
}

void Batch::Check(bool ok, const Plan &plan, const QString &what)
{
    if (ok)
        return;
    static const char *ops[] = {"read", "program", "verify", "verify --against"};
    static const char *faults[] = {"none", "stops answering", "noise", "hangs up receiving", "hangs up sending", "goes deaf"};
    const std::scoped_lock lock(m_mutex);
    m_failures.append(QStringLiteral("run %1 (%2, %3): %4").arg(plan.index).arg(QLatin1String(ops[int(plan.op)]), QLatin1String(faults[int(plan.fault)]), what));
}

void Batch::Keep(const QString &path, const QByteArray &bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_files.insert(path, bytes);
}

} // namespace

void tst_VeltraCliFaults::mixedOperationsUnderFaults()
{
    CliProcess cli;
    QVERIFY(cli.isValid());
    cli.SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), QString::number(TimeScale));
    const int runs = qEnvironmentVariableIsSet("VELTRA_FAULT_RUNS") ? qEnvironmentVariableIntValue("VELTRA_FAULT_RUNS") : DefaultRuns;
    const quint32 seed = qEnvironmentVariableIsSet("VELTRA_FAULT_SEED") ? quint32(qEnvironmentVariableIntValue("VELTRA_FAULT_SEED")) : 20261216U;
    qInfo("%d runs, seed %u, %d at once, time scale %g", runs, seed, Parallel, TimeScale);
    const int descriptors = OpenDescriptors();

    CliProcess calm;
    QVERIFY(calm.isValid());
    calm.SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), QString::number(CalmTimeScale));

    Batch batch(cli, calm, seed);
    batch.RunAll(runs);
    if (batch.CalmRuns() > 0)
        qInfo("%d runs heard as silent on a busy machine answered at time scale %g", batch.CalmRuns(), CalmTimeScale);

    QStringList failures = batch.Failures();
    // No earlier file changed after its own run, whatever the later runs did.
    const QHash<QString, QByteArray> files = batch.Files();
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (ReadFile(file.key()) != file.value())
            failures.append(QStringLiteral("%1 changed after its run").arg(file.key()));
    }
    // Only what the runs made: no temporary file beside any output.
    for (int i = 0; i < runs; ++i) {
        const QStringList left = QDir(cli.FilePath(QStringLiteral("run-%1").arg(i))).entryList(QDir::Files | QDir::Hidden);
        if (left != QStringList({QStringLiteral("image.bin"), QStringLiteral("out.bin")}))
            failures.append(QStringLiteral("run-%1 holds %2").arg(i).arg(left.join(QLatin1Char(' '))));
    }
    if (OpenDescriptors() != descriptors)
        failures.append(QStringLiteral("%1 descriptors open, %2 before").arg(OpenDescriptors()).arg(descriptors));
    const QList<int> statuses = batch.Statuses();
    qInfo("exit statuses: 0 x%lld, 1 x%lld, 3 x%lld", qint64(statuses.count(0)), qint64(statuses.count(1)), qint64(statuses.count(3)));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(QLatin1Char('\n'))));
    QCOMPARE(statuses.size(), runs);
}

QTEST_GUILESS_MAIN(tst_VeltraCliFaults)
#include "tst_veltracli_faults.moc"
