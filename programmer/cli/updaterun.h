#pragma once

#include "cli/clioutcome.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <optional>

class ProgressRenderer;
class rwThread;

// veltra-cli update: the updater's own upload worker, run without its windows.
// Its messages become the outcome; a block whose echo stays wrong is given up
// after MaxRepeats tries instead of being repeated for ever.
class UpdateRun : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRepeats = 10;

    UpdateRun(const QString &device, const QString &firmware, ProgressRenderer &progress);

    // Checks the firmware file, then runs the upload to its end.
    CliOutcome Run();
    // The problem that makes the firmware file unusable, or nothing.
    static std::optional<QString> CheckFirmware(const QString &path, qint64 *transferLength = nullptr);
    // The exit status for one of the worker's messages.
    static int StatusForMessage(const QString &text);

private:
    void OnMessage(const QString &text);
    void OnPosition(int position);

    QString m_device;
    QString m_firmware;
    ProgressRenderer &m_progress;
    rwThread *m_worker = nullptr;
    qint64 m_total = 0;
    qint64 m_done = 0;
    qint64 m_lastBlockStart = -1;
    int m_repeats = 0;
    bool m_gaveUp = false;
    QString m_message;
    QElapsedTimer m_timer;
};
