#include "cli/terminal.h"

#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Terminal {

bool StderrIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}

bool CanAsk()
{
    return isatty(fileno(stdin)) != 0 && StderrIsTerminal();
}

bool AskYesNo(const QString &question)
{
    WriteError(question + QStringLiteral(" [y/N] "));
    std::string answer;
    if (!std::getline(std::cin, answer))
        return false;
    return !answer.empty() && (answer.front() == 'y' || answer.front() == 'Y');
}

void WriteError(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

bool WriteOutput(const QString &text)
{
    return WriteOutputBytes(text.toLocal8Bit());
}

bool WriteOutputBytes(const QByteArray &bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

bool ReadInput(QByteArray &bytes)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return false;
    bytes = input.readAll();
    return input.error() == QFileDevice::NoError;
}

void EnsureStandardDescriptors()
{
#ifndef Q_OS_WIN
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened != descriptor && opened >= 0)
            ::close(opened);
    }
#endif
}

} // namespace Terminal
