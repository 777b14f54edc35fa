#pragma once

#include "cli/clioptions.h"

#include <QString>
#include <QStringList>

// What the command line asks for: a command to run, a help text, the version,
// or a usage error with the line that tells the user what is wrong.
struct ParseResult
{
    enum class Kind { Run, Help, Version, Error };

    Kind kind = Kind::Error;
    CliOptions options;
    // --json was on the command line: a usage error is reported as JSON too.
    bool json = false;
    // The help text, or the usage error without the program's name.
    QString text;

    int exitStatus() const { return kind == Kind::Error ? ExitStatus::Usage : ExitStatus::Success; }
};

// GNU-style command line of veltra-cli: a command among the operands, long
// options with "=VALUE" or a separate VALUE, short options that may be
// bundled (-qy) or carry their value (-pCOM3), and "--" ending the options.
// Options may come before or after the command.
class ArgumentParser
{
public:
    static ParseResult Parse(const QStringList &arguments);
    // The command named NAME on the command line, or None.
    static CliCommand CommandNamed(const QString &name);
    static QString NameOf(CliCommand command);

private:
    static ParseResult Scan(const QStringList &arguments);
    static ParseResult ScanJob(const QString &path, const QStringList &arguments, const QList<qsizetype> &runOperands,
                               const QStringList &overridden);
};
