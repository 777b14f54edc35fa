/*
 * Turns byte values into the hex and character texts of cells and reads hex text back into a byte.
 * ByteToHex and ByteToChar work on decimal strings; HexOf and CharOf run them once for each value
 * from 0 to 255 and then hand out references to the finished strings. The conversions from strings
 * test for the text "-1" before they parse a number.
 */
#include "editor/ui/celltext.h"

#include <array>

namespace {
constexpr int FirstShownCharacter = 33;
// Latin-1 gives the codes 127 to 159 to control characters, which have no
// glyph; they show as "." like the control codes below 33.
constexpr int FirstControlAbove = 127;
constexpr int LastControlAbove = 159;

bool isBeyondData(const QString &text)
{
    return text == QLatin1String(CellText::BeyondData);
}
} // namespace

QString CellText::ByteToHex(const QString &decimal)
{
    if (isBeyondData(decimal))
        return QStringLiteral("0");
    // 10 becomes "A" and is padded to "0A"; 200 becomes "C8" and stays.
    const QString hex = QString::number(decimal.toInt(), 16).toUpper();
    return hex.size() < 2 ? QLatin1Char('0') + hex : hex;
}

QString CellText::ByteToChar(const QString &decimal)
{
    if (isBeyondData(decimal))
        return QString();
    const int value = decimal.toInt();
    if (value < FirstShownCharacter || (value >= FirstControlAbove && value <= LastControlAbove))
        return QStringLiteral(".");
    return QString(QChar(char16_t(value)));
}

quint8 CellText::HexToByte(const QString &hex)
{
    if (isBeyondData(hex))
        return 0;
    // Text that is not a hex number gives 0, and of a larger number only the low eight bits stay:
    // "1FF" gives 255.
    return quint8(hex.trimmed().toUInt(nullptr, 16));
}

const QString &CellText::HexOf(quint8 value)
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> table;
        for (int i = 0; i < 256; ++i)
            table[std::size_t(i)] = ByteToHex(QString::number(i));
        return table;
    }();
    return texts[value];
}

const QString &CellText::CharOf(quint8 value)
{
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> table;
        for (int i = 0; i < 256; ++i)
            table[std::size_t(i)] = ByteToChar(QString::number(i));
        return table;
    }();
    return texts[value];
}

quint8 CellText::DigitValue(QChar ch)
{
    const char16_t code = ch.unicode();
    if (code >= u'0' && code <= u'9')
        return quint8(code - u'0');
    if (code >= u'A' && code <= u'F')
        return quint8(code - u'A' + 10);
    if (code >= u'a' && code <= u'f')
        return quint8(code - u'a' + 10);
    return 0;
}

bool CellText::IsHexDigit(QChar ch)
{
    const char16_t code = ch.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'F') || (code >= u'a' && code <= u'f');
}
