#include "cli/terminal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace Terminal {

bool StderrIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}

int StderrColumns()
{
#ifdef Q_OS_WIN
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
#else
    winsize size{};
    if (::ioctl(fileno(stderr), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    return 80;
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

namespace {

bool WriteToStdout(const QByteArray &bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

} // namespace

// Text: Windows ends its lines with CR LF, as its programs do.
bool WriteOutput(const QString &text)
{
    return WriteToStdout(text.toLocal8Bit());
}

// Bytes as they are: the C runtime of Windows would otherwise turn every LF
// of an image into CR LF.
bool WriteOutputBytes(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    std::fflush(stdout);
    const int mode = _setmode(_fileno(stdout), _O_BINARY);
    const bool written = WriteToStdout(bytes);
    if (mode != -1)
        _setmode(_fileno(stdout), mode);
    return written;
#else
    return WriteToStdout(bytes);
#endif
}

// All of standard input, byte for byte: on Windows not in text mode, which
// would end the input at the first Ctrl-Z and drop the CR of each CR LF.
bool ReadInput(QByteArray &bytes, qint64 limit)
{
#ifdef Q_OS_WIN
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    bytes.clear();
    std::array<char, 65536> buffer;
    while (bytes.size() < limit) {
        const std::size_t wanted = std::size_t(std::min<qint64>(qint64(buffer.size()), limit - bytes.size()));
        const std::size_t count = std::fread(buffer.data(), 1, wanted, stdin);
        bytes.append(buffer.data(), qsizetype(count));
        if (count < wanted)
            break;
    }
    return !std::ferror(stdin);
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
