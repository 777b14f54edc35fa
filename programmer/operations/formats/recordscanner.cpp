/*
 * Hands out the lines of a text one at a time, without surrounding blanks, skipping blank lines
 * but counting them.
 */
#include "recordscanner.h"

#include <cstring>

namespace {

constexpr char DosEndOfFile = '\x1a';

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

RecordScanner::RecordScanner(QByteArrayView text)
    : m_text(text.endsWith(DosEndOfFile) ? text.chopped(1) : text)
{
}

bool RecordScanner::nextRecord()
{
    while (m_position < m_text.size()) {
        const char *begin = m_text.data() + m_position;
        const qint64 rest = m_text.size() - m_position;
        const void *lineFeed = std::memchr(begin, '\n', static_cast<size_t>(rest));
        const qint64 length = lineFeed ? static_cast<const char *>(lineFeed) - begin : rest;
        // A last line without a line feed puts the position beyond the end, which the loop
        // condition takes as finished.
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
    // Counted from 1 in the untrimmed line: after two leading spaces the record starts at column
    // 3.
    m_column = first + 1;
    return first < last;
}
