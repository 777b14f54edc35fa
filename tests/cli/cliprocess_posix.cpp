// The parts of CliProcess that send signals and watch the process through
// /proc: POSIX only, like the signals they test.
#include "tests/cli/cliprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The bits of a signal in a mask line of /proc/PID/status ("ShdPnd:\t0000000000000002").
bool MaskHas(const QByteArray &status, const char *field, int signalNumber)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(field))
            return (line.mid(qsizetype(qstrlen(field))).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1U;
    }
    return false;
}

// The signal has left the pending sets: a handler took it (or runs with it).
bool Taken(pid_t pid, int signalNumber)
{
    const QByteArray status = ReadFile(QStringLiteral("/proc/%1/status").arg(pid));
    return !status.isEmpty() && !MaskHas(status, "ShdPnd:", signalNumber) && !MaskHas(status, "SigPnd:", signalNumber);
}

void ReadAll(int descriptor, QByteArray &into)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got > 0)
            into.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            return;
    }
}

} // namespace

bool CliProcess::BlockedWritingError(qint64 pid)
{
    // "1 0x2 ..." on x86-64: the system call (write) and its first argument (the descriptor).
    const QList<QByteArray> call = ReadFile(QStringLiteral("/proc/%1/syscall").arg(pid)).split(' ');
    return call.size() > 1 && call.at(0).toLong() == SYS_write && call.at(1) == "0x2";
}

CliProcess::Result CliProcess::RunSignalled(const QStringList &arguments, const std::function<bool(qint64 pid)> &ready,
                                            const QList<int> &signalNumbers, int timeoutMs) const
{
    Result result;
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return result;
    // The smallest pipe there is, full: the first line the program writes waits.
    ::fcntl(err[1], F_SETPIPE_SZ, 4096);
    ::fcntl(err[1], F_SETFL, O_NONBLOCK);
    qint64 filling = 0;
    for (char byte = '#'; ::write(err[1], &byte, 1) == 1;)
        ++filling;
    ::fcntl(err[1], F_SETFL, 0);
    QList<QByteArray> argumentBytes{QFile::encodeName(Executable())};
    for (const QString &argument : arguments)
        argumentBytes.append(argument.toLocal8Bit());
    QList<QByteArray> environmentBytes;
    for (const QString &entry : m_environment.toStringList())
        environmentBytes.append(entry.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (QByteArray &bytes : environmentBytes)
        envp.push_back(bytes.data());
    envp.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(m_home.path());
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        if (::chdir(folder.constData()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    bool sent = false;
    while (!sent && timer.elapsed() < timeoutMs) {
        if (ready(pid)) {
            for (qsizetype i = 0; i < signalNumbers.size(); ++i) {
                // The one before must have reached a handler, or the two would merge into one.
                while (i > 0 && !Taken(pid, signalNumbers.at(i - 1)) && timer.elapsed() < timeoutMs)
                    QThread::msleep(2);
                ::kill(pid, signalNumbers.at(i));
            }
            sent = true;
        } else {
            QThread::msleep(2);
        }
    }
    // Never left waiting on the full pipe: a test that was never ready ends it.
    if (!sent)
        ::kill(pid, SIGKILL);
    QByteArray errBytes;
    std::thread drain([&errBytes, &err] { ReadAll(err[0], errBytes); });
    ReadAll(out[0], result.out);
    drain.join();
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    ::close(err[0]);
    result.milliseconds = timer.elapsed();
    result.finished = sent;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = errBytes.mid(filling);
    return result;
}
