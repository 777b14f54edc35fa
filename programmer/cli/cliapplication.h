#pragma once

#include "cli/clioutcome.h"

#include <QStringList>
#include <memory>
#include <optional>

class ProgressRenderer;
class QSettings;

// veltra-cli from its arguments to its exit status: parses the command line,
// runs the command and reports the outcome on the standard streams.
class CliApplication
{
public:
    static constexpr char ProgramName[] = "veltra-cli";

    // The arguments without the program's name; returns the exit status.
    int Run(const QStringList &arguments);

private:
    int RunCommand(const CliOptions &options);
    CliOutcome RunChipCommand(const CliOptions &options, ProgressRenderer &progress, QSettings &settings);
    CliOutcome RunUpdate(const CliOptions &options, ProgressRenderer &progress, QSettings &settings);
    int RunProduction(const CliOptions &options, QSettings &settings);
    int Listing(const CliOptions &options, QSettings &settings);
    int Report(const CliOptions &options, const CliOutcome &outcome);
    bool PrintDifferences(const CliOutcome &outcome);
    bool ShowSuccess(const CliOptions &options, const CliOutcome &outcome);
    // Nothing for jsonOperation: the error is told on standard error only.
    int UsageError(const QString &text, const std::optional<QString> &jsonOperation);
    static QString CommandIn(const QStringList &arguments);
};
