#pragma once

#include "formats/imagereadresult.h"
#include "formats/lineend.h"

#include <QString>

#include <utility>

// How a text image is written: the chip named in an S-record file's S0
// header, the line end (the platform's own unless a test asks otherwise), and
// the positions that get records.
struct ImageWriteOptions
{
    ImageWriteOptions() = default;
    ImageWriteOptions(QString chipName, LineEnd lineEnd = NativeLineEnd, QList<ImageSpan> spans = {})
        : chipName(std::move(chipName))
        , lineEnd(lineEnd)
        , spans(std::move(spans))
    {
    }

    QString chipName;
    LineEnd lineEnd = NativeLineEnd;
    // Rising, apart from each other; positions beyond the image are left out.
    // Empty: every position of the image. A file that had holes keeps them.
    QList<ImageSpan> spans;
};
