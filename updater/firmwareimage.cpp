#include "updater/firmwareimage.h"

#include <QFile>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::array<qint8, 256> HexValue = [] {
    std::array<qint8, 256> table {};
    table.fill(-1);
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<size_t>(c)] = static_cast<qint8>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) {
        table[static_cast<size_t>(c)] = static_cast<qint8>(c - 'a' + 10);
        table[static_cast<size_t>(c - 'a' + 'A')] = static_cast<qint8>(c - 'a' + 10);
    }
    return table;
}();

int hexDigit(char c)
{
    return HexValue[static_cast<quint8>(c)];
}

// The value of "0x" and two digits, negative when either is no hexadecimal digit.
int tokenValue(char high, char low)
{
    const int h = hexDigit(high);
    const int l = hexDigit(low);
    return (h | l) < 0 ? -1 : h * 16 + l;
}

// A token at p that the end of the text cuts short: "0x" and one digit still converts.
int cutTokenValue(QByteArrayView text, qint64 p)
{
    return p + 2 < text.size() ? hexDigit(text[p + 2]) : -1;
}

// Calls take(q) for every position q >= from holding an 'x', in order, until
// take() says stop. A firmware dump has an 'x' every few characters, so the
// text is searched sixteen (SSE2) or eight characters at a time.
template<typename Take>
bool forEachX(QByteArrayView text, qint64 from, Take take)
{
    const char *data = text.data();
    const qint64 length = text.size();
    qint64 q = from;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i xs = _mm_set1_epi8('x');
    for (; q + 16 <= length; q += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + q));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, xs)));
        for (; found != 0; found &= found - 1) {
            if (!take(q + std::countr_zero(found)))
                return false;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Xs = 0x7878787878787878ULL;
        constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
        for (; q + 8 <= length; q += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + q, sizeof word);
            const std::uint64_t diff = word ^ Xs;
            // High bit of each byte that was 'x', without carries between bytes.
            std::uint64_t found = ~(((diff & Low7) + Low7) | diff | Low7);
            for (; found != 0; found &= found - 1) {
                if (!take(q + std::countr_zero(found) / 8))
                    return false;
            }
        }
    }
    for (; q < length; ++q) {
        if (data[q] == 'x' && !take(q))
            return false;
    }
    return true;
}

// Digits in the given base up to the end of the text; nothing when a character
// is no digit or there is none at all.
std::optional<qint64> convertDigits(QByteArrayView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

// The hexadecimal prefixes the count field accepts; a leading zero alone means nothing.
qsizetype hexPrefixLength(QByteArrayView field)
{
    if (field.startsWith("0x") || field.startsWith("0X"))
        return 2;
    if (field.startsWith('$') || field.startsWith('x') || field.startsWith('X'))
        return 1;
    return 0;
}

} // namespace

// The file is parsed where the system maps it, as one run of bytes: copying a
// large file into fresh memory first would cost more than the parse. Linux
// maps all pages at once instead of taking a fault for each.
std::optional<FirmwareImage> FirmwareImage::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 length = file.size();
#if defined(Q_OS_LINUX)
    void *mapped = length > 0 ? ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                       file.handle(), 0)
                              : MAP_FAILED;
    if (mapped != MAP_FAILED) {
        FirmwareImage image = parse(QByteArrayView(static_cast<const char *>(mapped), length));
        ::munmap(mapped, static_cast<size_t>(length));
        return image;
    }
#else
    if (uchar *mapped = length > 0 ? file.map(0, length) : nullptr) {
        FirmwareImage image = parse(QByteArrayView(reinterpret_cast<const char *>(mapped), length));
        file.unmap(mapped);
        return image;
    }
#endif
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parse(text);
}

std::optional<qint32> FirmwareImage::convertCount(QByteArrayView field)
{
    while (field.startsWith(' '))
        field = field.sliced(1);
    bool negative = false;
    if (field.startsWith('+') || field.startsWith('-')) {
        negative = field.front() == '-';
        field = field.sliced(1);
    }
    const qsizetype prefix = hexPrefixLength(field);
    const auto value = convertDigits(field.sliced(prefix), prefix > 0 ? 16 : 10);
    // Six characters hold at most 0xFFFF, $FFFFF or 999999: no overflow.
    if (!value)
        return std::nullopt;
    return static_cast<qint32>(negative ? -*value : *value);
}

FirmwareImage FirmwareImage::parse(QByteArrayView text)
{
    FirmwareImage image;
    const qsizetype markerAt = text.indexOf(Marker);
    if (markerAt < 0) {
        image.fail(Status::NoMarker, text, 0);
        return image;
    }
    const qint64 countAt = markerAt + Marker.size();
    const qint64 byteAreaAt = countAt + CountFieldLength;
    if (byteAreaAt >= text.size()) {
        image.fail(Status::NoByteArea, text, std::min<qint64>(countAt, text.size()));
        return image;
    }
    const auto count = convertCount(text.sliced(countAt, CountFieldLength));
    if (!count) {
        image.fail(Status::BadCount, text, countAt);
        return image;
    }
    image.m_declaredCount = *count;
    image.scanBytes(text, byteAreaAt);
    return image;
}

// Every "0x" from start on opens a token of up to four characters; the last
// character of the text never does, and no token starts inside the one before.
bool FirmwareImage::scanBytes(QByteArrayView text, qint64 start)
{
    const char *data = text.data();
    const qint64 length = text.size();
    const qint64 kept = std::min<qint64>(std::max<qint32>(m_declaredCount, 0), (length - start) / 4 + 2);
    m_bytes.resize(static_cast<qsizetype>(kept));
    char *out = m_bytes.data();
    qint64 next = start;
    qint64 failedAt = 0;
    // Counted in a local: a store through out could otherwise change a member.
    qint64 tokens = 0;
    const auto take = [&](qint64 xAt) {
        const qint64 p = xAt - 1;
        if (p < next || data[p] != '0')
            return true;
        const int value = p + 3 < length ? tokenValue(data[p + 2], data[p + 3]) : cutTokenValue(text, p);
        if (value < 0) {
            failedAt = p;
            return false;
        }
        if (tokens < kept)
            out[tokens] = static_cast<char>(value);
        ++tokens;
        next = p + 4;
        return true;
    };
    if (!forEachX(text, start + 1, take)) {
        fail(Status::BadByte, text, failedAt);
        return false;
    }
    m_tokenCount = tokens;
    m_bytes.resize(static_cast<qsizetype>(std::min(tokens, kept)));
    return true;
}

void FirmwareImage::fail(Status status, QByteArrayView text, qint64 position)
{
    m_status = status;
    m_declaredCount = 0;
    m_bytes.clear();
    m_tokenCount = 0;
    m_errorLine = 1 + std::count(text.begin(), text.begin() + position, '\n');
}

qint64 FirmwareImage::blockCount() const
{
    return m_declaredCount > 0 ? m_declaredCount / BlockDataLength : 0;
}
