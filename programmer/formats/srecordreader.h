#pragma once

#include "formats/recordreader.h"

// Reads a Motorola S-record file: the S0 header, data with 16-, 24- and 32-bit
// addresses (S1, S2, S3), the record counts (S5, S6), which must match the data
// records before them, and the end records (S7, S8, S9), whose start address a
// chip image has no use for. S4 has no defined meaning and is refused.
class SRecordReader final : public RecordReader
{
public:
    // sizeLimit: the chip's size, or -1 for none (see ImageBuilder).
    static ImageReadResult read(QByteArrayView text, qint64 sizeLimit = -1,
                                ImageBuilder::GapWording wording = ImageBuilder::GapWording::Programmed);

    // The same a piece of text at a time, for files read in pieces: each
    // piece but the last ends with a line end. False once the file is refused.
    explicit SRecordReader(qint64 sizeLimit, ImageBuilder::GapWording wording = ImageBuilder::GapWording::Programmed);

private:
    struct Record
    {
        qint64 line = 0;
        qint64 column = 0; // of the 'S'
        qint64 address = 0;
        qint64 count = 0; // data bytes
        qint64 dataColumn = 0;
        const unsigned char *data = nullptr;
    };
    using Handler = std::optional<FormatError> (SRecordReader::*)(const Record &);
    struct RecordRule
    {
        Handler handler;
        qint64 addressBytes;
    };

    std::optional<FormatError> readRecord(const RecordScanner &scanner) override;
    std::optional<FormatError> checkType(QByteArrayView text, qint64 line, qint64 column);
    std::optional<FormatError> checkLength(qint64 line, qint64 column, qint64 characters) const;
    std::optional<FormatError> checkSum(qint64 line, qint64 column) const;
    Record makeRecord(qint64 line, qint64 column) const;

    std::optional<FormatError> takeHeader(const Record &record);
    std::optional<FormatError> takeData(const Record &record);
    std::optional<FormatError> takeCount(const Record &record);
    std::optional<FormatError> takeEnd(const Record &record);
    std::optional<FormatError> refuseData(const Record &record) const;

    static const RecordRule Rules[];

    const RecordRule *m_rule = nullptr;
    unsigned m_type = 0;
    qint64 m_dataRecords = 0;
};
