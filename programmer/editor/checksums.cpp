/*
 * Keeps the length, the byte sum and two CRCs of one content. They are computed from a device in
 * blocks or from bytes in memory, and Change then adjusts them for an overwrite without reading
 * the rest again. m_valid tells whether they stem from a finished computation; until then Change
 * leaves them alone.
 */
#include "checksums.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

namespace {

quint64 SumOf(QByteArrayView bytes)
{
    quint64 sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    return sum;
}

} // namespace

Checksums::Checksums()
    : m_crc16(Crc::Ccitt16False)
    , m_crc32(Crc::Crc32)
{
    Reset();
}

void Checksums::Reset()
{
    m_length = 0;
    m_sum = 0;
    m_crc16Value = m_crc16.Of({});
    m_crc32Value = m_crc32.Of({});
    m_valid = false;
}

bool Checksums::ComputeFile(const QString &path, const ScanProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        Reset();
        return false;
    }
    return Compute(file, progress);
}

bool Checksums::Compute(QIODevice &device, const ScanProgress &progress)
{
    Reset();
    const qint64 total = device.size();
    QByteArray block(qsizetype(qMin(BlockBytes, qMax<qint64>(total, 1))), Qt::Uninitialized);
    quint32 state16 = m_crc16.Begin();
    quint32 state32 = m_crc32.Begin();
    qint64 length = 0;
    quint64 sum = 0;
    while (length < total) {
        const qint64 count = device.read(block.data(), qMin<qint64>(block.size(), total - length));
        if (count <= 0)
            return false;
        const QByteArrayView bytes(block.constData(), count);
        Crc::AddTwo(m_crc16, state16, m_crc32, state32, bytes);
        sum += SumOf(bytes);
        length += count;
        if (progress && !progress(length, total))
            return false;
    }
    // The members are set only after the last block, so a failed read or a cancelling progress
    // callback leaves the empty state from Reset.
    m_length = length;
    m_sum = sum;
    m_crc16Value = m_crc16.Value(state16);
    m_crc32Value = m_crc32.Value(state32);
    m_valid = true;
    return true;
}

void Checksums::ComputeBytes(QByteArrayView bytes)
{
    m_length = bytes.size();
    m_sum = SumOf(bytes);
    m_crc16Value = m_crc16.Of(bytes);
    m_crc32Value = m_crc32.Of(bytes);
    m_valid = true;
}

void Checksums::Change(qint64 position, QByteArrayView before, QByteArrayView after)
{
    if (!m_valid || before.isEmpty())
        return;
    // Positions count from 1, offsets from 0. The content's length stays as it is, so after must
    // be as long as before.
    const qint64 offset = position - 1;
    // Unsigned wrap-around makes a falling sum come out right: replacing FF by 01 adds 1 - 255,
    // which lowers m_sum by 254.
    m_sum += SumOf(after) - SumOf(before);
    m_crc16Value = m_crc16.Changed(m_crc16Value, m_length, offset, before, after);
    m_crc32Value = m_crc32.Changed(m_crc32Value, m_length, offset, before, after);
}

Checksums::Values Checksums::Current() const
{
    // The short sums are the low bits of the full one: 0x12345 gives 0x45 and 0x2345.
    return {quint8(m_sum), quint16(m_sum), quint16(m_crc16Value), m_crc32Value};
}
