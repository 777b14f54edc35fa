/*
 * Turns bytes into the text of a typed value, and typed text back into bytes. TypeTable ties each
 * type to its key, name, width and signedness, and the lookups read from it. Decode gathers the
 * bytes into one 64-bit number in the chosen order and interprets that by type, except for UTF-8,
 * which is decoded from the bytes themselves. Encode picks a helper by type, which checks the text
 * first and gives either the bytes or the reason for refusing it.
 */
#include "editor/core/bytevalues.h"

#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Type = ByteValues::Type;
using Order = ByteValues::Order;

// One row of TypeTable. FromKey matches the key, so text stored under a key is no longer
// recognised once that key changes. The name is only marked for translation and goes through tr()
// where it is used.
struct TypeEntry
{
    Type type;
    const char *key;
    const char *name;
    int width;
    bool isSigned;
};

// clang-format off
constexpr TypeEntry TypeTable[] = {
    {Type::UInt8,   "u8",     QT_TRANSLATE_NOOP("ByteValues", "8-bit unsigned"),  1, false},
    {Type::Int8,    "s8",     QT_TRANSLATE_NOOP("ByteValues", "8-bit signed"),    1, true},
    {Type::UInt16,  "u16",    QT_TRANSLATE_NOOP("ByteValues", "16-bit unsigned"), 2, false},
    {Type::Int16,   "s16",    QT_TRANSLATE_NOOP("ByteValues", "16-bit signed"),   2, true},
    {Type::UInt32,  "u32",    QT_TRANSLATE_NOOP("ByteValues", "32-bit unsigned"), 4, false},
    {Type::Int32,   "s32",    QT_TRANSLATE_NOOP("ByteValues", "32-bit signed"),   4, true},
    {Type::UInt64,  "u64",    QT_TRANSLATE_NOOP("ByteValues", "64-bit unsigned"), 8, false},
    {Type::Int64,   "s64",    QT_TRANSLATE_NOOP("ByteValues", "64-bit signed"),   8, true},
    {Type::Bcd16,   "bcd16",  QT_TRANSLATE_NOOP("ByteValues", "2-byte BCD"),      2, false},
    {Type::Bcd32,   "bcd32",  QT_TRANSLATE_NOOP("ByteValues", "4-byte BCD"),      4, false},
    {Type::Float32, "f32",    QT_TRANSLATE_NOOP("ByteValues", "32-bit float"),    4, true},
    {Type::Float64, "f64",    QT_TRANSLATE_NOOP("ByteValues", "64-bit float"),    8, true},
    {Type::Binary8, "bin8",   QT_TRANSLATE_NOOP("ByteValues", "Binary"),          1, false},
    {Type::Latin1,  "latin1", QT_TRANSLATE_NOOP("ByteValues", "Latin-1"),         1, false},
    {Type::Utf8,    "utf8",   QT_TRANSLATE_NOOP("ByteValues", "UTF-8"),           1, false},
};
// clang-format on

const TypeEntry &EntryOf(Type type)
{
    // A type without a row gets the first one, so callers can use the reference unchecked.
    for (const TypeEntry &entry : TypeTable) {
        if (entry.type == type)
            return entry;
    }
    return TypeTable[0];
}

// Gathers the number from its most significant byte down: the bytes 34 12 give 1234h in
// little-endian order and 3412h in big-endian. The caller makes sure that width bytes are there.
quint64 Load(QByteArrayView bytes, int width, Order order)
{
    quint64 value = 0;
    for (int i = 0; i < width; ++i) {
        const int from = order == Order::Little ? width - 1 - i : i;
        value = value << 8 | quint8(bytes[from]);
    }
    return value;
}

// The reverse of Load. Bits above the width are dropped, which lets Integer hand over a negative
// number as a 64-bit pattern.
QByteArray Store(quint64 value, int width, Order order)
{
    QByteArray bytes(width, '\0');
    for (int i = 0; i < width; ++i)
        bytes[order == Order::Little ? i : width - 1 - i] = char(value >> (8 * i));
    return bytes;
}

qint64 SignExtend(quint64 value, int width)
{
    if (width == 8)
        return qint64(value);
    // Flipping the sign bit and then subtracting it spreads the sign upwards. In one byte, FFh
    // becomes 7Fh, and 7Fh - 80h is -1; 7Fh becomes FFh and comes back as 127. Bits above the
    // width must be 0, as Load leaves them.
    const quint64 sign = quint64(1) << (8 * width - 1);
    return qint64((value ^ sign) - sign);
}

// A BCD value holds two decimal digits a byte, the most significant digit
// in the high nibble of the most significant byte.
std::optional<quint64> FromBcd(quint64 packed, int width)
{
    quint64 value = 0;
    // From the highest digit down, 1234h gives 1234, while 12A4h stops at the A and gives nothing.
    for (int nibble = 2 * width - 1; nibble >= 0; --nibble) {
        const quint64 digit = (packed >> (4 * nibble)) & 0xF;
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Moves decimal digits from the right into nibbles from the bottom, so 1234 becomes 1234h. Digits
// beyond 2 * width would be lost, which is why Bcd checks the range first.
quint64 ToBcd(quint64 value, int width)
{
    quint64 packed = 0;
    for (int nibble = 0; nibble < 2 * width; ++nibble, value /= 10)
        packed |= (value % 10) << (4 * nibble);
    return packed;
}

QString DecodeUtf8(QByteArrayView bytes)
{
    // The first byte alone tells the length: C3h starts two bytes, while 80h to BFh can only
    // continue a character. Whether the bytes after it fit is left to the decoder.
    const quint8 first = quint8(bytes[0]);
    const int length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (length == 0)
        return ByteValues::tr("(not a first byte)");
    if (bytes.size() < length)
        return ByteValues::PastEnd();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes.first(length));
    if (decoder.hasError() || text.contains(QChar::ReplacementCharacter) || text.isEmpty())
        return ByteValues::tr("(invalid)");
    return text;
}

QString Printable(QChar character)
{
    return character.isPrint() ? QString(character) : QStringLiteral("U+") + QStringLiteral("%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// A whole number as the program takes numbers everywhere: decimal, or hex
// written 0x1F0 or 1F0h, with a minus sign in front where it is negative.
struct WholeNumber
{
    bool ok = false;
    bool negative = false;
    bool hex = false;
    quint64 magnitude = 0;
};

// Takes off blanks, one sign and one hex mark in turn, so 0x1F0 and 1F0h both give 496. ok stays
// false when anything but digits is left, or when the number does not fit 64 bits.
WholeNumber ReadWhole(QStringView text)
{
    WholeNumber number;
    text = text.trimmed();
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        number.negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        number.hex = true;
        text = text.sliced(2);
    } else if (text.endsWith(u'h', Qt::CaseInsensitive)) {
        number.hex = true;
        text.chop(1);
    }
    // Only digits: no second sign, no blank, no second prefix.
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [&](QChar c) {
        return number.hex ? c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') : c.isDigit();
    });
    if (digitsOnly)
        number.magnitude = text.toULongLong(&number.ok, number.hex ? 16 : 10);
    return number;
}

QString OutOfRange(const TypeEntry &entry, const QString &low, const QString &high, quint64 hexMax)
{
    const QString hex = QString::number(hexMax, 16).toUpper();
    return ByteValues::tr("A %1 value is a decimal number from %2 to %3, or a hex number from 0 to %4h "
                          "(written 0x%4 or %4h).")
        .arg(ByteValues::tr(entry.name), low, high, hex);
}

// A hex number gives the bytes' pattern: for a signed type, FFFFh is -1 in
// 16 bits, as the inspector's hex-minded user reads it off the pane.
ByteValues::Encoded Integer(const TypeEntry &entry, Order order, const QString &text)
{
    const int bits = 8 * entry.width;
    // Shifting a 64-bit number by 64 is undefined, so the widest types get their mask directly.
    const quint64 patternMax = bits == 64 ? std::numeric_limits<quint64>::max() : (quint64(1) << bits) - 1;
    const WholeNumber number = ReadWhole(text);
    if (!entry.isSigned) {
        const bool fits = number.ok && number.magnitude <= patternMax && (!number.negative || number.magnitude == 0);
        if (!fits)
            return {{}, OutOfRange(entry, QStringLiteral("0"), QString::number(patternMax), patternMax)};
        return {Store(number.magnitude, entry.width, order), {}};
    }
    const quint64 max = patternMax >> 1;
    // In 16 bits max is 32767: with a minus sign the magnitude may reach 32768, without one a
    // decimal number may reach 32767 and a hex number FFFFh.
    const bool fits = number.ok && (number.negative ? number.magnitude <= max + 1
                                              : number.magnitude <= (number.hex ? patternMax : max));
    // Negating max before taking 1 away reaches the lowest 64-bit number without overflow.
    if (!fits)
        return {{}, OutOfRange(entry, QString::number(-qint64(max) - 1), QString::number(max), patternMax)};
    // Unsigned subtraction wraps to two's complement: 2 with a minus sign becomes
    // FFFFFFFFFFFFFFFEh, of which Store keeps FFFEh in 16 bits.
    const quint64 pattern = number.negative ? quint64(0) - number.magnitude : number.magnitude;
    return {Store(pattern, entry.width, order), {}};
}

ByteValues::Encoded Bcd(const TypeEntry &entry, Order order, const QString &text)
{
    bool ok = false;
    // A minus sign leaves ok false, so even -0 is refused.
    const quint64 value = text.startsWith(u'-') ? 0 : text.toULongLong(&ok, 10);
    const quint64 max = entry.width == 2 ? 9999 : 99999999;
    if (!ok || value > max)
        return {{}, ByteValues::tr("A %1 value is a decimal number from 0 to %2.").arg(ByteValues::tr(entry.name)).arg(max)};
    return {Store(ToBcd(value, entry.width), entry.width, order), {}};
}

ByteValues::Encoded Float(const TypeEntry &entry, Order order, const QString &text)
{
    bool ok = false;
    // The C locale keeps the point as the decimal mark whatever the user's settings are.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return {{}, ByteValues::tr("\"%1\" is not a number.").arg(text)};
    if (entry.width == 8)
        return {Store(std::bit_cast<quint64>(value), 8, order), {}};
    // A finite double beyond the largest float would become infinity.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max()))
        return {{}, ByteValues::tr("%1 is too large for a 32-bit float.").arg(text)};
    return {Store(std::bit_cast<quint32>(float(value)), 4, order), {}};
}

ByteValues::Encoded Binary(const QString &text)
{
    const QString digits = text.trimmed();
    // Eight digits at most, so the value fits the byte. Fewer digits fill it from the right: 101
    // gives 05h.
    bool ok = !digits.isEmpty() && digits.size() <= 8;
    const uint value = ok ? digits.toUInt(&ok, 2) : 0;
    if (!ok)
        return {{}, ByteValues::tr("A byte in binary is one to eight digits 0 and 1.")};
    return {QByteArray(1, char(value)), {}};
}

ByteValues::Encoded Text(Type type, const QString &text)
{
    // Counted in code points, since a character beyond U+FFFF takes two QChars. The text is not
    // trimmed, so a single blank counts as a character.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 1)
        return {{}, ByteValues::tr("Type exactly one character.")};
    if (type == Type::Utf8)
        return {text.toUtf8(), {}};
    // Latin-1 bytes equal the first 256 code points: U+00E9 is E9h here but C3h A9h in UTF-8.
    if (characters.first() > 0xFF)
        return {{}, ByteValues::tr("\"%1\" is not a Latin-1 character.").arg(text)};
    return {QByteArray(1, char(characters.first())), {}};
}

} // namespace

const QList<ByteValues::Type> &ByteValues::Types()
{
    static const QList<Type> types = [] {
        QList<Type> all;
        for (const TypeEntry &entry : TypeTable)
            all.append(entry.type);
        return all;
    }();
    return types;
}

QString ByteValues::Name(Type type)
{
    return tr(EntryOf(type).name);
}

QString ByteValues::Key(Type type)
{
    return QLatin1String(EntryOf(type).key);
}

std::optional<ByteValues::Type> ByteValues::FromKey(const QString &key)
{
    // The match is exact, case included, and an unknown key gives nothing rather than a default
    // type.
    for (const TypeEntry &entry : TypeTable) {
        if (key == QLatin1String(entry.key))
            return entry.type;
    }
    return std::nullopt;
}

bool ByteValues::HasOrder(Type type)
{
    return EntryOf(type).width > 1;
}

int ByteValues::Width(Type type)
{
    return EntryOf(type).width;
}

QString ByteValues::Decode(Type type, Order order, QByteArrayView bytes)
{
    const TypeEntry &entry = EntryOf(type);
    // This has to come before Load, which reads width bytes without checking. For UTF-8 it only
    // makes sure of the first byte; DecodeUtf8 checks for the rest.
    if (bytes.size() < entry.width)
        return PastEnd();
    const quint64 raw = Load(bytes, entry.width, order);
    switch (type) {
    case Type::Bcd16:
    case Type::Bcd32: {
        const std::optional<quint64> value = FromBcd(raw, entry.width);
        return value ? QString::number(*value) : tr("(not BCD)");
    }
    // Nine digits tell any two finite 32-bit floats apart, and 17 do the same for 64-bit ones.
    case Type::Float32: return QString::number(double(std::bit_cast<float>(quint32(raw))), 'g', 9);
    case Type::Float64: return QString::number(std::bit_cast<double>(raw), 'g', 17);
    case Type::Binary8: return QStringLiteral("%1").arg(raw, 8, 2, QLatin1Char('0'));
    case Type::Latin1: return Printable(QChar(char16_t(raw)));
    case Type::Utf8: return DecodeUtf8(bytes);
    default: return entry.isSigned ? QString::number(SignExtend(raw, entry.width)) : QString::number(raw);
    }
}

ByteValues::Encoded ByteValues::Encode(Type type, Order order, const QString &text)
{
    const TypeEntry &entry = EntryOf(type);
    switch (type) {
    case Type::Bcd16:
    // Bcd looks for a minus sign at the very start, so blanks have to go first.
    case Type::Bcd32: return Bcd(entry, order, text.trimmed());
    case Type::Float32:
    case Type::Float64: return Float(entry, order, text);
    case Type::Binary8: return Binary(text);
    case Type::Latin1:
    case Type::Utf8: return Text(type, text);
    default: return Integer(entry, order, text.trimmed());
    }
}
