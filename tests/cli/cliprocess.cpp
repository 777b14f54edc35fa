#include "tests/cli/cliprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#endif

QStringList CliProcess::Result::errLines() const
{
    return QString::fromLocal8Bit(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

CliProcess::CliProcess()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.remove(QStringLiteral("VELTRA_TEST_TIME_SCALE"));
}

QString CliProcess::Executable()
{
    return QStringLiteral(VELTRA_CLI_PATH);
}

CliProcess::Result CliProcess::Run(const QStringList &arguments, int timeoutMs) const
{
    return RunInterrupted(arguments, -1, timeoutMs);
}

CliProcess::Result CliProcess::RunInterrupted(const QStringList &arguments, int interruptAfterMs, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(m_home.path());
    QElapsedTimer timer;
    timer.start();
    process.start(Executable(), arguments);
    process.closeWriteChannel();
    Result result;
    if (interruptAfterMs >= 0 && !process.waitForFinished(interruptAfterMs)) {
#ifdef Q_OS_UNIX
        ::kill(pid_t(process.processId()), SIGINT);
#else
        // Windows has no Ctrl-C to send to another console's program; the
        // only suite that interrupts runs is a POSIX one (pseudo-terminals).
        process.kill();
#endif
    }
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.milliseconds = timer.elapsed();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Pattern(qint64 size, int seed)
{
    QByteArray bytes(size, 0);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + 7 + seed);
    return bytes;
}
