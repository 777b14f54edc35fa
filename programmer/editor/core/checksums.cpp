/*
 * Keeps a byte sum and two CRCs over a run of bytes. Compute passes each block to Add, which feeds
 * the sum and two running CRC states; Finish turns those states into values and only then marks
 * the set valid. After that, Change swaps the share of edited bytes in all three values, and
 * Correct merges edits that were gathered in a separate set.
 */
#include "editor/core/checksums.h"

#include "editor/core/byteposition.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <cstring>

namespace {

// The three passes over a block each find it in the processor's cache when
// the block is taken in parts of this size.
constexpr qsizetype CachedPart = 64 * 1024;

// Eight bytes at a time: the bytes of even and odd places added in 16-bit
// lanes, which cannot overflow within a run of 128 words.
quint64 SumOf(QByteArrayView bytes)
{
    constexpr quint64 EvenBytes = 0x00FF00FF00FF00FFull;
    constexpr qsizetype RunWords = 128;
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype words = bytes.size() / 8;
    quint64 sum = 0;
    for (qsizetype start = 0; start < words; start += RunWords) {
        quint64 lanes = 0;
        const qsizetype end = qMin(words, start + RunWords);
        for (qsizetype i = start; i < end; ++i) {
            quint64 word;
            std::memcpy(&word, data + 8 * i, 8);
            // One word adds at most 2 x 255 = 510 to a lane, so 128 words reach 65280, still below
            // 65536.
            lanes += (word & EvenBytes) + ((word >> 8) & EvenBytes);
        }
        // Neighbouring lanes are folded into two 32-bit halves before these are added, so no carry
        // is lost. The order of the bytes in the word does not matter, since each counts the same.
        lanes = (lanes & 0x0000FFFF0000FFFFull) + ((lanes >> 16) & 0x0000FFFF0000FFFFull);
        sum += (lanes & 0xFFFFFFFFull) + (lanes >> 32);
    }
    for (qsizetype i = words * 8; i < bytes.size(); ++i)
        sum += data[i];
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
    // Taken from the CRCs themselves, because the CRC of no bytes need not be zero.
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
    Start();
    const qint64 total = device.size();
    // At least one byte, also for an empty device; the loop is then skipped and Finish leaves
    // valid values of no bytes.
    QByteArray block(qsizetype(qMin(BlockBytes, qMax<qint64>(total, 1))), Qt::Uninitialized);
    while (m_length < total) {
        const qint64 count = device.read(block.data(), qMin<qint64>(block.size(), total - m_length));
        // A read of 0 bytes before the total counts as a failure too; otherwise a device that ends
        // early would keep the loop running forever.
        if (count <= 0) {
            Reset();
            return false;
        }
        Add(QByteArrayView(block.constData(), count));
        if (progress && !progress(m_length, total)) {
            Reset();
            return false;
        }
    }
    Finish();
    return true;
}

void Checksums::Start()
{
    Reset();
    m_state16 = m_crc16.Begin();
    m_state32 = m_crc32.Begin();
}

void Checksums::Add(QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size(); done += CachedPart) {
        const QByteArrayView part = bytes.sliced(done, qMin(CachedPart, bytes.size() - done));
        Crc::AddTwo(m_crc16, m_state16, m_crc32, m_state32, part);
        m_sum += SumOf(part);
    }
    m_length += bytes.size();
}

void Checksums::Finish()
{
    m_crc16Value = m_crc16.Value(m_state16);
    m_crc32Value = m_crc32.Value(m_state32);
    m_valid = true;
}

// A change moves the sum by a difference and each CRC by an XOR that depends
// on the changed bytes and their place alone, so corrections start from zero.
Checksums Checksums::Corrections(qint64 length)
{
    // The sum is already 0 after construction. The length must be that of the whole document,
    // because a byte's effect on a CRC depends on how many bytes follow it.
    Checksums corrections;
    corrections.m_length = length;
    corrections.m_crc16Value = 0;
    corrections.m_crc32Value = 0;
    corrections.m_valid = true;
    return corrections;
}

void Checksums::Correct(const Checksums &corrections)
{
    if (!m_valid || !corrections.m_valid)
        return;
    m_sum += corrections.m_sum;
    m_crc16Value ^= corrections.m_crc16Value;
    m_crc32Value ^= corrections.m_crc32Value;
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
    const qint64 offset = BytePosition(position).offset().value();
    // The difference may wrap below zero, which is harmless in unsigned arithmetic: changing 10 to
    // 3 adds 2^64 - 7, and the total comes out 7 lower.
    m_sum += SumOf(after) - SumOf(before);
    m_crc16Value = m_crc16.Changed(m_crc16Value, m_length, offset, before, after);
    m_crc32Value = m_crc32.Changed(m_crc32Value, m_length, offset, before, after);
}

Checksums::Values Checksums::Current() const
{
    // The casts keep the low bits: a sum of 0x12345 gives 0x45 and 0x2345.
    return {quint8(m_sum), quint16(m_sum), quint16(m_crc16Value), m_crc32Value};
}
