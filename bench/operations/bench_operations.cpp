// Prints, for each chip operation run on the real clock against the simulated
// programmer, its wall time next to the sum of the protocol waits it asked
// for; then the median overshoot of one Delay and the CPU load of a read.

#include "clock.h"
#include "dialogs.h"
#include "simulatedprogrammer.h"
#include "veltra.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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
        m_askedMs += double(ms);
        m_real.Delay(ms);
    }
    void CallAfter(Microseconds after, QObject *context, std::function<void()> action) override
    {
        m_real.CallAfter(after, context, std::move(action));
    }
    double TakeAskedMs() { return std::exchange(m_askedMs, 0.0); }

private:
    RealClock m_real;
    double m_askedMs = 0.0;
};

// Chooses the given file and answers every box with OK, remembering the texts.
class BenchDialogs final : public Dialogs
{
public:
    Answer message(QWidget *, const Message &message) override
    {
        texts << message.text;
        return Answer::Ok;
    }
    std::optional<QString> chooseFile(QWidget *, const FileRequest &) override { return file; }

    QString file;
    QStringList texts;
};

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
    void (Veltra::*button)();
};

void Report(const char *name, double wallMs, double waitsMs)
{
    const double over = wallMs - waitsMs;
    std::printf("%-22s %10.1f %10.1f %9.1f %8.3f%%\n", name, wallMs, waitsMs, over, 100.0 * over / waitsMs);
}

double MedianDelayOvershootMs(Clock &clock, float ms, int samples)
{
    std::vector<double> overshoot;
    for (int i = 0; i < samples; ++i) {
        QElapsedTimer timer;
        timer.start();
        clock.Delay(ms);
        overshoot.push_back(double(timer.nsecsElapsed()) / 1e6 - double(ms));
    }
    std::sort(overshoot.begin(), overshoot.end());
    return overshoot.at(overshoot.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("image.bin"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 0; i < 512; ++i)
        file.putChar(char(i * 13));
    file.close();

    CountingClock clock;
    BenchDialogs dialogs;
    dialogs.file = image;
    auto box = std::make_shared<SimulatedProgrammer>(clock);
    Veltra window(dialogs, clock, [box](int) -> std::shared_ptr<SerialDevice> { return box; });
    window.show();
    window.mnuComm_Click(1);

    constexpr int x = 0; // TMS370CX56A, 512 bytes
    constexpr int y = 2; // TMS370CX42A, 256 bytes
    const Run runs[] = {
        {"PROGRAM 256", y, &Veltra::Command2_Click}, {"READ 256", y, &Veltra::Command1_Click},
        {"VERIFY 256", y, &Veltra::Command3_Click},  {"PROGRAM 512", x, &Veltra::Command2_Click},
        {"READ 512", x, &Veltra::Command1_Click},    {"VERIFY 512", x, &Veltra::Command3_Click},
        {"CLEAR WPO", x, &Veltra::Command4_Click},   {"BULK ERASE", x, &Veltra::Command5_Click},
    };
    std::printf("%-22s %10s %10s %9s %9s\n", "operation", "wall ms", "waits ms", "over ms", "over");
    double readCpuPercent = 0.0;
    for (const Run &run : runs) {
        window.mnuDevice_Click(run.device);
        // A read writes a file of its own; the program image stays as it is.
        const bool read = run.button == &Veltra::Command1_Click;
        dialogs.file = read ? folder.filePath(QStringLiteral("read.bin")) : image;
        clock.TakeAskedMs();
        const double cpuBefore = CpuSeconds();
        QElapsedTimer timer;
        timer.start();
        (window.*run.button)();
        const double wallMs = double(timer.nsecsElapsed()) / 1e6;
        if (read && run.device == x)
            readCpuPercent = 100.0 * (CpuSeconds() - cpuBefore) * 1000.0 / wallMs;
        Report(run.name, wallMs, clock.TakeAskedMs());
    }
    std::printf("\nmedian overshoot of one Delay: 2 ms %.3f ms, 10 ms %.3f ms, 75 ms %.3f ms\n",
                MedianDelayOvershootMs(clock, 2.0f, 300), MedianDelayOvershootMs(clock, 10.0f, 200),
                MedianDelayOvershootMs(clock, 75.0f, 40));
    std::printf("CPU over the whole READ 512: %.2f%% of one core\n", readCpuPercent);
    std::printf("messages: %s\n", qPrintable(dialogs.texts.join(QStringLiteral(" | "))));
    return 0;
}
