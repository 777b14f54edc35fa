/*
 * Starts the command-line program in a temporary home with a prepared environment, and collects
 * its output, exit code and running time. The ways of starting it here differ in where standard
 * input comes from, and they end in Finish(), which waits, kills on a timeout and reads the
 * streams. Small helpers for test files and test bytes follow.
 */
#include "tests/cli/cliprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

// Windows ends the lines of text on the standard streams with CR LF.
QByteArray CliProcess::Result::outText() const
{
    // The replacement works on a copy, so the raw bytes stay as they came for tests of binary
    // output.
    return QByteArray(out).replace("\r\n", "\n");
}

QStringList CliProcess::Result::errLines() const
{
    return QString::fromLocal8Bit(QByteArray(err).replace("\r\n", "\n")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

CliProcess::CliProcess()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    // The XDG variables are set besides HOME because inherited values would take precedence over
    // the folders below HOME.
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.remove(QStringLiteral("VELTRA_TEST_TIME_SCALE"));
    // The messages the tests read are the English ones, whatever the
    // language of the machine that runs them.
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_environment.remove(QStringLiteral("LANGUAGE"));
}

QString CliProcess::Executable()
{
    return QStringLiteral(VELTRA_CLI_PATH);
}

CliProcess::Result CliProcess::Run(const QStringList &arguments, int timeoutMs) const
{
    return Run(arguments, Streams{}, timeoutMs);
}

CliProcess::Result CliProcess::Run(const QStringList &arguments, const Streams &streams, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(m_home.path());
    if (!streams.outputFile.isEmpty())
        process.setStandardOutputFile(streams.outputFile, streams.appendOutput ? QIODevice::Append : QIODevice::Truncate);
    QElapsedTimer timer;
    timer.start();
    process.start(Executable(), arguments);
    // QProcess buffers these bytes and closes the channel only after they are written, so the
    // program reads the whole input and then its end.
    process.write(streams.input);
    process.closeWriteChannel();
    return Finish(process, timer, timeoutMs);
}

CliProcess::Result CliProcess::RunWithInputFile(const QStringList &arguments, const QString &inputFile, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(m_home.path());
    process.setStandardInputFile(inputFile);
    QElapsedTimer timer;
    timer.start();
    process.start(Executable(), arguments);
    return Finish(process, timer, timeoutMs);
}

CliProcess::Result CliProcess::Finish(QProcess &process, const QElapsedTimer &timer, int timeoutMs)
{
    Result result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.milliseconds = timer.elapsed();
    // A crashed or killed program has no meaningful exit code, so it reports -1.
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
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Pattern(qint64 size, int seed)
{
    QByteArray bytes(size, 0);
    // The cast keeps the low byte: with seed 0, byte 19 is 254 and byte 20 is 267 - 256 = 11. As
    // 13 is odd, the values repeat only after 256 bytes.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + 7 + seed);
    return bytes;
}
