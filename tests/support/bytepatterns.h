#pragma once

#include <QByteArray>

// Chip images whose neighbouring bytes always differ, so that a byte taken
// from the wrong position shows.

// 00h, 01h, ... FFh, 00h, 01h ...: every byte value in turn.
inline QByteArray AllByteValues(qint64 size = 256)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (qint64 i = 0; i < size; ++i)
        bytes.append(char(i));
    return bytes;
}

// FFh, FEh, ... 00h, FFh ...: the same counted down, different from
// AllByteValues() at every position.
inline QByteArray Reversed(qint64 size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (qint64 i = 0; i < size; ++i)
        bytes.append(char(255 - i % 256));
    return bytes;
}
