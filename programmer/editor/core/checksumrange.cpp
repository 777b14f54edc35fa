/*
 * Settles which bytes a checksum covers and where its result fits outside them, turning the
 * selection's first position, counted from 1, into an offset from 0 and back again for the text.
 */
#include "editor/core/checksumrange.h"

#include "editor/core/byteposition.h"
#include "editor/core/offsettext.h"

ChecksumRange ChecksumRange::Of(bool hasSelection, const Selection::Range &selection, qint64 documentLength)
{
    if (hasSelection && selection.count > 1)
        return {BytePosition(selection.first).offset().value(), selection.count, true};
    return {0, documentLength, false};
}

QString ChecksumRange::Description(bool hexOffsets) const
{
    if (selected)
        return tr("the selection: %1").arg(OffsetText::Range({ByteOffset(offset).position().value(), length}, hexOffsets));
    return tr("the whole document: %1").arg(OffsetText::Bytes(length));
}

std::optional<qint64> ChecksumRange::SuggestedResultOffset(qint64 resultBytes, qint64 documentLength) const
{
    // A range of 10 bytes at offset 0 with a 4-byte result fits at offset 10 in a document of 14
    // bytes. With 13 bytes it does not, and offset 0 leaves no room before it either.
    if (offset + length + resultBytes <= documentLength)
        return offset + length;
    if (offset >= resultBytes)
        return offset - resultBytes;
    return std::nullopt;
}

QString ChecksumRange::NoPlace()
{
    return tr("The result is written outside the bytes it is computed over, and they fill the whole document. "
              "Select the bytes the checksum covers first, then write the result.");
}
