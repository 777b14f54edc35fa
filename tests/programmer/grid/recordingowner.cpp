/*
 * Plays the part of the grid's owner in the tests and logs what happens. A key press makes the
 * grid emit a request; answer() logs it, runs the matching move function, and that changes the
 * page start and calls fillGrid(). Events the grid emits during the refill arrive one level deeper
 * and get the "> " mark. Positions count from 1, so the first page starts at 1 and the second row
 * at 17.
 */
#include "tests/programmer/grid/recordingowner.h"

#include "grid/grid.h"
#include "grid/gridsurface.h"

RecordingOwner::RecordingOwner(Grid &grid)
    : m_grid(grid)
{
    connect(&grid, &Grid::LeaveCell, this, [this](int row, int col) {
        record(QStringLiteral("L %1,%2").arg(row).arg(col));
    });
    connect(&grid, &Grid::EnterCell, this, [this](int row, int col) {
        record(QStringLiteral("E %1,%2").arg(row).arg(col));
    });
    connect(&grid, &Grid::Click, this, [this] { record(QStringLiteral("Click")); });
    connect(&grid, &Grid::RequestNextRow, this,
            [this] { answer(QStringLiteral("NextRow"), &RecordingOwner::moveNextLine); });
    connect(&grid, &Grid::RequestPreviousRow, this,
            [this] { answer(QStringLiteral("PrevRow"), &RecordingOwner::movePreviousLine); });
    connect(&grid, &Grid::RequestNextPage, this,
            [this] { answer(QStringLiteral("NextPage"), &RecordingOwner::moveNextPage); });
    connect(&grid, &Grid::RequestPreviousPage, this,
            [this] { answer(QStringLiteral("PrevPage"), &RecordingOwner::movePreviousPage); });
    connect(&grid, &Grid::RequestBOF, this,
            [this] { answer(QStringLiteral("BOF"), &RecordingOwner::moveFirstPage); });
    connect(&grid, &Grid::RequestEOF, this,
            [this] { answer(QStringLiteral("EOF"), &RecordingOwner::moveLastPage); });
}

void RecordingOwner::open(qint64 length, qint64 pagePointer)
{
    m_length = length;
    m_pagePointer = pagePointer;
    m_grid.setMax(length);
    fillGrid();
}

void RecordingOwner::fillGrid()
{
    record(QStringLiteral("fill %1").arg(m_pagePointer));
    m_grid.setPointer(m_pagePointer);
    const qint64 fullRows = (m_length - m_pagePointer) / 16;
    // A short page gets one row more than its full rows, and at least two. Length 300 from
    // position 1 gives 299 / 16 = 18, so 19 rows; length 0 gives 2.
    const int rows = fullRows >= PageRows ? PageRows : int(qMax<qint64>(fullRows, 1)) + 1;
    // setRows() empties the texts but leaves the old pixels, so rows of an earlier, longer page
    // would stay visible without this.
    if (rows < PageRows && m_grid.surface())
        m_grid.surface()->clear();
    m_grid.setRows(rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < 16; ++col) {
            // Zero-based offset in the data, shown as its low byte in two hex digits: the first
            // cell of page 17 has offset 16 and shows "10".
            const qint64 offset = m_pagePointer - 1 + 16 * row + col;
            m_grid.setValue(row, col, QStringLiteral("%1").arg(offset & 0xFF, 2, 16, QChar('0')).toUpper());
        }
    }
    // Comes last, when length and rows are set: it moves the current cell if that no longer has
    // data, and this may emit EnterCell.
    m_grid.Refresh();
}

QStringList RecordingOwner::takeLog()
{
    return std::exchange(m_log, {});
}

void RecordingOwner::record(const QString &event)
{
    m_log << (m_depth > 0 ? QStringLiteral("> ") + event : event);
}

void RecordingOwner::answer(const QString &request, void (RecordingOwner::*move)())
{
    // Logged before the depth goes up, so the request itself carries no mark while everything the
    // move causes does.
    record(request);
    ++m_depth;
    (this->*move)();
    --m_depth;
}

bool RecordingOwner::pageIsFull() const
{
    // Length 320 from position 1 is just full: 1 + 320 - 1 = 320.
    return m_grid.Rows() == PageRows && m_pagePointer + PageBytes - 1 <= m_length;
}

void RecordingOwner::moveNextLine()
{
    if (m_grid.Rows() != PageRows || m_pagePointer >= m_length)
        return;
    if (pageIsFull() && m_pagePointer + 16 <= m_length) {
        m_pagePointer += 16;
        fillGrid();
    }
}

void RecordingOwner::movePreviousLine()
{
    if (m_pagePointer <= 1)
        return;
    m_pagePointer = qMax<qint64>(1, m_pagePointer - 16);
    fillGrid();
}

void RecordingOwner::moveNextPage()
{
    if (!pageIsFull())
        return;
    if (m_pagePointer + PageBytes < m_length)
        m_pagePointer += PageBytes;
    else
        m_pagePointer = m_length / 16 * 16 - PageBytes + 1;
    m_pagePointer = qMax<qint64>(1, m_pagePointer);
    fillGrid();
}

void RecordingOwner::movePreviousPage()
{
    if (m_pagePointer < 2)
        return;
    m_pagePointer = qMax<qint64>(1, m_pagePointer - PageBytes);
    fillGrid();
}

void RecordingOwner::moveFirstPage()
{
    m_pagePointer = 1;
    fillGrid();
}

void RecordingOwner::moveLastPage()
{
    // Leaves 19 full rows before the last, partial one: length 1000 gives 992 + 1 - 304 = 689.
    // Length 256 would give -47 and is held at 1.
    m_pagePointer = qMax<qint64>(1, m_length / 16 * 16 + 1 - 304);
    fillGrid();
}
