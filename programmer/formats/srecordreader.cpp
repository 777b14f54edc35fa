/*
 * Checks S-records one at a time and acts on each by its type. The checks in readRecord() run in a
 * fixed order because each leans on those before it: checkType() sets m_rule, decoding fills
 * m_bytes, checkLength() proves how many bytes there are, and only then may checkSum() and
 * makeRecord() index them. The rule's handler then stores header text, places data, compares a
 * record count or notes the end. The first failure is returned with its line and column.
 */
#include "formats/srecordreader.h"

#include "formats/recordscanner.h"

#include <QCoreApplication>

namespace {

constexpr char StartCode = 'S';
constexpr unsigned UnusedType = 4;
// These three are offsets in characters from the 'S'. Added to the record's column they point an
// error at the right character, even on an indented line.
constexpr qint64 TypeColumn = 1;
constexpr qint64 CountColumn = 2;
constexpr qint64 AddressColumn = 4;

QString unknownType(char type)
{
    // Made unsigned first, because a plain char may be negative from 80h up and would then compare
    // wrongly.
    const auto code = static_cast<unsigned char>(type);
    if (code > 0x20 && code < 0x7f)
        return QCoreApplication::translate("ImageFormats", "unknown record type S%1").arg(QLatin1Char(type));
    return QCoreApplication::translate("ImageFormats", "unknown record type: 'S' followed by %1").arg(HexRecordText::describeCharacter(type));
}

} // namespace

// Indexed by the type digit, so the order is S0 to S9 and must not change. Each entry gives the
// handler and the number of address bytes. The null handler of S4 is never called, since
// checkType() refuses that type first.
const SRecordReader::RecordRule SRecordReader::Rules[] = {
    {&SRecordReader::takeHeader, 2}, {&SRecordReader::takeData, 2}, {&SRecordReader::takeData, 3},
    {&SRecordReader::takeData, 4},   {nullptr, 0},                  {&SRecordReader::takeCount, 2},
    {&SRecordReader::takeCount, 3},  {&SRecordReader::takeEnd, 4},  {&SRecordReader::takeEnd, 3},
    {&SRecordReader::takeEnd, 2},
};

SRecordReader::SRecordReader(qint64 sizeLimit, ImageBuilder::GapWording wording)
    : RecordReader(sizeLimit, wording,
                   {QT_TRANSLATE_NOOP("ImageFormats", "the file holds no S-records"), QT_TRANSLATE_NOOP("ImageFormats", "the file has no end record (S7, S8 or S9); it may be cut short")})
{
}

ImageReadResult SRecordReader::read(QByteArrayView text, qint64 sizeLimit, ImageBuilder::GapWording wording)
{
    return readWhole<SRecordReader>(text, sizeLimit, wording);
}

std::optional<FormatError> SRecordReader::readRecord(const RecordScanner &scanner)
{
    const QByteArrayView text = scanner.record();
    const qint64 line = scanner.lineNumber();
    const qint64 column = scanner.column();
    if (auto error = checkType(text, line, column))
        return error;
    // Asked after the type check, so a line that is no S-record at all is reported as such even
    // behind the end record.
    if (auto error = checkNotAfterEnd(line, column))
        return error;
    // Decoding starts behind the type digit, which makes bytes[0] the count byte, followed by the
    // address, the data and the checksum.
    if (auto error = HexRecordText::decode(text.sliced(2), line, column + CountColumn, m_bytes))
        return error;
    if (auto error = checkLength(line, column, text.size()))
        return error;
    if (auto error = checkSum(line, column))
        return error;
    return (this->*m_rule->handler)(makeRecord(line, column));
}

std::optional<FormatError> SRecordReader::checkType(QByteArrayView text, qint64 line, qint64 column)
{
    // Reading text[0] needs no size test: the scanner hands out only records with at least one
    // character.
    if (text[0] != StartCode) {
        return FormatError::at(line, column, QCoreApplication::translate("ImageFormats", "a record starts with 'S', not %1")
                                                 .arg(HexRecordText::describeCharacter(text[0])));
    }
    if (text.size() < 2)
        return FormatError::at(line, column + TypeColumn, QCoreApplication::translate("ImageFormats", "the line ends after the 'S'"));
    const char type = text[1];
    if (type < '0' || type > '9' || unsigned(type - '0') == UnusedType) {
        return FormatError::at(line, column + TypeColumn, unknownType(type));
    }
    m_type = unsigned(type - '0');
    m_rule = &Rules[m_type];
    return std::nullopt;
}

std::optional<FormatError> SRecordReader::checkLength(qint64 line, qint64 column, qint64 characters) const
{
    // The address and the checksum are the least a record can hold: S1 needs a count of 3, S3 one
    // of 5. The test for an empty m_bytes comes first because a bare "S1" has no count byte to
    // read.
    const qint64 smallest = m_rule->addressBytes + 1;
    if (m_bytes.count < 1 || m_bytes.bytes[0] < smallest) {
        return FormatError::at(line, column + CountColumn,
                               QCoreApplication::translate("ImageFormats", "an S%1 record needs a byte count of at least %2")
                                   .arg(m_type).arg(HexRecordText::byteValue(unsigned(smallest))));
    }
    // The count byte does not count itself. A count of 13h (19) needs 20 bytes, so 40 hex digits
    // after the type.
    const qint64 needed = 1 + m_bytes.bytes[0];
    if (m_bytes.count == needed)
        return std::nullopt;
    const QString counts = QCoreApplication::translate("ImageFormats", "byte count %1 needs %2 hex digits, the line has %3")
                               .arg(HexRecordText::byteValue(m_bytes.bytes[0]))
                               .arg(2 * needed)
                               .arg(2 * m_bytes.count);
    // A short line is marked just past its last character, a long one at its first surplus digit:
    // for 20 needed bytes that is 42 characters after the 'S'.
    if (m_bytes.count < needed)
        return FormatError::at(line, column + characters, QCoreApplication::translate("ImageFormats", "the line ends early: ") + counts);
    return FormatError::at(line, column + CountColumn + 2 * needed,
                           QCoreApplication::translate("ImageFormats", "characters after the checksum: ") + counts);
}

std::optional<FormatError> SRecordReader::checkSum(qint64 line, qint64 column) const
{
    const qint64 last = m_bytes.count - 1;
    unsigned sum = 0;
    for (qint64 i = 0; i < last; ++i)
        sum += m_bytes.bytes[static_cast<size_t>(i)];
    // The checksum is the complement of the low byte of the sum over count, address and data. In
    // S9030000FC the sum is 03h, and its complement is FCh.
    const unsigned expected = ~sum & 0xff;
    const unsigned given = m_bytes.bytes[static_cast<size_t>(last)];
    if (given == expected)
        return std::nullopt;
    return FormatError::at(line, column + CountColumn + 2 * last,
                           QCoreApplication::translate("ImageFormats", "bad checksum %1, the record's bytes give %2")
                               .arg(HexRecordText::byteValue(given), HexRecordText::byteValue(expected)));
}

// Relies on checkLength() having passed. The data pointer leads into m_bytes, so the record is
// good only until the next one is decoded.
SRecordReader::Record SRecordReader::makeRecord(qint64 line, qint64 column) const
{
    Record record{line, column, 0, 0, 0, nullptr};
    const qint64 addressBytes = m_rule->addressBytes;
    // The address comes high byte first: 12h, 34h become 1234h.
    for (qint64 i = 1; i <= addressBytes; ++i)
        record.address = record.address << 8 | m_bytes.bytes[static_cast<size_t>(i)];
    // What the count covers besides address and checksum: 13h with 2 address bytes leaves 19 - 2 -
    // 1 = 16 data bytes.
    record.count = m_bytes.bytes[0] - addressBytes - 1;
    record.data = &m_bytes.bytes[static_cast<size_t>(1 + addressBytes)];
    record.dataColumn = column + AddressColumn + 2 * addressBytes;
    return record;
}

std::optional<FormatError> SRecordReader::takeHeader(const Record &record)
{
    // Appended, so the texts of several S0 records join in file order. The address of a header is
    // not looked at.
    m_header.append(reinterpret_cast<const char *>(record.data), record.count);
    return std::nullopt;
}

std::optional<FormatError> SRecordReader::takeData(const Record &record)
{
    // Every data record counts, whatever its address width and even without data bytes, because
    // takeCount() compares with the number of records and not of bytes.
    ++m_dataRecords;
    return m_builder.place(record.address, record.data, record.count, record.line, record.dataColumn);
}

std::optional<FormatError> SRecordReader::takeCount(const Record &record)
{
    if (auto error = refuseData(record))
        return error;
    // A count record carries its number in the address field. The tally is never reset, so a count
    // in mid-file must match all data records from the start of the file.
    if (record.address == m_dataRecords)
        return std::nullopt;
    return FormatError::at(record.line, record.column + AddressColumn,
                           QCoreApplication::translate("ImageFormats", "the count record says %1 data records, the file has %2 before it")
                               .arg(record.address).arg(m_dataRecords));
}

std::optional<FormatError> SRecordReader::takeEnd(const Record &record)
{
    m_endLine = record.line;
    return refuseData(record);
}

// Shared by the count and end records, whose byte count must cover the address and checksum alone.
std::optional<FormatError> SRecordReader::refuseData(const Record &record) const
{
    if (record.count == 0)
        return std::nullopt;
    return FormatError::at(record.line, record.dataColumn,
                           QCoreApplication::translate("ImageFormats", "an S%1 record carries no data").arg(m_type));
}
