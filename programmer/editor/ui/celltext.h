#pragma once

#include <QString>
#include <QtGlobal>

// The texts one byte takes in the two panes, and the way back from a hex cell
// to the byte. A cell beyond the data holds "-1"; the conversions accept it.
class CellText
{
public:
    static constexpr char BeyondData[] = "-1";

    // "10" gives "0A": upper-case hex, at least two digits; "-1" gives "0".
    static QString ByteToHex(const QString &decimal);
    // "." for the bytes 0 to 32 (blank included) and for Latin-1's control
    // codes 127 to 159, else the character with that code in Latin-1; "-1"
    // gives the empty string.
    static QString ByteToChar(const QString &decimal);
    // The hex number in the cell text, blanks around it ignored; "-1" gives 0.
    static quint8 HexToByte(const QString &hex);

    // The same conversions for a byte in hand, from tables made once.
    static const QString &HexOf(quint8 value);
    static const QString &CharOf(quint8 value);

    // A hex digit as typed, either case.
    static bool IsHexDigit(QChar ch);
    // The value of a hex digit (0 to 15); 0 for any other character.
    static quint8 DigitValue(QChar ch);
};
