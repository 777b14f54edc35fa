/*
 * Builds the byte patterns the finder looks for, from hex digits or from text, and holds the table
 * that folds case. The pattern and the file's blocks must go through the same Fold, or a search
 * without regard to case would miss matches.
 */
#include "editor/core/findpattern.h"

#include <array>
#include <utility>

namespace {

std::array<quint8, 256> MakeFoldTable()
{
    std::array<quint8, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool ascii = byte >= 'A' && byte <= 'Z';
        // Capitals lie 0x20 below their small forms: 41 becomes 61 and C4 becomes E4.
        const bool accented = byte >= 0xC0 && byte <= 0xDE && byte != 0xD7;
        table[size_t(byte)] = quint8(ascii || accented ? byte + 0x20 : byte);
    }
    return table;
}

const std::array<quint8, 256> FoldTable = MakeFoldTable();

int HexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

FindPattern::Result FindPattern::FromHex(const QString &text)
{
    Result result;
    QString digits = text;
    // Blanks go wherever they stand, so "D EA D" reads as DE AD; other white space is refused as
    // not hex.
    digits.remove(QChar(u' ')).remove(QChar(u'\t'));
    if (digits.isEmpty())
        return {Error::Empty, {}};
    for (const QChar ch : std::as_const(digits)) {
        if (HexDigit(ch) < 0)
            return {Error::NotHex, {}};
    }
    if (digits.size() % 2 != 0)
        return {Error::OddDigits, {}};
    for (qsizetype i = 0; i < digits.size(); i += 2)
        result.pattern.m_bytes.append(char(HexDigit(digits.at(i)) * 16 + HexDigit(digits.at(i + 1))));
    return result;
}

FindPattern::Result FindPattern::FromText(const QString &text, bool matchCase)
{
    if (text.isEmpty())
        return {Error::Empty, {}};
    Result result;
    for (const QChar ch : text) {
        if (ch.unicode() > 0xFF)
            return {Error::NotLatin1, {}};
        result.pattern.m_bytes.append(char(ch.unicode()));
    }
    result.pattern.m_matchCase = matchCase;
    // Folding here also makes "Abc" and "ABC" equal patterns when case is ignored.
    if (!matchCase)
        Fold(result.pattern.m_bytes.data(), result.pattern.m_bytes.size());
    return result;
}

quint8 FindPattern::Folded(quint8 byte)
{
    return FoldTable[byte];
}

void FindPattern::Fold(char *bytes, qint64 count)
{
    for (qint64 i = 0; i < count; ++i)
        bytes[i] = char(FoldTable[quint8(bytes[i])]);
}
