#include "cli/terminal.h"

#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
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

void WriteOutput(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace Terminal
