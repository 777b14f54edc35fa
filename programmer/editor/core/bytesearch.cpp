/*
 * Finds a byte pattern in memory, from the front or from the back. The forward search hands a
 * single byte to memchr and a longer pattern to a loop that tests sixteen starts at a time, or to
 * a plain loop where SSE2 is missing. The backward search repeats the forward one up to its limit.
 */
#include "editor/core/bytesearch.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

qint64 FirstPlain(const char *data, qint64 size, const char *pattern, qint64 length, qint64 from)
{
    for (qint64 i = from; i + length <= size; ++i) {
        if (data[i] == pattern[0] && std::memcmp(data + i, pattern, size_t(length)) == 0)
            return i;
    }
    return -1;
}

#if defined(__SSE2__)
// Candidates are the places where both the first and the last byte match;
// only those are compared in full.
qint64 FirstWide(const char *data, qint64 size, const char *pattern, qint64 length)
{
    const __m128i first = _mm_set1_epi8(pattern[0]);
    const __m128i last = _mm_set1_epi8(pattern[length - 1]);
    qint64 i = 0;
    // The second load ends at i + length + 14, so this bound keeps it inside data. With 40 bytes
    // and a pattern of 4, blocks start at 0 and 16, and FirstPlain tries the starts 32 to 36.
    for (; i + length - 1 + 16 <= size; i += 16) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i atLast = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + length - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(first, atFirst), _mm_cmpeq_epi8(last, atLast))));
        // Bit n stands for the start i + n, so taking the lowest bit first gives the earliest
        // match.
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(data + i + bit + 1, pattern + 1, size_t(length - 1)) == 0)
                return i + bit;
            mask &= mask - 1;
        }
    }
    return FirstPlain(data, size, pattern, length, i);
}
#endif

} // namespace

qint64 ByteSearch::First(QByteArrayView data, QByteArrayView pattern)
{
    const qint64 length = pattern.size();
    if (length == 0 || length > data.size())
        return -1;
    if (length == 1) {
        const void *found = std::memchr(data.data(), pattern[0], size_t(data.size()));
        return found ? static_cast<const char *>(found) - data.data() : -1;
    }
#if defined(__SSE2__)
    return FirstWide(data.data(), data.size(), pattern.data(), length);
#else
    return FirstPlain(data.data(), data.size(), pattern.data(), length, 0);
#endif
}

qint64 ByteSearch::Last(QByteArrayView data, QByteArrayView pattern, qint64 lastStart)
{
    if (lastStart < 0)
        return -1;
    // The window ends where a match at lastStart would end. Going on one byte after each match
    // keeps overlapping ones: "aa" in "aaaa" with lastStart 1 finds 0, then 1.
    const QByteArrayView window = data.first(std::min(data.size(), lastStart + pattern.size()));
    qint64 last = -1;
    for (qint64 from = 0;;) {
        const qint64 found = First(window.sliced(from), pattern);
        if (found < 0)
            return last;
        last = from + found;
        from = last + 1;
    }
}
