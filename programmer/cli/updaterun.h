#pragma once

#include "cli/clioutcome.h"
#include "updater/read_write.h"
#include "updater/updateoutcome.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class ProgressRenderer;

// veltra-cli update: the updater's own upload worker, run without its windows.
// The worker's outcome becomes the command's; a block whose echo stays wrong
// is given up after MaxRepeats sendings instead of being repeated for ever.
// INT, TERM and HUP while it runs are noted, never fatal: the block on the
// line finishes, and the command ends as interrupted.
class UpdateRun : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRepeats = 10;
    // Lines for standard error beside the progress (warnings, the note on a signal).
    using Sink = std::function<void(const QString &text)>;

    UpdateRun(const QString &device, const QString &firmware, ProgressRenderer &progress);
    UpdateRun(const QString &device, const QString &firmware, ProgressRenderer &progress, Sink notes);

    // The restart's and the line's waits; tests shorten them.
    void SetTiming(const IO_DLL_R_W::Timing &timing) { m_timing = timing; }
    // Checks the firmware file, then runs the upload to its end.
    CliOutcome Run();
    // The problem that makes the firmware file unusable, or nothing.
    static std::optional<QString> CheckFirmware(const QString &path, qint64 *transferLength = nullptr,
                                                qint64 *declaredCount = nullptr);
    // The command's outcome for the worker's, sent to device from a dump of `total` whole-block bytes.
    static CliOutcome OutcomeFor(const UpdateOutcome &outcome, const QString &device, qint64 total);

private:
    void OnEnded(const UpdateOutcome &outcome);
    void OnPosition(int position);
    void NoteSignal();

    QString m_device;
    QString m_firmware;
    ProgressRenderer &m_progress;
    Sink m_notes;
    IO_DLL_R_W::Timing m_timing;
    qint64 m_total = 0;
    std::optional<UpdateOutcome> m_outcome;
    bool m_signalNoted = false;
    QElapsedTimer m_timer;
};
