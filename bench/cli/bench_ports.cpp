// bench_ports: veltra-cli driving four boxes at once against one box alone.
// Each box is the tests' box model on a pseudo-terminal of its own; each
// takes a PROGRAM of 512 bytes (TMS370C756A, no verify) on the wall clock.
// Prints the wall time of both runs, how much longer four took than one, and
// the CPU time per box as a share of a core. About a minute.
#include "tests/cli/ptyboxmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

struct Figure
{
    double wallMs = 0;
    double cpuMs = 0;
    int exitCode = -1;
    bool bytesRight = true;
};

// RUSAGE_CHILDREN covers only children that have ended and been waited for, and it adds up over
// the life of this process. A single run's share is therefore the difference between a reading
// before its start and one after its end. The time of this process itself is not in it.
double ChildrenCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// All boxes are handed to a single CLI process, one -p per box, so the wall time spans from its
// start until it has exited with every box done.
Figure Program(int boxes, const QString &image, const QByteArray &bytes, const QProcessEnvironment &environment)
{
    // The models must outlive the process, since what they received is compared after it exits.
    std::vector<std::unique_ptr<PtyBoxModel>> models;
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("TMS370C756A")};
    for (int i = 0; i < boxes; ++i) {
        models.push_back(std::make_unique<PtyBoxModel>());
        if (!models.back()->Start())
            return {};
        arguments << QStringLiteral("-p") << models.back()->DevicePath();
    }
    arguments << QStringLiteral("program") << QStringLiteral("--no-verify") << image;
    QProcess process;
    process.setProcessEnvironment(environment);
    const double cpuBefore = ChildrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VELTRA_CLI_PATH), arguments);
    // Waits without a time limit. The CPU reading below depends on it, as a child still running
    // would not be counted yet.
    process.waitForFinished(-1);
    Figure figure;
    figure.wallMs = double(timer.nsecsElapsed()) / 1e6;
    figure.cpuMs = ChildrenCpuMs() - cpuBefore;
    figure.exitCode = process.exitCode();
    // Each box must have received exactly the three bytes "xpc" and then the whole image, 3 + 512
    // = 515 bytes. One mismatch turns the result false for the whole run.
    for (const auto &model : models)
        figure.bytesRight = figure.bytesRight && model->ReceivedBytes() == QByteArray("xpc") + bytes;
    return figure;
}

// The CPU time is split evenly over the boxes before it is set against the wall time: 1000 ms for
// 4 boxes in 25000 ms is 250 / 25000 = 1 % of a core each.
void Report(QTextStream &out, const char *name, int boxes, const Figure &figure)
{
    out << QStringLiteral("%1  wall %2 ms  CPU %3 ms  per box %4 % of a core  bytes %5  exit %6\n")
               .arg(QLatin1String(name), -10)
               .arg(figure.wallMs, 9, 'f', 1)
               .arg(figure.cpuMs, 7, 'f', 1)
               .arg(figure.cpuMs / boxes / figure.wallMs * 100.0, 5, 'f', 2)
               .arg(figure.bytesRight ? QStringLiteral("right") : QStringLiteral("WRONG"))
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
    const QString image = home.filePath(QStringLiteral("image.bin"));
    QByteArray bytes;
    for (int i = 0; i < 512; ++i)
        bytes.append(char(i * 13 + 7));
    {
        // The inner scope closes the file, so its buffered bytes are on disk before the CLI opens
        // it.
        QFile file(image);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    out << "veltra-cli PROGRAM of 512 bytes on box models behind pseudo-terminals, wall clock\n";
    const Figure one = Program(1, image, bytes, environment);
    Report(out, "one box", 1, one);
    const Figure four = Program(4, image, bytes, environment);
    Report(out, "four boxes", 4, four);
    out << QStringLiteral("four boxes took %1 % longer than one\n").arg((four.wallMs - one.wallMs) / one.wallMs * 100.0, 0, 'f', 2);
    return 0;
}
