#pragma once

#include "cli/clioptions.h"
#include "cli/chipdifferences.h"

#include <QJsonObject>
#include <QString>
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
    QString diagnosis;
    // Names the result where the exit status alone does not ("no-box").
    QString resultName;
    // verify --against: every differing offset; the box's verify: the first.
    std::optional<QList<ChipDifferences::Difference>> differences;
    std::optional<qint64> firstDifference;

    bool Succeeded() const { return exitStatus == ExitStatus::Success; }
    // resultName when set, else "ok", "refused", "usage" or "serial" by the exit status.
    QString Result() const;
    QJsonObject ToJson() const;
};
