#pragma once

#include "station/stationround.h"

#include <QStringList>

// A round the test plays: it records what the window asks and reports
// whatever the test makes its boxes say.
class FakeRound final : public StationRound
{
public:
    std::optional<QString> start(const StationJob &, const QStringList &ports) override
    {
        if (refusal)
            return refusal;
        started << ports;
        m_running = true;
        return std::nullopt;
    }
    void stop() override { ++stops; }
    bool running() const override { return m_running; }

    void end()
    {
        m_running = false;
        emit finished();
    }
    void finishChip(const QString &port, bool passed, const QString &serial, const QString &message = QString())
    {
        StationChip chip;
        chip.time = QStringLiteral("2026-01-01T08:00:00.000Z");
        chip.port = port;
        chip.passed = passed;
        chip.serial = serial;
        chip.crc32 = QStringLiteral("0BADF00D");
        chip.message = message;
        emit chipFinished(chip);
    }

    QList<QStringList> started;
    int stops = 0;
    std::optional<QString> refusal;

private:
    bool m_running = false;
};
