#pragma once

#include "formats/formaterror.h"

#include <QByteArray>
#include <QStringList>

#include <QList>

#include <optional>

// Positions [start, end) of an image that its file gives.
struct ImageSpan
{
    qint64 start = 0;
    qint64 end = 0;

    qint64 length() const { return end - start; }
    bool operator==(const ImageSpan &) const = default;
};

// What a reader made of a file: the image (byte k is chip position k) and the
// warnings to show before it is used, or the error that stops it.
struct ImageReadResult
{
    QByteArray bytes;
    QStringList warnings;
    std::optional<FormatError> error;
    // The data of an S-record file's S0 records, usually a name; empty otherwise.
    QByteArray header;
    // The positions the file gives, in order, merged where they touch. A raw
    // file gives every byte; a text file may leave holes (and a tail) that the
    // image fills with FFh.
    QList<ImageSpan> given;

    bool ok() const { return !error.has_value(); }
};
