/*
 * Cuts a text into records, each a view into the caller's buffer, which must outlive them.
 * nextRecord() takes one line per turn, and takeRecord() trims it and tells whether anything is
 * left; lines are counted whether or not they hold a record, so error positions stay true.
 */
#include "formats/recordscanner.h"

namespace {

constexpr char DosEndOfFile = '\x1a';

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// A plain scan: records are a few dozen characters, too short for memchr to gain.
qint64 lineLength(const char *text, qint64 size)
{
    qint64 length = 0;
    while (length < size && text[length] != '\n')
        ++length;
    return length;
}

} // namespace

RecordScanner::RecordScanner(QByteArrayView text, qint64 linesBefore)
    : m_text(text.endsWith(DosEndOfFile) ? text.chopped(1) : text)
    , m_lineNumber(linesBefore)
{
}

bool RecordScanner::nextRecord()
{
    while (m_position < m_text.size()) {
        const char *begin = m_text.data() + m_position;
        const qint64 length = lineLength(begin, m_text.size() - m_position);
        // Steps over the LF as well. After a last line without one, the position ends at size + 1,
        // which the loop's test also takes as the end.
        m_position += length + 1;
        ++m_lineNumber;
        if (takeRecord(QByteArrayView(begin, length)))
            return true;
    }
    return false;
}

bool RecordScanner::takeRecord(QByteArrayView line)
{
    qint64 first = 0;
    qint64 last = line.size();
    while (first < last && isBlank(line[first]))
        ++first;
    while (last > first && isBlank(line[last - 1]))
        --last;
    m_record = line.sliced(first, last - first);
    m_column = first + 1;
    return first < last;
}
