/*
 * Runs the part of reading that does not depend on the record format. feed() passes records to
 * readRecord() until one fails, and finish() turns what has gathered into an image or an error.
 * The state stays in the object between calls, so feed() can be called repeatedly before finish().
 */
#include "formats/recordreader.h"

#include "formats/recordscanner.h"

#include <QCoreApplication>

RecordReader::RecordReader(qint64 sizeLimit, ImageBuilder::GapWording wording, Texts texts)
    : m_builder(sizeLimit, wording)
    , m_texts(texts)
{
}

bool RecordReader::feed(QByteArrayView lines)
{
    // Starting from the lines already counted keeps line numbers in messages right across pieces.
    RecordScanner scanner(lines, m_lineCount);
    while (!m_error && scanner.nextRecord()) {
        m_anyRecord = true;
        m_error = readRecord(scanner);
    }
    m_lineCount = scanner.lineNumber();
    return !m_error;
}

std::optional<FormatError> RecordReader::checkNotAfterEnd(qint64 line, qint64 column) const
{
    if (m_endLine == 0)
        return std::nullopt;
    return FormatError::at(line, column, QCoreApplication::translate("ImageFormats", "record after the end record of line %1").arg(m_endLine));
}

ImageReadResult RecordReader::finish()
{
    ImageReadResult result;
    if (!m_error && !m_anyRecord)
        m_error = FormatError::general(QCoreApplication::translate("ImageFormats", m_texts.noRecords));
    // Bytes placed before the error are not handed out.
    if (m_error) {
        result.error = m_error;
        return result;
    }
    if (m_endLine == 0)
        result.warnings.append(QCoreApplication::translate("ImageFormats", m_texts.noEndRecord));
    result.header = m_header;
    result.bytes = m_builder.finish(result.warnings);
    result.given = m_builder.given();
    return result;
}
