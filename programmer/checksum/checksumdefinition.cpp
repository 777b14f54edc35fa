/*
 * Describes a checksum as plain data, a kind plus the CRC parameters, and computes it over bytes.
 * A definition comes from a name or from JSON and can be turned back into either; JSON with full
 * CRC parameters passes through Problem() before it is accepted. ChecksumCalculator takes a
 * definition, gathers bytes through any number of Add calls and gives the result from Value; the
 * CRC register itself is run by Crc. The calculator does not check its definition, so one built by
 * hand should go through Problem() first.
 */
#include "checksum/checksumdefinition.h"

#include <QJsonValue>

namespace {

using Kind = ChecksumDefinition::Kind;

struct KindName
{
    Kind kind;
    const char *name;
};

// Used in both directions and written to JSON, so renaming an entry makes saved definitions with
// the old name unreadable. "crc" also stands for a CRC that matches no preset.
constexpr KindName KindNames[] = {
    {Kind::Sum8, "sum8"}, {Kind::ByteSum16, "sum16"}, {Kind::Sum16Le, "sum16le"}, {Kind::Sum16Be, "sum16be"},
    {Kind::TwosComplement8, "twos8"}, {Kind::Xor8, "xor8"}, {Kind::Crc, "crc"},
};

ChecksumDefinition OfKind(Kind kind)
{
    ChecksumDefinition definition;
    definition.kind = kind;
    return definition;
}

// One flag sets both the input and the output reflection, as every preset has them equal. A CRC
// where they differ has to come from elsewhere, such as JSON.
constexpr ChecksumDefinition CrcOf(int width, quint32 polynomial, quint32 initial, bool reflect, quint32 finalXor)
{
    return {Kind::Crc, width, polynomial, initial, reflect, reflect, finalXor};
}

// Width 32 is handled apart because shifting a 32-bit value by 32 is undefined. Width 8 gives
// 0xFF.
quint32 Mask(int width)
{
    return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
}

// Mirrors the low width bits: 0x06 at width 8 becomes 0x60. Higher bits are dropped.
quint32 ReflectBits(quint32 value, int width)
{
    quint32 reflected = 0;
    for (int bit = 0; bit < width; ++bit)
        reflected |= ((value >> bit) & 1) << (width - 1 - bit);
    return reflected;
}

// Accepts hex text with or without "0x". A JSON number has no string value, so it fails like a
// missing field. Parsing into 64 bits lets values above 0xFFFFFFFF be seen and refused.
std::optional<quint32> HexValue(const QJsonValue &value)
{
    QString text = value.toString();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const quint64 number = text.toULongLong(&ok, 16);
    if (!ok || number > 0xFFFFFFFFu)
        return std::nullopt;
    return quint32(number);
}

} // namespace

// The last number of each row is the CRC of the ASCII text "123456789", the usual check value.
// Named() picks CRC-32 by its position, index 7, so a row added before it means changing that
// index.
const QList<ChecksumDefinition::Preset> &ChecksumDefinition::Presets()
{
    static const QList<Preset> presets{
        {"crc-8/smbus", CrcOf(8, 0x07, 0x00, false, 0x00), 0xF4},
        {"crc-8/maxim-dow", CrcOf(8, 0x31, 0x00, true, 0x00), 0xA1},
        {"crc-16/ccitt-false", CrcOf(16, 0x1021, 0xFFFF, false, 0x0000), 0x29B1},
        {"crc-16/arc", CrcOf(16, 0x8005, 0x0000, true, 0x0000), 0xBB3D},
        {"crc-16/modbus", CrcOf(16, 0x8005, 0xFFFF, true, 0x0000), 0x4B37},
        {"crc-16/xmodem", CrcOf(16, 0x1021, 0x0000, false, 0x0000), 0x31C3},
        {"crc-16/kermit", CrcOf(16, 0x1021, 0x0000, true, 0x0000), 0x2189},
        {"crc-32/iso-hdlc", CrcOf(32, 0x04C11DB7, 0xFFFFFFFF, true, 0xFFFFFFFF), 0xCBF43926},
        {"crc-32/bzip2", CrcOf(32, 0x04C11DB7, 0xFFFFFFFF, false, 0xFFFFFFFF), 0xFC891918},
        {"crc-32/iscsi", CrcOf(32, 0x1EDC6F41, 0xFFFFFFFF, true, 0xFFFFFFFF), 0xE3069283},
    };
    return presets;
}

std::optional<ChecksumDefinition> ChecksumDefinition::Named(const QString &name)
{
    // Case and surrounding spaces do not matter.
    const QString wanted = name.trimmed().toLower();
    for (const Preset &preset : Presets()) {
        if (wanted == QLatin1String(preset.name))
            return preset.definition;
    }
    // The catalogue's own aliases for the two most asked for.
    if (wanted == QLatin1String("crc-32") || wanted == QLatin1String("crc32"))
        return Presets().at(7).definition;
    // The bare name "crc" also matches here and gives a definition with the default CRC fields.
    for (const KindName &entry : KindNames) {
        if (wanted == QLatin1String(entry.name))
            return OfKind(entry.kind);
    }
    return std::nullopt;
}

QString ChecksumDefinition::Name() const
{
    // A CRC gets a preset's name only if every parameter agrees; otherwise the table below gives
    // plain "crc".
    if (kind == Kind::Crc) {
        for (const Preset &preset : Presets()) {
            if (preset.definition == *this)
                return QLatin1String(preset.name);
        }
    }
    for (const KindName &entry : KindNames) {
        if (entry.kind == kind)
            return QLatin1String(entry.name);
    }
    return QString();
}

// The names to offer, simple kinds first. The aliases "crc-32" and "crc32" are understood by
// Named() but not listed.
QStringList ChecksumDefinition::Names()
{
    QStringList names;
    for (const KindName &entry : KindNames)
        names.append(QLatin1String(entry.name));
    for (const Preset &preset : Presets())
        names.append(QLatin1String(preset.name));
    return names;
}

// Returns an empty string for a usable definition. The other kinds ignore the CRC fields, so these
// are not checked for them. The width must be checked first, because Mask() relies on it to shift
// by a valid amount. At width 8, a polynomial of 0x107 is refused as it exceeds 0xFF.
QString ChecksumDefinition::Problem() const
{
    if (kind != Kind::Crc)
        return QString();
    if (width < 1 || width > 32)
        return tr("The CRC width must be from 1 to 32 bits.");
    if (polynomial > Mask(width) || initial > Mask(width) || finalXor > Mask(width))
        return tr("The polynomial, the initial value and the final XOR must fit in %n bit(s).", nullptr, width);
    if ((polynomial & 1) == 0)
        return tr("A CRC polynomial must have its lowest bit set.");
    return QString();
}

int ChecksumDefinition::ResultBytes() const
{
    switch (kind) {
    case Kind::Sum16Le:
    case Kind::Sum16Be:
    case Kind::ByteSum16: return 2;
    // Rounds up to whole bytes, so a 12-bit CRC takes two.
    case Kind::Crc: return (width + 7) / 8;
    default: return 1;
    }
}

// For a two-byte result, 0x29B1 becomes B1 29 in little-endian order and 29 B1 otherwise.
QByteArray ChecksumDefinition::ResultInOrder(quint32 value, bool littleEndian) const
{
    const int count = ResultBytes();
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[littleEndian ? i : count - 1 - i] = char(value >> (8 * i));
    return bytes;
}

QString ChecksumDefinition::Format(quint32 value) const
{
    // Two digits per result byte, padded with zeros: 0x1F prints as "1F" for a one-byte sum and
    // "001F" for a two-byte one.
    return QStringLiteral("%1").arg(value, ResultBytes() * 2, 16, QLatin1Char('0')).toUpper();
}

QJsonObject ChecksumDefinition::ToJson() const
{
    QJsonObject object{{QStringLiteral("algorithm"), Name()}};
    if (kind != Kind::Crc)
        return object;
    // Replaces a preset's name with "crc" and writes all parameters out, so the JSON does not
    // depend on the preset table.
    object.insert(QStringLiteral("algorithm"), QStringLiteral("crc"));
    const auto hex = [](quint32 value) { return QStringLiteral("0x") + QString::number(value, 16).toUpper(); };
    object.insert(QStringLiteral("width"), width);
    object.insert(QStringLiteral("poly"), hex(polynomial));
    object.insert(QStringLiteral("init"), hex(initial));
    object.insert(QStringLiteral("refin"), reflectIn);
    object.insert(QStringLiteral("refout"), reflectOut);
    object.insert(QStringLiteral("xorout"), hex(finalXor));
    return object;
}

// Any algorithm other than "crc" is looked up by name, so a preset name such as "crc-16/modbus"
// works too. For "crc" all six parameters must be present with the right type; none falls back to
// a default.
std::optional<ChecksumDefinition> ChecksumDefinition::FromJson(const QJsonObject &object)
{
    const QString algorithm = object.value(QStringLiteral("algorithm")).toString();
    if (algorithm != QLatin1String("crc")) {
        return Named(algorithm);
    }
    const auto poly = HexValue(object.value(QStringLiteral("poly")));
    const auto init = HexValue(object.value(QStringLiteral("init")));
    const auto xorout = HexValue(object.value(QStringLiteral("xorout")));
    const QJsonValue refin = object.value(QStringLiteral("refin"));
    const QJsonValue refout = object.value(QStringLiteral("refout"));
    if (!poly || !init || !xorout || !refin.isBool() || !refout.isBool() || !object.value(QStringLiteral("width")).isDouble())
        return std::nullopt;
    // toInt() gives 0 for a width that is not whole, such as 8.5, and Problem() then refuses it.
    ChecksumDefinition definition{Kind::Crc, object.value(QStringLiteral("width")).toInt(), *poly, *init,
                                  refin.toBool(), refout.toBool(), *xorout};
    if (!definition.Problem().isEmpty())
        return std::nullopt;
    return definition;
}

ChecksumCalculator::ChecksumCalculator(const ChecksumDefinition &definition)
    : m_definition(definition)
{
    // m_crc stays empty for the simple kinds; Add and Value use it only for a CRC.
    if (definition.kind != Kind::Crc)
        return;
    // The register runs in the input's bit order; the output's own order and
    // the final XOR are applied once, at the end.
    m_crc.emplace(Crc::Model{definition.width, definition.polynomial, definition.initial, definition.reflectIn, 0});
    m_state = m_crc->Begin();
}

// Data may arrive in pieces of any size, with the same result as in one piece.
void ChecksumCalculator::Add(QByteArrayView bytes)
{
    switch (m_definition.kind) {
    case Kind::Crc: m_state = m_crc->Add(m_state, bytes); return;
    case Kind::Xor8:
        for (const char byte : bytes)
            m_sum ^= quint8(byte);
        return;
    case Kind::Sum16Le:
    case Kind::Sum16Be: {
        // Every other byte goes into the high half of a 16-bit word. Bytes 12 34 add 0x3412 for
        // Sum16Le and 0x1234 for Sum16Be. m_oddByte outlives the call, so a word may be split
        // between two pieces; a lone last byte counts as if a zero followed it.
        const int firstShift = m_definition.kind == Kind::Sum16Le ? 0 : 8;
        for (const char byte : bytes) {
            m_sum += quint64(quint8(byte)) << (m_oddByte ? 8 - firstShift : firstShift);
            m_oddByte = !m_oddByte;
        }
        return;
    }
    default:
        // Sum8, ByteSum16 and TwosComplement8 share this plain sum and differ only in Value.
        // Without the cast, bytes from 0x80 up would count as negative where char is signed.
        for (const char byte : bytes)
            m_sum += quint8(byte);
        return;
    }
}

// Changes nothing in the calculator, so more bytes can be added afterwards.
quint32 ChecksumCalculator::Value() const
{
    switch (m_definition.kind) {
    case Kind::Crc: {
        quint32 value = m_crc->Value(m_state);
        // The register's value is already in the input's bit order, so it is mirrored only when
        // the output's order differs.
        if (m_definition.reflectOut != m_definition.reflectIn)
            value = ReflectBits(value, m_definition.width);
        return (value ^ m_definition.finalXor) & Mask(m_definition.width);
    }
    case Kind::Sum16Le:
    case Kind::Sum16Be:
    case Kind::ByteSum16: return quint32(m_sum & 0xFFFF);
    // The byte that brings the 8-bit sum to zero: a sum of 0x1F0 gives 0x10, as 0xF0 + 0x10 =
    // 0x100. The outer mask turns 0x100 into 0 when the sum's low byte is already zero.
    case Kind::TwosComplement8: return quint32((0x100 - (m_sum & 0xFF)) & 0xFF);
    default: return quint32(m_sum & 0xFF);
    }
}

quint32 ChecksumCalculator::Of(const ChecksumDefinition &definition, QByteArrayView bytes)
{
    ChecksumCalculator calculator(definition);
    calculator.Add(bytes);
    return calculator.Value();
}
