/*
 * Assembles records, in whatever order they come, into one image and keeps track of which
 * positions were given. place() checks the limit, enlarges the image, merges the range into
 * m_covered and only then copies the bytes. m_covered holds sorted ranges that neither overlap nor
 * touch; compare() relies on it to know which image bytes are real and not filler, and
 * reportGaps() finds the holes between its ranges. finish() comes last, as it gives the image
 * away.
 */
#include "formats/imagebuilder.h"

#include "formats/hexrecordtext.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <QCoreApplication>

namespace {

constexpr char Erased = '\xff';

QString gapTail(ImageBuilder::GapWording wording)
{
    return wording == ImageBuilder::GapWording::Programmed ? QCoreApplication::translate("ImageFormats", ", programmed as FFh") : QString();
}

QString gapText(qint64 first, qint64 last, ImageBuilder::GapWording wording)
{
    if (first == last)
        return QCoreApplication::translate("ImageFormats", "position %1 not in the file").arg(HexRecordText::address(first)) + gapTail(wording);
    return QCoreApplication::translate("ImageFormats", "positions %1..%2 not in the file")
               .arg(HexRecordText::address(first), HexRecordText::address(last))
           + gapTail(wording);
}

} // namespace

ImageBuilder::ImageBuilder(qint64 sizeLimit, GapWording wording)
    : m_sizeLimit(sizeLimit < 0 ? -1 : std::min(sizeLimit, MaxImageBytes))
    , m_wording(wording)
{
}

std::optional<FormatError> ImageBuilder::place(qint64 position, const unsigned char *data, qint64 count,
                                               qint64 line, qint64 dataColumn)
{
    if (auto error = checkLimit(position, count, line, dataColumn))
        return error;
    // An empty record still has its address checked above, but must not reach cover(), which would
    // enter an empty range.
    if (count == 0)
        return std::nullopt;
    grow(position + count);
    if (auto error = cover(position, data, count, line, dataColumn))
        return error;
    // Copied only after cover() has compared the overlaps, since compare() needs the earlier bytes
    // still in the image.
    std::memcpy(m_image.data() + position, data, static_cast<size_t>(count));
    return std::nullopt;
}

std::optional<FormatError> ImageBuilder::checkLimit(qint64 position, qint64 count, qint64 line,
                                                    qint64 dataColumn) const
{
    const qint64 limit = m_sizeLimit >= 0 ? m_sizeLimit : MaxImageBytes;
    if (position + count <= limit)
        return std::nullopt;
    // The fault is put at the first byte outside, two digits to a byte: with limit 256, four bytes
    // at FEh and data from column 10, that is address 0x100 at column 14.
    const qint64 firstBeyond = std::max(position, limit);
    const qint64 column = dataColumn + 2 * (firstBeyond - position);
    const QString address = HexRecordText::address(firstBeyond);
    if (m_sizeLimit >= 0) {
        return FormatError::at(line, column, QCoreApplication::translate("ImageFormats", "address %1 is beyond the chip's %2 bytes")
                                                 .arg(address).arg(m_sizeLimit));
    }
    return FormatError::at(line, column,
                           QCoreApplication::translate("ImageFormats", "address %1 is beyond the largest image this program holds (%2 bytes)")
                               .arg(address).arg(MaxImageBytes));
}

// Adds the record's range to the covered ones; where it meets bytes given
// before, they must be the same.
std::optional<FormatError> ImageBuilder::cover(qint64 position, const unsigned char *data, qint64 count,
                                               qint64 line, qint64 dataColumn)
{
    const qint64 end = position + count;
    // When the last range ends right at this position, nothing given lies at or after it, so there
    // is nothing to compare.
    if (!m_covered.empty() && std::prev(m_covered.end())->second == position) {
        std::prev(m_covered.end())->second = end; // the usual case: records in rising order
        return std::nullopt;
    }
    // upper_bound() finds the first range starting after position; the one before it is taken as
    // well if it reaches or touches position.
    auto it = m_covered.upper_bound(position);
    if (it != m_covered.begin() && std::prev(it)->second >= position)
        --it;
    qint64 start = position;
    qint64 stop = end;
    // Each range met is compared, absorbed into start and stop, then erased. With 0..4 and 8..12
    // covered (ends exclusive), a record for 4..8 touches both, compares nothing and leaves the
    // single range 0..12.
    for (; it != m_covered.end() && it->first <= end; it = m_covered.erase(it)) {
        const qint64 from = std::max(it->first, position);
        const qint64 to = std::min(it->second, end);
        if (auto error = compare(from, to, position, data, line, dataColumn))
            return error;
        start = std::min(start, it->first);
        stop = std::max(stop, it->second);
    }
    m_covered.emplace(start, stop);
    return std::nullopt;
}

std::optional<FormatError> ImageBuilder::compare(qint64 from, qint64 to, qint64 position,
                                                 const unsigned char *data, qint64 line, qint64 dataColumn) const
{
    // A range that only touches the record comes in with from equal to to, so the loop does not
    // run.
    for (qint64 p = from; p < to; ++p) {
        const auto before = static_cast<unsigned char>(m_image[p]);
        const unsigned char now = data[p - position];
        if (before != now) {
            return FormatError::at(line, dataColumn + 2 * (p - position),
                                   QCoreApplication::translate("ImageFormats", "position %1 is given %2 here but %3 earlier in the file")
                                       .arg(HexRecordText::address(p), HexRecordText::byteValue(now),
                                            HexRecordText::byteValue(before)));
        }
    }
    return std::nullopt;
}

void ImageBuilder::grow(qint64 end)
{
    // The image never shrinks here, so a record at a lower position keeps what lies above it.
    // Without a chip size the capacity at least doubles, up to MaxImageBytes, which saves copying
    // the image for every record.
    if (end <= m_image.size())
        return;
    // With a chip size the image takes its final place at once.
    if (end > m_image.capacity())
        m_image.reserve(m_sizeLimit >= 0 ? m_sizeLimit : std::max(end, std::min(2 * m_image.capacity(), MaxImageBytes)));
    // New bytes start as FFh, so positions that records skip already hold the erased value.
    m_image.resize(end, Erased);
}

QByteArray ImageBuilder::finish(QStringList &warnings)
{
    // Only ever lengthens the image, since checkLimit() has refused records past this size.
    if (m_sizeLimit >= 0)
        m_image.resize(m_sizeLimit, Erased);
    reportGaps(warnings);
    // Spare memory is given back only when it exceeds an eighth of the image: 800 bytes may keep
    // up to 100 unused.
    if (m_image.capacity() - m_image.size() > m_image.size() / 8)
        m_image.squeeze();
    // The image is moved out, so finish() is for one call; m_covered stays, and given() still
    // answers afterwards.
    return std::move(m_image);
}

QList<ImageSpan> ImageBuilder::given() const
{
    QList<ImageSpan> spans;
    spans.reserve(qsizetype(m_covered.size()));
    for (const auto &[start, end] : m_covered)
        spans.append({start, end});
    return spans;
}

void ImageBuilder::reportGaps(QStringList &warnings) const
{
    qint64 position = 0;
    qint64 gaps = 0;
    qint64 missing = 0;
    // Takes an exclusive end, while gapText() wants the last missing position, hence end - 1. Gaps
    // past the first MaxGapWarnings only add to the total: ten gaps give eight warnings and one
    // summary of two ranges.
    const auto addGap = [&](qint64 first, qint64 end) {
        if (gaps++ < MaxGapWarnings)
            warnings.append(gapText(first, end - 1, m_wording));
        else
            missing += end - first;
    };
    for (const auto &[start, end] : m_covered) {
        if (start > position)
            addGap(position, start);
        position = end;
    }
    // A gap at the end arises only with a chip size; otherwise the image stops at the last
    // position given.
    if (position < m_image.size())
        addGap(position, m_image.size());
    if (gaps > MaxGapWarnings) {
        warnings.append(QCoreApplication::translate("ImageFormats", "%n more ranges (%1 positions) not in the file", nullptr,
                                                    gaps - MaxGapWarnings)
                            .arg(missing)
                        + gapTail(m_wording));
    }
}
