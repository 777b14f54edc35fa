#pragma once

#include <QString>
#include <QStringList>

// The command line of veltra: --help and --version, Qt's own options
// (-platform, -style, ...) for QApplication, one file to open in the
// memory editor and --station JOB; anything else is refused with a usage error. Parsed before QApplication exists, so that no display is needed.
class StartOptions
{
public:
    static constexpr int UsageError = 2;

    struct Outcome
    {
        bool exit = false;  // the program ends with status before any window opens
        int status = 0;
        QString text;       // for standard output when status is 0, else standard error
        QString file;       // a file to open in the memory editor at start
        QString station;    // a job file to open the production station on at start
    };

    // arguments: as the program got them, its own name first.
    static Outcome Parse(const QStringList &arguments);

    static QString HelpText();
    static QString VersionText();
};
