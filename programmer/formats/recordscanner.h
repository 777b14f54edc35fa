#pragma once

#include <QByteArrayView>

// Walks the lines of a record file. A line ends at LF; the CR of a Windows
// line end and blanks around a record are not part of it, and blank lines
// are skipped. A DOS end-of-file mark (1Ah) closing the text is dropped.
class RecordScanner
{
public:
    // linesBefore: the number of lines before the text, when it is a piece of a file.
    explicit RecordScanner(QByteArrayView text, qint64 linesBefore = 0);

    // Moves to the next line holding a record; false after the last one.
    bool nextRecord();
    qint64 lineNumber() const { return m_lineNumber; }
    QByteArrayView record() const { return m_record; }
    // Column of the record's first character on its line.
    qint64 column() const { return m_column; }

private:
    bool takeRecord(QByteArrayView line);

    QByteArrayView m_text;
    qint64 m_position = 0;
    qint64 m_lineNumber = 0;
    QByteArrayView m_record;
    qint64 m_column = 1;
};
