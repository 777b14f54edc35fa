/*
 * Finds and counts the bytes in which two files differ. The searches and the full count read both
 * files block by block into two member buffers and leave the comparing to the helpers at the top,
 * which take words or vectors at a time. The other queries read a short stretch into buffers of
 * their own or the caller's. Open must come first, since the ranges are worked out from the
 * lengths it stores. Callers give positions from 1, while the private methods work with offsets
 * from 0.
 */
#include "editor/core/filecomparer.h"

#include "editor/core/byteposition.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr quint64 LowSevenBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr quint64 HighBits = 0x8080808080808080ULL;
constexpr qint64 SkipBytes = 4096;

quint64 Word(const char *bytes)
{
    quint64 word = 0;
    // Copied because the address need not be aligned for a 64-bit read.
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The number of bytes that are not zero in x.
int NonZeroBytes(quint64 x)
{
    // Adding 0x7F to the low seven bits of a byte sets its high bit unless they are all zero, and
    // cannot carry into the next byte, as 0x7F + 0x7F is 0xFE. Or-ing x back in catches 0x80,
    // whose low bits are zero. So 0x01 gives 0x80 and 0x00 gives 0x7F, and the high bits left are
    // counted.
    return std::popcount((((x & LowSevenBits) + LowSevenBits) | x) & HighBits);
}

qint64 CountMismatchesPlain(const char *a, const char *b, qint64 count)
{
    qint64 differences = 0;
    qint64 i = 0;
    // For 20 bytes this takes two words, and the loop below does the last 4 bytes singly.
    for (; i + 8 <= count; i += 8)
        differences += NonZeroBytes(Word(a + i) ^ Word(b + i));
    for (; i < count; ++i)
        differences += a[i] != b[i] ? 1 : 0;
    return differences;
}

#if defined(__SSE2__)
// Sixteen bytes at a time: each equal byte adds one to its lane, and the
// lanes are summed before any of them can overflow.
qint64 CountMismatches(const char *a, const char *b, qint64 count)
{
    // A lane is an unsigned byte and grows by at most one a round, so 255 rounds are the most it
    // can hold.
    constexpr int RoundsPerSum = 255;
    const __m128i zero = _mm_setzero_si128();
    qint64 equal = 0;
    qint64 i = 0;
    while (i + 16 <= count) {
        __m128i lanes = zero;
        for (int round = 0; round < RoundsPerSum && i + 16 <= count; ++round, i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
            // An equal byte compares to 0xFF, which is -1, so subtracting it adds one.
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(x, y));
        }
        // Against zero, the sum of absolute differences adds up the eight lanes of each half into
        // a 64-bit number; the two halves are then added together.
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        equal += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
    }
    // i bytes went through the vectors, so those not equal are i - equal; fewer than 16 remain for
    // the plain count.
    return (i - equal) + CountMismatchesPlain(a + i, b + i, count - i);
}
#else
qint64 CountMismatches(const char *a, const char *b, qint64 count)
{
    return CountMismatchesPlain(a, b, count);
}
#endif

// Equal stretches are passed over with memcmp a page at a time; only the
// page that differs is searched word by word.
qint64 FirstMismatch(const char *a, const char *b, qint64 count)
{
    qint64 i = 0;
    while (i + SkipBytes <= count && std::memcmp(a + i, b + i, SkipBytes) == 0)
        i += SkipBytes;
    for (; i + 8 <= count; i += 8) {
        const quint64 x = Word(a + i) ^ Word(b + i);
        // On a little-endian machine the first byte in memory is the lowest in the word. For x =
        // 0x120000 there are 17 zero bits below the first set one, and 17 / 8 = 2 is the byte's
        // index. With another byte order the loop below searches this word bytewise.
        if (x != 0 && std::endian::native == std::endian::little)
            return i + std::countr_zero(x) / 8;
        if (x != 0)
            break;
    }
    for (; i < count; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return -1;
}

qint64 LastMismatch(const char *a, const char *b, qint64 count)
{
    // i is an exclusive end that moves down, so the bytes at i and after it are known to be equal.
    qint64 i = count;
    while (i >= SkipBytes && std::memcmp(a + i - SkipBytes, b + i - SkipBytes, SkipBytes) == 0)
        i -= SkipBytes;
    for (; i >= 8; i -= 8) {
        const quint64 x = Word(a + i - 8) ^ Word(b + i - 8);
        // Mirrors the forward search: the last byte in memory is the highest in the word. For x =
        // 0x120000 there are 43 leading zero bits, 43 / 8 = 5, and the byte is i - 6, the third of
        // the word that starts at i - 8.
        if (x != 0 && std::endian::native == std::endian::little)
            return i - 1 - std::countl_zero(x) / 8;
        if (x != 0)
            break;
    }
    for (; i > 0; --i) {
        if (a[i - 1] != b[i - 1])
            return i - 1;
    }
    return -1;
}

} // namespace

FileComparer::FileComparer(const QString &documentPath, const QString &otherPath)
    : m_document(documentPath)
    , m_other(otherPath)
{
}

bool FileComparer::Open()
{
    for (QFile *file : {&m_document, &m_other}) {
        // Closed first so that Open can be called again, which also takes the lengths anew.
        file->close();
        if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            m_errorString = file->errorString();
            return false;
        }
    }
    m_documentLength = m_document.size();
    m_otherLength = m_other.size();
    return true;
}

FileComparer::Result FileComparer::FindDifference(qint64 start, Direction direction, const ScanProgress &progress)
{
    if (direction == Direction::Forward)
        return Forward(std::max<qint64>(start - 1, 0), progress);
    // A start past the longer file is drawn back to its last byte. A start of 0, or two empty
    // files, gives -1, which Backward answers with NotFound.
    return Backward(std::min(start - 1, LongerLength() - 1), progress);
}

FileComparer::Result FileComparer::Forward(qint64 first, const ScanProgress &progress)
{
    const qint64 common = CommonLength();
    for (qint64 offset = first; offset < common;) {
        const qint64 count = std::min(m_blockBytes, common - offset);
        if (!ReadBoth(offset, count))
            return {Status::Failed};
        const qint64 hit = FirstMismatch(m_documentBlock.constData(), m_otherBlock.constData(), count);
        if (hit >= 0)
            return {Status::Found, offset + hit + 1};
        offset += count;
        if (progress && !progress(offset - first, common - first))
            return {Status::Cancelled};
    }
    // The common part holds no difference from first on, so the next one is the first byte that
    // just one file has. With lengths 100 and 120 and a search from the beginning that is offset
    // 100, position 101; from offset 120 on there is nothing.
    const qint64 beyond = std::max(first, common);
    return beyond < LongerLength() ? Result{Status::Found, beyond + 1} : Result{Status::NotFound};
}

FileComparer::Result FileComparer::Backward(qint64 last, const ScanProgress &progress)
{
    if (last < 0)
        return {Status::NotFound};
    // Beyond the shorter file each byte is a difference, so the starting byte itself is the answer
    // and nothing is read.
    if (last >= CommonLength())
        return {Status::Found, last + 1};
    // end is exclusive. Blocks are cut from the end downwards, so a shorter one comes last, at the
    // start of the files.
    for (qint64 end = last + 1; end > 0;) {
        const qint64 offset = std::max<qint64>(0, end - m_blockBytes);
        if (!ReadBoth(offset, end - offset))
            return {Status::Failed};
        const qint64 hit = LastMismatch(m_documentBlock.constData(), m_otherBlock.constData(), end - offset);
        if (hit >= 0)
            return {Status::Found, offset + hit + 1};
        end = offset;
        if (progress && !progress(last + 1 - end, last + 1))
            return {Status::Cancelled};
    }
    return {Status::NotFound};
}

FileComparer::Result FileComparer::CountDifferences(const ScanProgress &progress)
{
    const qint64 common = CommonLength();
    // The longer file's surplus counts in full without being read: lengths of 100 and 120 start
    // the count at 20.
    qint64 differences = LongerLength() - common;
    for (qint64 offset = 0; offset < common;) {
        const qint64 count = std::min(m_blockBytes, common - offset);
        if (!ReadBoth(offset, count))
            return {Status::Failed};
        differences += CountMismatches(m_documentBlock.constData(), m_otherBlock.constData(), count);
        offset += count;
        if (progress && !progress(offset, common))
            return {Status::Cancelled};
    }
    // Found is the status of a finished count, even when the number is 0.
    return {Status::Found, differences};
}

QBitArray FileComparer::Differences(qint64 position, qint64 count)
{
    QBitArray differs(qsizetype(std::max<qint64>(count, 0)));
    const qint64 offset = BytePosition(position).offset().value();
    QByteArray mine;
    QByteArray theirs;
    const qint64 inMine = std::clamp<qint64>(m_documentLength - offset, 0, count);
    const qint64 inTheirs = std::clamp<qint64>(m_otherLength - offset, 0, count);
    // On a failed read no bit is set, so the whole stretch shows as equal.
    if (!Read(m_document, offset, inMine, mine) || !Read(m_other, offset, inTheirs, theirs))
        return differs;
    for (qint64 i = 0; i < count; ++i) {
        const bool both = i < inMine && i < inTheirs;
        const bool either = i < inMine || i < inTheirs;
        // A byte that one file has differs, and a position past both ends does not.
        differs.setBit(qsizetype(i), both ? mine.at(qsizetype(i)) != theirs.at(qsizetype(i)) : either);
    }
    return differs;
}

qint64 FileComparer::CountChange(qint64 position, QByteArrayView before, QByteArrayView after)
{
    const qint64 offset = BytePosition(position).offset().value();
    const qint64 count = before.size();
    // Bytes past the other file's end are left out: they differ before the edit and after it, so
    // they do not change the count.
    const qint64 inTheirs = std::clamp<qint64>(m_otherLength - offset, 0, count);
    QByteArray theirs;
    if (!Read(m_other, offset, inTheirs, theirs))
        return 0;
    qint64 change = 0;
    for (qint64 i = 0; i < inTheirs; ++i) {
        const char other = theirs.at(qsizetype(i));
        // Where the other file has A, going from A to B adds 1, from B to A takes 1 away, and from
        // B to C changes nothing. after must be at least as long as before.
        change += (after[i] != other ? 1 : 0) - (before[i] != other ? 1 : 0);
    }
    return change;
}

bool FileComparer::ReadSides(qint64 position, qint64 count, QByteArray &mine, QByteArray &theirs)
{
    const qint64 offset = BytePosition(position).offset().value();
    const qint64 inMine = std::clamp<qint64>(m_documentLength - offset, 0, count);
    const qint64 inTheirs = std::clamp<qint64>(m_otherLength - offset, 0, count);
    if (!Read(m_document, offset, inMine, mine) || !Read(m_other, offset, inTheirs, theirs))
        return false;
    // Read enlarges a buffer but does not shrink it, so one reused from a longer block would still
    // carry old bytes at its end.
    mine.resize(qsizetype(inMine));
    theirs.resize(qsizetype(inTheirs));
    return true;
}

bool FileComparer::ReadBoth(qint64 offset, qint64 count)
{
    return Read(m_document, offset, count, m_documentBlock) && Read(m_other, offset, count, m_otherBlock);
}

bool FileComparer::Read(QFile &file, qint64 offset, qint64 count, QByteArray &into)
{
    // The buffer may stay larger than count, so callers go by count and not by its size.
    if (into.size() < count)
        into.resize(qsizetype(count));
    // Reached when the stretch lies wholly past a file's end; the seek is then left out.
    if (count <= 0)
        return true;
    // Fewer bytes than asked for counts as a failure, for instance when the file has become
    // shorter since Open.
    if (!file.seek(offset) || file.read(into.data(), count) != count) {
        m_errorString = file.errorString();
        return false;
    }
    return true;
}
