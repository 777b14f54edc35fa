#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Runs the veltra-cli executable as a user would, with its settings and data
// folders kept in a temporary folder of the test's own.
class CliProcess
{
public:
    struct Result
    {
        int exitCode = -1;
        bool finished = false;
        QByteArray out;
        QByteArray err;
        qint64 milliseconds = 0;

        // The standard output as text, its lines ending in LF on every
        // system; the standard error's lines.
        QByteArray outText() const;
        QStringList errLines() const;
    };

    CliProcess();

    bool isValid() const { return m_home.isValid(); }
    QString Folder() const { return m_home.path(); }
    QString FilePath(const QString &name) const { return m_home.filePath(name); }
    void SetVariable(const QString &name, const QString &value) { m_environment.insert(name, value); }

    Result Run(const QStringList &arguments, int timeoutMs = 60000) const;
    // Standard input fed from bytes, standard output into a file.
    struct Streams
    {
        QByteArray input;
        QString outputFile;
        bool appendOutput = false;
    };
    Result Run(const QStringList &arguments, const Streams &streams, int timeoutMs = 60000) const;
    // Standard input from a file (/dev/zero, say).
    Result RunWithInputFile(const QStringList &arguments, const QString &inputFile, int timeoutMs = 60000) const;
#ifdef Q_OS_UNIX
    // Signals and /proc: POSIX only (cliprocess_posix.cpp).
    // Runs the program with its standard error on a pipe that is full before
    // it starts, so that the program stops at its first line on standard
    // error until the pipe is read. Once `ready` says yes (polled), each
    // signal is sent, the next only once the one before was taken; then the
    // pipe is read to the end. Standard error comes back without the filling.
    Result RunSignalled(const QStringList &arguments, const std::function<bool(qint64 pid)> &ready,
                        const QList<int> &signalNumbers, int timeoutMs = 60000) const;
    // The process's main thread waits inside a write to its standard error.
    static bool BlockedWritingError(qint64 pid);
#endif

    static QString Executable();

private:
    static Result Finish(QProcess &process, const QElapsedTimer &timer, int timeoutMs);

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
};

// Writes bytes to a file of the test's folder and gives its path.
QString WriteFile(const QString &path, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);
// A recognisable image: byte i is i * 13 + 7, never all equal.
QByteArray Pattern(qint64 size, int seed = 0);
