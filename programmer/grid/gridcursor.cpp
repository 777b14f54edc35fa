#include "grid/gridcursor.h"

struct GridCursor::KeyAction
{
    enum class Shift { Any, Ctrl, NoCtrl };

    int key;
    Shift shift;
    void (GridCursor::*action)();
};

const GridCursor::KeyAction GridCursor::KeyTable[] = {
    {Qt::Key_Down, KeyAction::Shift::Any, &GridCursor::keyDownArrow},
    {Qt::Key_Up, KeyAction::Shift::Any, &GridCursor::keyUpArrow},
    {Qt::Key_Right, KeyAction::Shift::Any, &GridCursor::keyRightArrow},
    {Qt::Key_Left, KeyAction::Shift::Any, &GridCursor::keyLeftArrow},
    {Qt::Key_PageDown, KeyAction::Shift::Ctrl, &GridCursor::keyCtrlPageDown},
    {Qt::Key_PageDown, KeyAction::Shift::NoCtrl, &GridCursor::keyPageDown},
    {Qt::Key_PageUp, KeyAction::Shift::Ctrl, &GridCursor::keyCtrlPageUp},
    {Qt::Key_PageUp, KeyAction::Shift::NoCtrl, &GridCursor::keyPageUp},
    {Qt::Key_Home, KeyAction::Shift::Ctrl, &GridCursor::keyCtrlHome},
    {Qt::Key_Home, KeyAction::Shift::NoCtrl, &GridCursor::keyHome},
    {Qt::Key_End, KeyAction::Shift::Ctrl, &GridCursor::keyCtrlEnd},
    {Qt::Key_End, KeyAction::Shift::NoCtrl, &GridCursor::keyEnd},
};

GridCursor::GridCursor(GridCursorListener &listener)
    : m_listener(listener)
{
}

void GridCursor::initialize(const CellGeometry &geometry, bool hasFocus)
{
    setCol(0);
    setRow(0);
    m_rememberedRow = 0;
    m_rememberedCol = 0;
    m_geometry = geometry;
    m_hasFocus = hasFocus;
}

void GridCursor::setRow(int newData)
{
    m_rememberedRow = qMax(0, limitRow(m_row));
    m_row = newData;
}

void GridCursor::setCol(int newData)
{
    m_rememberedCol = m_col;
    m_col = newData;
}

void GridCursor::setRows(int newData)
{
    m_rows = qBound(0, newData, MaxRows);
}

// A cell off the page's columns or above its first row is never a target,
// whatever data lies at its arithmetic position.
bool GridCursor::isBeyondData(int row, int col) const
{
    if (row < 0 || col < 0 || col > LastCol)
        return true;
    return m_pointer + qint64(Columns) * row + col > m_max;
}

bool GridCursor::moreDataFollows() const
{
    return m_pointer + qint64(Columns) * m_rows <= m_max;
}

bool GridCursor::isCtrl(Qt::KeyboardModifiers modifiers)
{
    const auto shift = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                    | Qt::MetaModifier);
    return shift == Qt::ControlModifier;
}

void GridCursor::refresh()
{
    clampStep(m_row, m_col);
}

void GridCursor::reset()
{
    m_leaveRaised = false;
    setCol(0);
    setRow(0);
    m_rememberedRow = 0;
    m_rememberedCol = 0;
    select(0, 0);
}

void GridCursor::selectCell(int row, int col)
{
    m_leaveRaised = false;
    select(row, col);
}

// The target goes straight into the current cell, not through setRow/setCol,
// so that the remembered cell still names the cell being left.
void GridCursor::select(int row, int col)
{
    m_row = row;
    m_col = col;
    selectStep(row, col);
}

void GridCursor::selectStep(int row, int col)
{
    if (isBeyondData(row, col)) {
        m_row = m_rememberedRow;
        m_col = m_rememberedCol;
        return;
    }
    if (!m_leaveRaised)
        m_listener.cursorLeaveCell(limitRow(m_rememberedRow), m_rememberedCol);
    m_row = limitRow(row);
    m_col = col;
    m_rememberedRow = m_row;
    m_rememberedCol = m_col;
    ++m_selectCount;
    m_listener.cursorMoveHighlight(m_row, m_col);
    m_listener.cursorEnterCell(m_row, m_col);
}

// Scans back from (row, col) for the nearest cell with data; every row starts
// again at column col.
GridCursor::Clamp GridCursor::clampStep(int row, int col)
{
    if (!isBeyondData(row, col))
        return Clamp::Valid;
    for (int r = row; r >= 0; --r) {
        for (int c = col; c >= 0; --c) {
            if (!isBeyondData(r, c)) {
                select(r, c);
                return Clamp::Moved;
            }
        }
    }
    return Clamp::Moved;
}

// The flag is set before the request: the owner's Refresh inside it must not
// leave the old cell a second time, now that the page under it has changed.
void GridCursor::pagingPreamble(GridRequest request)
{
    m_listener.cursorLeaveCell(m_rememberedRow, m_rememberedCol);
    m_leaveRaised = true;
    if (m_hasFocus)
        m_listener.cursorRequest(request);
}

bool GridCursor::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const auto shift = isCtrl(modifiers) ? KeyAction::Shift::Ctrl : KeyAction::Shift::NoCtrl;
    for (const KeyAction &entry : KeyTable) {
        if (entry.key == key && (entry.shift == KeyAction::Shift::Any || entry.shift == shift)) {
            m_leaveRaised = false;
            (this->*entry.action)();
            return true;
        }
    }
    return false;
}

void GridCursor::mouseDown(QPoint pos)
{
    m_hasFocus = true;
    m_leaveRaised = false;
    const int row = m_geometry.rowAt(pos.y(), m_rows - 1);
    const int col = m_geometry.colAt(pos.x());
    if (clampStep(row, col) == Clamp::Moved)
        return;
    if (row != m_row || col != m_col)
        select(row, col);
}

void GridCursor::keyDownArrow()
{
    if (m_row + 1 < m_rows) {
        select(m_row + 1, m_col);
    } else if (moreDataFollows()) {
        pagingPreamble(GridRequest::NextRow);
        if (clampStep(m_row, m_col) == Clamp::Valid)
            select(m_row, m_col);
    }
}

void GridCursor::keyUpArrow()
{
    if (m_row > 0) {
        select(m_row - 1, m_col);
    } else if (m_pointer > 1) {
        pagingPreamble(GridRequest::PreviousRow);
        select(m_row, m_col);
    }
}

void GridCursor::keyRightArrow()
{
    if (m_col < LastCol) {
        select(m_row, m_col + 1);
    } else if (m_row + 1 < m_rows) {
        select(m_row + 1, 0);
    } else if (moreDataFollows()) {
        pagingPreamble(GridRequest::NextRow);
        if (clampStep(m_row, 0) == Clamp::Valid)
            select(m_row, 0);
    }
}

void GridCursor::keyLeftArrow()
{
    if (m_col > 0) {
        select(m_row, m_col - 1);
    } else if (m_row > 0) {
        select(m_row - 1, LastCol);
    } else if (m_pointer > 1) {
        pagingPreamble(GridRequest::PreviousRow);
        select(0, LastCol);
    }
}

void GridCursor::keyPageDown()
{
    pagingPreamble(GridRequest::NextPage);
    if (clampStep(m_row, m_col) == Clamp::Valid)
        select(m_row, m_col);
}

void GridCursor::keyCtrlPageDown()
{
    select(m_rows - 1, m_col);
}

void GridCursor::keyPageUp()
{
    pagingPreamble(GridRequest::PreviousPage);
    select(m_row, m_col);
}

void GridCursor::keyCtrlPageUp()
{
    select(0, m_col);
}

void GridCursor::keyHome()
{
    select(m_row, 0);
}

void GridCursor::keyCtrlHome()
{
    m_row = 0;
    m_col = 0;
    pagingPreamble(GridRequest::Bof);
    select(0, 0);
}

void GridCursor::keyEnd()
{
    select(m_row, LastCol);
}

// The owner's last page normally leaves (Rows - 1, 15) beyond the data, and
// its Refresh or the clamp below selects the last item. When that cell holds
// data (the page did not move, or the data ends on a full row of a short page)
// nothing would select it, and the current cell would part from the highlight;
// so it is selected here unless the request already entered a cell.
void GridCursor::keyCtrlEnd()
{
    m_row = m_rows - 1;
    m_col = LastCol;
    const quint64 selectsBefore = m_selectCount;
    pagingPreamble(GridRequest::Eof);
    if (clampStep(m_row, m_col) == Clamp::Valid && m_selectCount == selectsBefore)
        select(m_row, m_col);
}
