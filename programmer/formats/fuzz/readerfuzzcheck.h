#pragma once

// The checks both readers' fuzz targets make on one input. The first byte
// picks the chip size (1 byte to 64 KiB) and the line end of the write-back;
// the rest is the file. Besides the sanitizers' checks: an error names a line
// and column inside the text, an accepted image has exactly the chip's size,
// and written back and read again it gives the same bytes without warnings.
#include "formats/imagefile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace readerfuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline void checkError(const FormatError &error, QByteArrayView text)
{
    const qint64 lines = text.count('\n') + 1;
    check(error.line >= 0 && error.line <= lines);
    check(error.line == 0 ? error.column == 0 : error.column >= 1);
    check(error.column <= text.size() + 1);
    check(!error.description.isEmpty());
}

inline int run(ImageFormat format, const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qint64 sizeLimit = qint64(1) << (data[0] % 17);
    const LineEnd lineEnd = data[0] & 0x80 ? LineEnd::CrLf : LineEnd::Lf;
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    const ImageReadResult first = ImageFile::decode(text, format, sizeLimit);
    if (!first.ok()) {
        checkError(*first.error, text);
        check(first.bytes.isEmpty());
        return 0;
    }
    check(first.bytes.size() == sizeLimit);
    const QByteArray written = ImageFile::encode(first.bytes, format, {QString::fromLatin1(first.header), lineEnd});
    const ImageReadResult again = ImageFile::decode(written, format, sizeLimit);
    check(again.ok());
    check(again.bytes == first.bytes);
    check(again.warnings.isEmpty());
    return 0;
}

} // namespace readerfuzz
