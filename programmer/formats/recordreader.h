#pragma once

#include "formats/hexrecordtext.h"
#include "formats/imagebuilder.h"
#include "formats/imagereadresult.h"

#include <QByteArrayView>

class RecordScanner;

// What every reader of a text format of records does alike: it takes the
// text a piece at a time, hands each record to readRecord() until one is
// refused, and at the end turns what the records placed into an image.
class RecordReader
{
public:
    RecordReader(const RecordReader &) = delete;
    RecordReader &operator=(const RecordReader &) = delete;

    // Each piece but the last ends with a line end. False once the file is refused.
    bool feed(QByteArrayView lines);
    ImageReadResult finish();

protected:
    // The words for a file without records and for one without its end record.
    struct Texts
    {
        const char *noRecords;
        const char *noEndRecord;
    };

    RecordReader(qint64 sizeLimit, ImageBuilder::GapWording wording, Texts texts);
    virtual ~RecordReader() = default;

    // The whole text at once, for the readers' read().
    template <class Reader>
    static ImageReadResult readWhole(QByteArrayView text, qint64 sizeLimit, ImageBuilder::GapWording wording)
    {
        Reader reader(sizeLimit, wording);
        reader.feed(text);
        return reader.finish();
    }

    virtual std::optional<FormatError> readRecord(const RecordScanner &scanner) = 0;
    // A record after the end record is refused.
    std::optional<FormatError> checkNotAfterEnd(qint64 line, qint64 column) const;

    ImageBuilder m_builder;
    RecordBytes m_bytes;
    // The line of the end record, 0 before it.
    qint64 m_endLine = 0;
    // What the file says of itself (an S-record file's header); empty otherwise.
    QByteArray m_header;

private:
    Texts m_texts;
    qint64 m_lineCount = 0;
    bool m_anyRecord = false;
    std::optional<FormatError> m_error;
};
