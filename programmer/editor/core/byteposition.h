#pragma once

#include <QtGlobal>

#include <compare>

class BytePosition;

// Where a byte lies counted from 0: what the user reads and types as an
// offset, and what a file's records and the bookmarks store.
class ByteOffset
{
public:
    constexpr ByteOffset() = default;
    constexpr explicit ByteOffset(qint64 value)
        : m_value(value)
    {
    }
    constexpr qint64 value() const { return m_value; }
    constexpr BytePosition position() const;
    constexpr ByteOffset operator+(qint64 bytes) const { return ByteOffset(m_value + bytes); }
    friend constexpr auto operator<=>(ByteOffset, ByteOffset) = default;

private:
    qint64 m_value = 0;
};

// Where a byte lies counted from 1, as the document is read and written and
// the cursor stands; 0 is no byte at all. Every offset names a position, so
// one turns into the other without a word.
class BytePosition
{
public:
    constexpr BytePosition() = default;
    constexpr explicit BytePosition(qint64 value)
        : m_value(value)
    {
    }
    constexpr BytePosition(ByteOffset offset)
        : m_value(offset.value() + 1)
    {
    }
    constexpr qint64 value() const { return m_value; }
    constexpr bool isNone() const { return m_value < 1; }
    constexpr ByteOffset offset() const { return ByteOffset(m_value - 1); }
    constexpr BytePosition operator+(qint64 bytes) const { return BytePosition(m_value + bytes); }
    friend constexpr auto operator<=>(BytePosition, BytePosition) = default;

private:
    qint64 m_value = 0;
};

constexpr BytePosition ByteOffset::position() const
{
    return BytePosition(*this);
}
