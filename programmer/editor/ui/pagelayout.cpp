/*
 * Turns a page start, the data length and the number base into row counts, cell positions,
 * captions and new page starts. The methods are plain arithmetic on those three values, and the
 * move methods only return a start: nothing moves until setPagePointer gets it. Differences that
 * can fall below zero are divided with FloorDiv.
 */
#include "editor/ui/pagelayout.h"

#include <algorithm>

qint64 PageLayout::FloorDiv(qint64 a, qint64 b)
{
    // C++ rounds towards zero, so -1 / 16 gives 0; the step down makes it -1.
    const qint64 quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

int PageLayout::RowCount() const
{
    const qint64 fullRowsAfter = FloorDiv(m_dataLength - m_pagePointer, BytesPerRow);
    if (fullRowsAfter >= RowsPerPage)
        return RowsPerPage;
    // 100 bytes from position 1 leave 99 / 16 = 6, so 7 rows; 10 bytes leave 0, raised to 1, so 2
    // rows.
    return int(std::max<qint64>(fullRowsAfter, 1) + 1);
}

bool PageLayout::ClearsPanes() const
{
    return FloorDiv(m_dataLength - m_pagePointer, BytesPerRow) < RowsPerPage;
}

qint64 PageLayout::Position(int row, int col) const
{
    return row * BytesPerRow + m_pagePointer + col;
}

bool PageLayout::IsPastEnd(int row, int col) const
{
    return Position(row, col) > m_dataLength;
}

QString PageLayout::FormatOffset(qint64 offset) const
{
    const int base = m_hexOffsets ? 16 : 10;
    return QString::number(offset, base).toUpper().rightJustified(OffsetDigits, QLatin1Char('0'));
}

QString PageLayout::PageCaption(const QString &word) const
{
    // 1000 bytes make 999 / 320 + 1 = 4 pages; at position 321, 679 / 320 = 2 gives page 4 - 2 =
    // 2.
    const qint64 pages = FloorDiv(m_dataLength - 1, BytesPerPage) + 1;
    const qint64 page = pages - FloorDiv(m_dataLength - m_pagePointer, BytesPerPage);
    return QStringLiteral("%1 %2 %3").arg(page).arg(word).arg(pages);
}

bool PageLayout::IsFull(int rows) const
{
    return rows == RowsPerPage && m_pagePointer + BytesPerPage - 1 <= m_dataLength;
}

std::optional<qint64> PageLayout::NextLine(int rows) const
{
    if (IsFull(rows) && m_pagePointer + BytesPerRow <= m_dataLength)
        return m_pagePointer + BytesPerRow;
    return std::nullopt;
}

std::optional<qint64> PageLayout::NextPage(int rows) const
{
    if (!IsFull(rows))
        return std::nullopt;
    // Near the end the page goes back to the row boundary it already stands on,
    // so it is only refilled.
    const qint64 next = m_pagePointer + BytesPerPage < m_dataLength
                            ? m_pagePointer + BytesPerPage
                            : (m_dataLength / BytesPerRow) * BytesPerRow - BytesPerPage + 1;
    return std::max<qint64>(next, 1);
}

qint64 PageLayout::PreviousLine() const
{
    return std::max<qint64>(m_pagePointer - BytesPerRow, 1);
}

std::optional<qint64> PageLayout::PreviousPage() const
{
    if (m_pagePointer < 2)
        return std::nullopt;
    return std::max<qint64>(m_pagePointer - BytesPerPage, 1);
}

qint64 PageLayout::LastPage() const
{
    // 1000 bytes give 993 - 304 = 689: the last of the 20 rows starts at 993.
    const qint64 start = (m_dataLength / BytesPerRow) * BytesPerRow + 1 - (RowsPerPage - 1) * BytesPerRow;
    return std::max<qint64>(start, 1);
}
