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
        m_opening = opens;
        return std::nullopt;
    }
    void stop() override { ++stops; }
    bool running() const override { return m_running; }
    bool opening() const override { return m_opening; }

    // The opening of a round started with opens set: over, its chips begin;
    // or refused.
    void open()
    {
        m_opening = false;
        for (const QString &port : started.last())
            emit chipStarted(port);
    }
    void refuse(const QString &reason)
    {
        m_opening = false;
        m_running = false;
        emit refused(reason);
    }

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
    // start() leaves the round opening until open() or refuse().
    bool opens = false;

private:
    bool m_running = false;
    bool m_opening = false;
};
