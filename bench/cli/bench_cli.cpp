// bench_cli: veltra-cli as a user runs it, against its simulated programmer on
// the wall clock. READ, PROGRAM and VERIFY of 512 bytes (TMS370C756A): wall
// time against the protocol's own waits, and the CPU time the process used;
// then the start-up of `veltra-cli chips`. About two minutes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <sys/resource.h>

namespace {

constexpr int StartupRuns = 20;

struct Figure
{
    double wallMs = 0;
    double cpuMs = 0;
    int exitCode = -1;
};

double ChildrenCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Figure Run(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const double cpuBefore = ChildrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VELTRA_CLI_PATH), arguments);
    process.waitForFinished(-1);
    Figure figure;
    figure.wallMs = double(timer.nsecsElapsed()) / 1e6;
    figure.cpuMs = ChildrenCpuMs() - cpuBefore;
    figure.exitCode = process.exitCode();
    return figure;
}

void Report(QTextStream &out, const char *name, const Figure &figure, double protocolMs)
{
    const double over = (figure.wallMs - protocolMs) / protocolMs * 100.0;
    out << QStringLiteral("%1  wall %2 ms  protocol %3 ms  over %4 %  CPU %5 ms (%6 % of a core)  exit %7\n")
               .arg(QLatin1String(name), -8)
               .arg(figure.wallMs, 9, 'f', 1)
               .arg(protocolMs, 8, 'f', 0)
               .arg(over, 5, 'f', 2)
               .arg(figure.cpuMs, 6, 'f', 1)
               .arg(figure.cpuMs / figure.wallMs * 100.0, 4, 'f', 2)
               .arg(figure.exitCode);
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.remove(QStringLiteral("VELTRA_TEST_TIME_SCALE"));
    const QStringList simulator{QStringLiteral("-q"), QStringLiteral("-p"), QStringLiteral("simulator"), QStringLiteral("--sim-chip"),
                                home.filePath(QStringLiteral("chip.eeprom")), QStringLiteral("-c"), QStringLiteral("TMS370C756A")};
    const QString image = home.filePath(QStringLiteral("image.bin"));
    {
        QFile file(image);
        file.open(QIODevice::WriteOnly);
        for (int i = 0; i < 512; ++i)
            file.putChar(char(i * 13 + 7));
    }
    // The waits of each exchange: 10 ms after the family code and the command,
    // then after "c" 10 ms and 200 ms and 512 passes of 75 ms (read, verify),
    // or 40 ms, 512 bytes 2 ms apart and 26 x 900 ms (program).
    const double receiveMs = 10 + 10 + 10 + 200 + 512 * 75;
    const double programMs = 10 + 10 + 40 + 512 * 2 + 26 * 900;
    out << "veltra-cli on the simulated programmer, 512 bytes, wall clock\n";
    Report(out, "PROGRAM", Run(simulator + QStringList{QStringLiteral("program"), QStringLiteral("--no-verify"), image}, environment), programMs);
    Report(out, "READ", Run(simulator + QStringList{QStringLiteral("read"), home.filePath(QStringLiteral("out.bin"))}, environment), receiveMs);
    Report(out, "VERIFY", Run(simulator + QStringList{QStringLiteral("verify")}, environment), receiveMs);

    QList<double> startups;
    for (int i = 0; i < StartupRuns; ++i)
        startups.append(Run({QStringLiteral("chips")}, environment).wallMs);
    std::sort(startups.begin(), startups.end());
    out << QStringLiteral("start-up of `veltra-cli chips` over %1 runs: best %2 ms, median %3 ms, worst %4 ms\n")
               .arg(StartupRuns)
               .arg(startups.first(), 0, 'f', 1)
               .arg(startups.at(StartupRuns / 2), 0, 'f', 1)
               .arg(startups.last(), 0, 'f', 1);
    return 0;
}
