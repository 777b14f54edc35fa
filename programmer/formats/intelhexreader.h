#pragma once

#include "formats/recordreader.h"

// Reads an Intel HEX file: data records (00), the end record (01), extended
// segment (02) and extended linear (04) addresses, and the start addresses
// (03, 05), which a chip image has no use for and which are only checked.
class IntelHexReader final : public RecordReader
{
public:
    // sizeLimit: the chip's size, or -1 for none (see ImageBuilder).
    static ImageReadResult read(QByteArrayView text, qint64 sizeLimit = -1,
                                ImageBuilder::GapWording wording = ImageBuilder::GapWording::Programmed);

    // The same a piece of text at a time, for files read in pieces: each
    // piece but the last ends with a line end. False once the file is refused.
    explicit IntelHexReader(qint64 sizeLimit, ImageBuilder::GapWording wording = ImageBuilder::GapWording::Programmed);

private:
    struct Record
    {
        qint64 line = 0;
        qint64 column = 0; // of the start code
        qint64 offset = 0;
        qint64 count = 0;
        const unsigned char *data = nullptr;
    };
    using Handler = std::optional<FormatError> (IntelHexReader::*)(const Record &);
    struct RecordRule
    {
        Handler handler;
        qint64 byteCount; // -1: any
        const char *name;
    };

    std::optional<FormatError> readRecord(const RecordScanner &scanner) override;
    std::optional<FormatError> checkLength(qint64 line, qint64 column, qint64 characters) const;
    std::optional<FormatError> checkSum(qint64 line, qint64 column) const;
    std::optional<FormatError> dispatch(const Record &record);

    std::optional<FormatError> takeData(const Record &record);
    std::optional<FormatError> takeEnd(const Record &record);
    std::optional<FormatError> takeSegment(const Record &record);
    std::optional<FormatError> takeStart(const Record &record);
    std::optional<FormatError> takeLinear(const Record &record);

    static const RecordRule Rules[];

    qint64 m_base = 0;
    // Segment addresses wrap within their 64 KiB; linear ones run on.
    bool m_segmented = false;
};
