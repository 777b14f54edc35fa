#pragma once

#include <QString>
#include <QtGlobal>

// Reads an offset the user typed to go to: hexadecimal as "0x1F0" or "1F0h",
// decimal as "496", absolute, or relative to the current offset with a sign
// ("+16", "-0x10"). Offsets count from 0; a result must lie inside the data.
class OffsetParser
{
public:
    enum class Error { None, Empty, NotANumber, OutOfRange };

    struct Result
    {
        Error error = Error::None;
        qint64 offset = 0;
        bool ok() const { return error == Error::None; }
    };

    static Result Parse(const QString &text, qint64 currentOffset, qint64 length);
    // One number without a sign, in the same forms.
    static bool ParseNumber(QStringView text, qint64 &value);
};
