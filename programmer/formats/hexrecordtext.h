#pragma once

#include "formats/formaterror.h"

#include <QByteArrayView>

#include <array>
#include <optional>

// The bytes of one record line. It holds more than the longest record of
// either format, so that a line too long for its byte count is still told
// apart from a fitting one; beyond that only the count goes on.
struct RecordBytes
{
    static constexpr qint64 Capacity = 264;

    std::array<unsigned char, Capacity> bytes{};
    qint64 count = 0;
};

// Hex digit pairs of record lines, and the wording of their faults.
class HexRecordText
{
public:
    // Decodes the pairs of `digits`, whose first character is at `column` of
    // `line`; a character that is not a hex digit or an odd digit count is an error.
    static std::optional<FormatError> decode(QByteArrayView digits, qint64 line, qint64 column,
                                             RecordBytes &out);
    // "'G'" for a printable character, "character 0x01" for another.
    static QString describeCharacter(char c);
    // "0x1FF": positions and addresses as the messages show them.
    static QString address(qint64 value);
    // "3Fh": byte values as the messages show them.
    static QString byteValue(unsigned value);
};
