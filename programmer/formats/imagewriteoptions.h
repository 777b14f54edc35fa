#pragma once

#include "formats/lineend.h"

#include <QString>

// How a text image is written: the chip named in an S-record file's S0
// header, and the line end (the platform's own unless a test asks otherwise).
struct ImageWriteOptions
{
    QString chipName;
    LineEnd lineEnd = NativeLineEnd;
};
