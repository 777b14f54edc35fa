/*
 * Turns Intel HEX records into bytes placed in an image. The base class calls readRecord() for one
 * record after another; it decodes the digits, checks length and checksum, and then picks a
 * handler by record type from a table. Address records only change the base under which later data
 * records are placed, so the records must be taken in file order. The first error returned ends
 * the reading.
 */
#include "formats/intelhexreader.h"

#include "formats/recordscanner.h"

#include <QCoreApplication>

#include <iterator>

namespace {

constexpr char StartCode = ':';
// Count, two address bytes, type and checksum frame every record.
constexpr qint64 FrameBytes = 5;
constexpr qint64 SegmentBytes = 0x10000;

// Columns of the fields after the start code.
constexpr qint64 CountColumn = 1;
constexpr qint64 TypeColumn = 7;
constexpr qint64 DataColumn = 9;

// High byte first: 12h 34h gives 1234h. The caller must have two bytes there.
qint64 word(const unsigned char *bytes)
{
    return qint64(bytes[0]) << 8 | bytes[1];
}

} // namespace

// The record type is the index into this table, so the order of the rows is fixed. dispatch()
// checks the byte count before it calls a handler, which lets takeSegment() and takeLinear() read
// their two bytes without a test of their own.
const IntelHexReader::RecordRule IntelHexReader::Rules[] = {
    {&IntelHexReader::takeData, -1, QT_TRANSLATE_NOOP("ImageFormats", "a data record")},
    {&IntelHexReader::takeEnd, 0, QT_TRANSLATE_NOOP("ImageFormats", "an end record")},
    {&IntelHexReader::takeSegment, 2, QT_TRANSLATE_NOOP("ImageFormats", "an extended segment address record")},
    {&IntelHexReader::takeStart, 4, QT_TRANSLATE_NOOP("ImageFormats", "a start segment address record")},
    {&IntelHexReader::takeLinear, 2, QT_TRANSLATE_NOOP("ImageFormats", "an extended linear address record")},
    {&IntelHexReader::takeStart, 4, QT_TRANSLATE_NOOP("ImageFormats", "a start linear address record")},
};

IntelHexReader::IntelHexReader(qint64 sizeLimit, ImageBuilder::GapWording wording)
    : RecordReader(sizeLimit, wording,
                   {QT_TRANSLATE_NOOP("ImageFormats", "the file holds no Intel HEX records"), QT_TRANSLATE_NOOP("ImageFormats", "the file has no end record (:00000001FF); it may be cut short")})
{
}

ImageReadResult IntelHexReader::read(QByteArrayView text, qint64 sizeLimit, ImageBuilder::GapWording wording)
{
    return readWhole<IntelHexReader>(text, sizeLimit, wording);
}

std::optional<FormatError> IntelHexReader::readRecord(const RecordScanner &scanner)
{
    const QByteArrayView text = scanner.record();
    const qint64 line = scanner.lineNumber();
    const qint64 column = scanner.column();
    if (text[0] != StartCode) {
        return FormatError::at(line, column, QCoreApplication::translate("ImageFormats", "a record starts with ':', not %1")
                                                 .arg(HexRecordText::describeCharacter(text[0])));
    }
    // Asked before the digits are decoded, so a line after the end record is reported as that even
    // if its digits are bad too.
    if (auto error = checkNotAfterEnd(line, column))
        return error;
    // Fills m_bytes, which the checks below and dispatch() read. The column moves on by one for
    // the start code cut off here.
    if (auto error = HexRecordText::decode(text.sliced(1), line, column + 1, m_bytes))
        return error;
    // The length has to be right before the checksum is looked at, because checkSum() takes the
    // last byte of the line for it.
    if (auto error = checkLength(line, column, text.size()))
        return error;
    if (auto error = checkSum(line, column))
        return error;
    // The record's data points into m_bytes, so it is good only until the next line is decoded.
    return dispatch(Record{line, column, word(&m_bytes.bytes[1]), m_bytes.bytes[0], &m_bytes.bytes[4]});
}

std::optional<FormatError> IntelHexReader::checkLength(qint64 line, qint64 column, qint64 characters) const
{
    // Fewer than five bytes cannot hold the count, address, type and checksum that later steps
    // read by fixed index.
    if (m_bytes.count < FrameBytes) {
        return FormatError::at(line, column + characters,
                               QCoreApplication::translate("ImageFormats", "the line is too short for a record (%1 hex digits)")
                                   .arg(2 * m_bytes.count));
    }
    // A count of 16 needs 21 bytes, which is 42 hex digits after the start code.
    const qint64 needed = FrameBytes + m_bytes.bytes[0];
    if (m_bytes.count == needed)
        return std::nullopt;
    const QString counts = QCoreApplication::translate("ImageFormats", "byte count %1 needs %2 hex digits, the line has %3")
                               .arg(HexRecordText::byteValue(m_bytes.bytes[0]))
                               .arg(2 * needed)
                               .arg(2 * m_bytes.count);
    if (m_bytes.count < needed)
        return FormatError::at(line, column + characters, QCoreApplication::translate("ImageFormats", "the line ends early: ") + counts);
    // Points at the first surplus digit: with the start code in column 1 and 5 bytes needed, the
    // digits fill columns 2 to 11 and the error is at 12.
    return FormatError::at(line, column + 1 + 2 * needed, QCoreApplication::translate("ImageFormats", "characters after the checksum: ") + counts);
}

std::optional<FormatError> IntelHexReader::checkSum(qint64 line, qint64 column) const
{
    const qint64 last = m_bytes.count - 1;
    unsigned sum = 0;
    for (qint64 i = 0; i < last; ++i)
        sum += m_bytes.bytes[static_cast<size_t>(i)];
    // The record's bytes and the checksum add up to 0 modulo 256. For :0300300002337A1E the bytes
    // before the checksum sum to E2h, and 100h - E2h is 1Eh. The outer mask turns 100h into 0 when
    // the low byte of the sum is 0.
    const unsigned expected = (0x100 - (sum & 0xff)) & 0xff;
    const unsigned given = m_bytes.bytes[static_cast<size_t>(last)];
    if (given == expected)
        return std::nullopt;
    return FormatError::at(line, column + 1 + 2 * last,
                           QCoreApplication::translate("ImageFormats", "bad checksum %1, the record's bytes give %2")
                               .arg(HexRecordText::byteValue(given), HexRecordText::byteValue(expected)));
}

std::optional<FormatError> IntelHexReader::dispatch(const Record &record)
{
    const unsigned type = m_bytes.bytes[3];
    // The type comes straight from the file, so it must be tested before it is used as an index.
    if (type >= std::size(Rules)) {
        return FormatError::at(record.line, record.column + TypeColumn,
                               QCoreApplication::translate("ImageFormats", "unknown record type %1").arg(HexRecordText::byteValue(type).chopped(1)));
    }
    const RecordRule &rule = Rules[type];
    if (rule.byteCount >= 0 && record.count != rule.byteCount) {
        return FormatError::at(record.line, record.column + CountColumn,
                               QCoreApplication::translate("ImageFormats", "%1 carries %2 bytes, not %3")
                                   .arg(QCoreApplication::translate("ImageFormats", rule.name)).arg(rule.byteCount).arg(record.count));
    }
    return (this->*rule.handler)(record);
}

std::optional<FormatError> IntelHexReader::takeData(const Record &record)
{
    const qint64 dataColumn = record.column + DataColumn;
    // In a segment, 16 bytes at offset FFF8h split into 8 up to the segment's end and 8 from its
    // start. After a linear address, or with none at all, the same record runs on into the next 64
    // KiB in one go.
    const qint64 first = m_segmented ? std::min(record.count, SegmentBytes - record.offset) : record.count;
    if (auto error = m_builder.place(m_base + record.offset, record.data, first, record.line, dataColumn))
        return error;
    if (first == record.count)
        return std::nullopt;
    // The rest of a record running over its segment's end wraps to the segment's start.
    return m_builder.place(m_base, record.data + first, record.count - first, record.line,
                           dataColumn + 2 * first);
}

std::optional<FormatError> IntelHexReader::takeEnd(const Record &record)
{
    // Any line other than 0 marks the end as seen: checkNotAfterEnd() then refuses further
    // records, and finish() leaves out its warning.
    m_endLine = record.line;
    return std::nullopt;
}

std::optional<FormatError> IntelHexReader::takeSegment(const Record &record)
{
    // The value counts units of 16 bytes, so 1000h gives the base 10000h. It replaces the earlier
    // base and is not added to it.
    m_base = word(record.data) << 4;
    m_segmented = true;
    return std::nullopt;
}

// Changes no state; the table has already made sure of the four bytes.
std::optional<FormatError> IntelHexReader::takeStart(const Record &)
{
    return std::nullopt;
}

std::optional<FormatError> IntelHexReader::takeLinear(const Record &record)
{
    // The value is the upper half of a 32-bit address: 0001h gives 10000h. Clearing the flag ends
    // the wrapping that an earlier segment record switched on.
    m_base = word(record.data) << 16;
    m_segmented = false;
    return std::nullopt;
}
