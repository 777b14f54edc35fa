#pragma once

#include "cli/clioptions.h"
#include "engine/chipjob.h"
#include "safety/chipcomparison.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// How one run of veltra-cli ended, for the line on standard error and the
// JSON object of --json.
struct CliOutcome
{
    // What the outcome is named by where the exit status alone does not say it.
    enum class Named {
        ByExitStatus,
        // DSR was off: no box on the port.
        NoBox,
        // The chip's log line could not be written.
        NotLogged,
    };

    QString operation;
    // The command that ran, for decisions (operation names it for output).
    CliCommand command = CliCommand::None;
    QString chip;
    QString port;
    QString file;
    QString backup;
    qint64 bytes = 0;
    // By the command's clock: without the box's waits (--sim-instant), the
    // time the box would have taken.
    double seconds = 0.0;
    // By the wall clock.
    double realSeconds = 0.0;
    int exitStatus = ExitStatus::Success;
    QString message;
    Named resultName = Named::ByExitStatus;
    // What went wrong beside the result, which it does not change (a wire
    // log that could not be written to the end).
    QStringList warnings;
    QString diagnosis;
    // program: which verify ran after it.
    std::optional<VerifyAfter> verify;
    // A chip command: how its job ended, the ground of the exit status and message.
    std::optional<ChipJobVerdict> verdict;
    // verify --against, read-back: every differing offset; the box's verify: the first.
    std::optional<QList<ChipComparison::Difference>> differences;
    // verify --against: the chip's positions the file does not give, left out of the comparison.
    std::optional<qint64> notCompared;
    std::optional<qint64> firstDifference;
    // Production runs: the serial number the chip was given (used up or not).
    QString serial;
    // program: what the job says about the chip (whether it may hold the image).
    ChipJobOutcome::ProgramVerdict programVerdict = ChipJobOutcome::ProgramVerdict::NotWritten;
    // The image written or read whole, for its checksums; not in the JSON.
    QByteArray image;

    bool Succeeded() const { return exitStatus == ExitStatus::Success; }
    // "ok", "refused", "usage", "serial" or "interrupted" by the exit
    // status, unless resultName says otherwise ("no-box", "not-logged").
    QString Result() const;
    QJsonObject ToJson() const;
};
