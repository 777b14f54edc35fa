#include "firmwareimage.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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

std::optional<QByteArray> FirmwareImage::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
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
// character of the text never does.
bool FirmwareImage::scanBytes(QByteArrayView text, qint64 start)
{
    const char *data = text.data();
    const qint64 last = text.size() - 1;
    m_bytes.reserve(static_cast<qsizetype>((text.size() - start) / 4 + 1));
    qint64 p = start;
    while (p < last) {
        const void *zero = std::memchr(data + p, '0', static_cast<size_t>(last - p));
        if (!zero)
            break;
        p = static_cast<const char *>(zero) - data;
        if (data[p + 1] != 'x') {
            ++p;
            continue;
        }
        const qint64 digits = std::min<qint64>(2, text.size() - (p + 2));
        const auto value = convertDigits(text.sliced(p + 2, digits), 16);
        if (!value) {
            fail(Status::BadByte, text, p);
            return false;
        }
        m_bytes.append(static_cast<char>(*value));
        p += 4;
    }
    return true;
}

void FirmwareImage::fail(Status status, QByteArrayView text, qint64 position)
{
    m_status = status;
    m_declaredCount = 0;
    m_bytes.clear();
    m_errorLine = 1 + std::count(text.begin(), text.begin() + position, '\n');
}

qint64 FirmwareImage::blockCount() const
{
    return m_declaredCount > 0 ? m_declaredCount / BlockDataLength : 0;
}
