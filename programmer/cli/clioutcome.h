#pragma once

#include "cli/clioptions.h"
#include "cli/chipdifferences.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// How one run of veltra-cli ended, for the line on standard error and the
// JSON object of --json.
struct CliOutcome
{
    QString operation;
    QString chip;
    QString port;
    QString file;
    QString backup;
    qint64 bytes = 0;
    double seconds = 0.0;
    int exitStatus = ExitStatus::Success;
    QString message;
    // Set where the exit status alone does not say it ("no-box").
    QString resultName;
    // What went wrong beside the result, which it does not change (a wire
    // log that could not be written to the end).
    QStringList warnings;
    QString diagnosis;
    // verify --against: every differing offset; the box's verify: the first.
    std::optional<QList<ChipDifferences::Difference>> differences;
    std::optional<qint64> firstDifference;

    bool Succeeded() const { return exitStatus == ExitStatus::Success; }
    // "ok", "refused", "usage", "serial" or "interrupted" by the exit
    // status, unless resultName says otherwise.
    QString Result() const;
    QJsonObject ToJson() const;
};
