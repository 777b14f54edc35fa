#pragma once

#include "formaterror.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// What a reader made of a file: the image (byte k is chip position k) and the
// warnings to show before it is used, or the error that stops it.
struct ImageReadResult
{
    QByteArray bytes;
    QStringList warnings;
    std::optional<FormatError> error;
    // The data of an S-record file's S0 records, usually a name; empty otherwise.
    QByteArray header;

    bool ok() const { return !error.has_value(); }
};
