/*
 * Turns wire records into JSON text and writes them to a file, one line at a time. open() has to
 * succeed first; write() then formats through line(), and m_ok carries the first failure on to
 * later writes and to close().
 */
#include "engine/wirelogwriter.h"

namespace {

// Milliseconds with up to three decimals and no trailing zeros: 0, 10, 12.5.
QByteArray Milliseconds(Clock::Microseconds at)
{
    const qint64 us = at.count();
    QByteArray text = QByteArray::number(us / 1000);
    const qint64 fraction = std::abs(us % 1000);
    if (fraction == 0)
        return text;
    // The zeros on the left count: 12050 us leaves 50, padded to "050" and cut to "05", giving
    // 12.05.
    QByteArray decimals = QByteArray::number(fraction).rightJustified(3, '0');
    while (decimals.endsWith('0'))
        decimals.chop(1);
    // Division drops the sign of a whole part of 0, so -500 us needs it put back to read -0.5.
    if (us < 0 && us > -1000)
        text.prepend('-');
    return text + '.' + decimals;
}

} // namespace

WireLogWriter::WireLogWriter(const QString &path)
    : m_file(path)
{
}

bool WireLogWriter::open()
{
    // A new log is its owner's only: it shows the chip's contents byte by byte.
    m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return m_ok;
}

QByteArray WireLogWriter::line(const WireRecord &record)
{
    const char *direction = record.direction == WireRecord::Direction::Sent ? "tx" : "rx";
    return "{\"t\": " + Milliseconds(record.at) + ", \"dir\": \"" + direction
           + "\", \"byte\": " + QByteArray::number(record.byte) + '}';
}

bool WireLogWriter::write(const WireRecord &record)
{
    if (!m_ok || !m_file.isOpen())
        return false;
    const QByteArray text = line(record) + '\n';
    m_ok = m_file.write(text) == text.size() && m_file.flush();
    return m_ok;
}

bool WireLogWriter::close()
{
    if (m_file.isOpen())
        m_file.close();
    // An earlier failed open or write still makes this false, even when closing itself goes well.
    return m_ok && m_file.error() == QFileDevice::NoError;
}
