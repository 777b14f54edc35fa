// Prints, for each chip operation run on the real clock against the simulated
// programmer, its wall time next to the sum of the protocol waits it asked
// for; then the median overshoot of one Delay and the CPU load of a read.

#include "link/clock.h"
#include "frame/dialogs.h"
#include "link/simulatedprogrammer.h"
#include "window/veltra.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// The real clock, counting the time asked of Delay.
class CountingClock final : public Clock
{
public:
    Microseconds Now() const override { return m_real.Now(); }
    void Delay(float ms) override
    {
        // Adds up the time asked for, not the time taken, so that the difference from the wall
        // time shows the overhead.
        m_askedMs += double(ms);
        m_real.Delay(ms);
    }
    void CallAfter(Microseconds after, QObject *context, std::function<void()> action) override
    {
        // Passed on without being counted: the caller does not wait here, so it is no part of the
        // sum of waits.
        m_real.CallAfter(after, context, std::move(action));
    }
    // Returns the sum and sets it back to zero, so each call covers only the waits since the last
    // one.
    double TakeAskedMs() { return std::exchange(m_askedMs, 0.0); }

private:
    RealClock m_real;
    double m_askedMs = 0.0;
};

// Chooses the given file and answers every box with OK, remembering the texts.
class BenchDialogs final : public Dialogs
{
public:
    // Answers at once, so no operation stops to wait for a user.
    Answer message(QWidget *, const Message &message) override
    {
        texts << message.text;
        return Answer::Ok;
    }
    // Gives the same path whatever the request is for, so the file must be set before each
    // operation starts.
    std::optional<QString> chooseFile(QWidget *, const FileRequest &) override { return file; }

    QString file;
    QStringList texts;
};

// User plus system time of the whole process, all threads included.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Run
{
    const char *name;
    int device; // index in the Device menu
    // The window's own handler for the button, called directly in place of a click.
    void (Veltra::*button)();
};

// The overhead is the wall time beyond the waits, also given as a share of them: 1010 ms of wall
// time for 1000 ms of waits prints 10.0 and 1.000%.
void Report(const char *name, double wallMs, double waitsMs)
{
    const double over = wallMs - waitsMs;
    std::printf("%-22s %10.1f %10.1f %9.1f %8.3f%%\n", name, wallMs, waitsMs, over, 100.0 * over / waitsMs);
}

// Fills the file with a repeatable pattern and returns its path, or an empty string if it cannot
// be opened. Only the low byte of i * 13 is kept, so byte 20 (260) becomes 4. As 13 is odd, 256
// bytes in a row hold each value once.
QString WriteImage(const QString &path, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 0; i < size; ++i)
        file.putChar(char(i * 13));
    return path;
}

// Measures how much longer than asked each Delay takes, in milliseconds. It needs at least one
// sample, for the median, the mean and the worst alike. Run on the counting clock, it also adds to
// the asked time, so it comes after the operations have taken their sums.
void ReportDelayOvershoot(Clock &clock, float ms, int samples)
{
    std::vector<double> overshoot;
    for (int i = 0; i < samples; ++i) {
        QElapsedTimer timer;
        timer.start();
        clock.Delay(ms);
        overshoot.push_back(double(timer.nsecsElapsed()) / 1e6 - double(ms));
    }
    std::sort(overshoot.begin(), overshoot.end());
    double sum = 0.0;
    for (const double value : overshoot)
        sum += value;
    std::printf("Delay(%g): median overshoot %.3f ms, mean %.3f ms, worst %.3f ms (%d waits)\n", double(ms),
                overshoot.at(overshoot.size() / 2), sum / double(samples), overshoot.back(), samples);
}

// What replacing a 512-byte file safely costs here (the read ends with it).
double SaveFileMs(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    // QSaveFile writes to a temporary file and puts it in place of the old one on commit, so the
    // commit belongs inside the measured time.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray(512, 'A'));
        file.commit();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Printed with the results because other work on the machine lengthens the waits. Gives "unknown"
// where the system has no such file.
QByteArray LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("unknown");
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before QApplication is made, which picks the platform; a value from the caller
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString image256 = WriteImage(folder.filePath(QStringLiteral("image256.bin")), 256);
    const QString image512 = WriteImage(folder.filePath(QStringLiteral("image512.bin")), 512);
    if (image256.isEmpty() || image512.isEmpty())
        return 1;

    CountingClock clock;
    BenchDialogs dialogs;
    // One box on the same counting clock as the window. The factory below returns this same box on
    // every call, so what one operation leaves in it is there for the next.
    auto box = std::make_shared<SimulatedProgrammer>(clock);
    Veltra window(dialogs, clock, [box](int) -> std::shared_ptr<SerialDevice> { return box; });
    window.show();
    window.mnuComm_Click(1);

    constexpr int x = 0; // TMS370CX56A, 512 bytes
    constexpr int y = 2; // TMS370CX42A, 256 bytes
    // The order matters: each chip is programmed before it is read and verified, and BULK ERASE
    // comes last so that it cannot disturb those steps.
    const Run runs[] = {
        {"PROGRAM 256", y, &Veltra::Command2_Click}, {"READ 256", y, &Veltra::Command1_Click},
        {"VERIFY 256", y, &Veltra::Command3_Click},  {"PROGRAM 512", x, &Veltra::Command2_Click},
        {"READ 512", x, &Veltra::Command1_Click},    {"VERIFY 512", x, &Veltra::Command3_Click},
        {"CLEAR WPO", x, &Veltra::Command4_Click},   {"BULK ERASE", x, &Veltra::Command5_Click},
    };
    std::printf("load average at start: %s\n", LoadAverage().constData());
    std::printf("%-22s %10s %10s %9s %9s\n", "operation", "wall ms", "waits ms", "over ms", "over");
    double readCpuPercent = 0.0;
    for (const Run &run : runs) {
        window.mnuDevice_Click(run.device);
        // A read writes a file of its own; the program image stays as it is.
        const bool read = run.button == &Veltra::Command1_Click;
        // The image must match the chosen chip's size: 512 bytes for x, 256 for y.
        dialogs.file = read ? folder.filePath(QStringLiteral("read.bin")) : run.device == x ? image512 : image256;
        // Drops waits asked for before this point, such as during the choice of device, so that
        // only the operation's own are reported.
        clock.TakeAskedMs();
        const double cpuBefore = CpuSeconds();
        QElapsedTimer timer;
        timer.start();
        (window.*run.button)();
        const double wallMs = double(timer.nsecsElapsed()) / 1e6;
        // CPU seconds are turned into milliseconds and divided by the wall time: 0.02 s over 4000
        // ms gives 0.5%.
        if (read && run.device == x)
            readCpuPercent = 100.0 * (CpuSeconds() - cpuBefore) * 1000.0 / wallMs;
        Report(run.name, wallMs, clock.TakeAskedMs());
    }
    std::printf("\n");
    // Longer waits get fewer samples to keep the run short: the three lines ask for 1 s, 2 s and
    // 4.5 s in all.
    ReportDelayOvershoot(clock, 2.0f, 500);
    ReportDelayOvershoot(clock, 10.0f, 200);
    ReportDelayOvershoot(clock, 75.0f, 60);
    std::printf("replacing a 512-byte file in the bench folder (QSaveFile, synced): %.1f ms\n",
                SaveFileMs(folder.filePath(QStringLiteral("save.bin"))));
    std::printf("CPU over the whole READ 512: %.2f%% of one core\n", readCpuPercent);
    std::printf("messages: %s\n", qPrintable(dialogs.texts.join(QStringLiteral(" | "))));
    return 0;
}
