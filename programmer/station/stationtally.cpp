/*
 * Turns a round's reports into plain values the window can show. A tile follows one box from
 * start() through progress() to finish() and puts its state into words, while the tally counts
 * ended chips and works out yield and pace from two counts and one start time.
 */
#include "station/stationtally.h"

#include <QCoreApplication>

StationTile::StationTile(const QString &port)
    : m_port(port)
{
}

void StationTile::start()
{
    m_phase = Phase::Working;
    m_step.clear();
    m_percent = 0;
    m_serial.clear();
    m_crc32.clear();
    m_reason.clear();
}

void StationTile::progress(const QString &step, int percent)
{
    // A report for a tile that still shows PASS, FAIL or idle clears it first, so no old serial
    // number or reason stays beside the new step.
    if (m_phase != Phase::Working)
        start();
    m_step = step;
    m_percent = qBound(0, percent, 100);
}

void StationTile::finish(const StationChip &chip)
{
    m_phase = chip.passed ? Phase::Pass : Phase::Fail;
    // A failed chip keeps the share it had reached: a failure at 40 percent leaves 40.
    m_percent = chip.passed ? 100 : m_percent;
    m_step.clear();
    m_serial = chip.passed ? chip.serial : QString();
    m_crc32 = chip.crc32;
    m_reason = chip.passed ? QString() : oneLine(chip.message);
    if (!chip.passed && m_reason.isEmpty())
        m_reason = QCoreApplication::translate("StationTile", "no reason given");
}

void StationTile::reset()
{
    *this = StationTile(m_port);
}

QString StationTile::word() const
{
    switch (m_phase) {
    case Phase::Idle: return QCoreApplication::translate("StationTile", "IDLE");
    case Phase::Working: return QCoreApplication::translate("StationTile", "WORKING");
    case Phase::Pass: return QCoreApplication::translate("StationTile", "PASS");
    case Phase::Fail: return QCoreApplication::translate("StationTile", "FAIL");
    }
    return QString();
}

QString StationTile::accessibleName() const
{
    switch (m_phase) {
    case Phase::Idle:
        return QCoreApplication::translate("StationTile", "%1: idle").arg(m_port);
    case Phase::Working:
        return QCoreApplication::translate("StationTile", "%1: working, %2, %3%").arg(m_port, m_step).arg(m_percent);
    case Phase::Pass:
        return m_serial.isEmpty() ? QCoreApplication::translate("StationTile", "%1: PASS").arg(m_port)
                                  : QCoreApplication::translate("StationTile", "%1: PASS, serial number %2").arg(m_port, m_serial);
    case Phase::Fail:
        return QCoreApplication::translate("StationTile", "%1: FAIL, %2").arg(m_port, m_reason);
    }
    return QString();
}

QString StationTile::oneLine(const QString &message)
{
    return message.section(QLatin1Char('\n'), 0, 0).simplified();
}

StationTally::StationTally(const Clock &clock)
    : m_clock(clock)
{
}

void StationTally::roundStarted()
{
    // Later rounds keep the first start, so pauses between rounds count in the pace.
    if (!m_start)
        m_start = m_clock.Now();
}

void StationTally::add(const StationChip &chip)
{
    if (chip.passed)
        ++m_passed;
    else
        ++m_failed;
    m_chips.prepend(chip);
    if (m_chips.size() > KeptChips)
        m_chips.removeLast();
}

std::optional<double> StationTally::yield() const
{
    const int chips = m_passed + m_failed;
    if (chips == 0)
        return std::nullopt;
    // The 100.0 keeps the division out of integers: 2 passed of 3 gives 66.67, not 66.
    return 100.0 * m_passed / chips;
}

std::optional<double> StationTally::chipsPerHour() const
{
    const int chips = m_passed + m_failed;
    if (chips == 0 || !m_start)
        return std::nullopt;
    const auto elapsed = m_clock.Now() - *m_start;
    if (elapsed.count() <= 0)
        return std::nullopt;
    // An hour has 3600e6 microseconds: 6 chips in 180 seconds (180e6) give 6 * 3600e6 / 180e6 =
    // 120.
    return chips * 3600e6 / double(elapsed.count());
}
