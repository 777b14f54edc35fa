#pragma once

#include "formats/formaterror.h"
#include "formats/imagereadresult.h"

#include <QByteArray>
#include <QStringList>

#include <map>
#include <optional>

// Gathers the data records of a text image into the chip's byte positions.
// It refuses positions beyond the chip and a position given two different
// values; the positions no record gives are FFh, the erased state, and each
// such range is reported when the image is finished.
class ImageBuilder
{
public:
    // How a warning names the positions the file does not give: PROGRAM
    // writes them as FFh; a file that is only looked at or compared leaves
    // them out.
    enum class GapWording { Programmed, NotInFile };

    // The largest image held without a chip size, so that a stray address
    // cannot ask for more memory than a desktop has.
    static constexpr qint64 MaxImageBytes = qint64(1) << 30;
    static constexpr int MaxGapWarnings = 8;

    // sizeLimit: the chip's size (at most MaxImageBytes), or -1 for none. With
    // a size the image is exactly that long; without, it ends at the last
    // position given.
    explicit ImageBuilder(qint64 sizeLimit, GapWording wording = GapWording::Programmed);

    // Puts `count` bytes at `position`. The record's first data byte stands at
    // `dataColumn` of `line`, so that a fault can name its own column.
    std::optional<FormatError> place(qint64 position, const unsigned char *data, qint64 count, qint64 line,
                                     qint64 dataColumn);
    // The finished image; the warnings about missing positions are appended.
    QByteArray finish(QStringList &warnings);
    // The positions the records gave, in order.
    QList<ImageSpan> given() const;

private:
    std::optional<FormatError> checkLimit(qint64 position, qint64 count, qint64 line, qint64 dataColumn) const;
    std::optional<FormatError> cover(qint64 position, const unsigned char *data, qint64 count, qint64 line,
                                     qint64 dataColumn);
    std::optional<FormatError> compare(qint64 from, qint64 to, qint64 position, const unsigned char *data,
                                       qint64 line, qint64 dataColumn) const;
    void grow(qint64 end);
    void reportGaps(QStringList &warnings) const;

    qint64 m_sizeLimit = -1;
    GapWording m_wording = GapWording::Programmed;
    QByteArray m_image;
    // Ranges given by the file, start -> end (exclusive), merged when they touch.
    std::map<qint64, qint64> m_covered;
};
