#pragma once

enum class GridRequest {
    NextRow,
    PreviousRow,
    NextPage,
    PreviousPage,
    Bof,
    Eof,
};

// What a cursor tells the grid around it. Every call is synchronous: the
// cursor continues its movement only when the call returns, and a listener
// may call back into the cursor (refill the page, Refresh) meanwhile.
class GridCursorListener
{
public:
    virtual ~GridCursorListener() = default;

    virtual void cursorLeaveCell(int oldRow, int oldCol) = 0;
    virtual void cursorMoveHighlight(int row, int col) = 0;
    virtual void cursorEnterCell(int row, int col) = 0;
    virtual void cursorRequest(GridRequest request) = 0;

protected:
    GridCursorListener() = default;
    GridCursorListener(const GridCursorListener &) = default;
    GridCursorListener &operator=(const GridCursorListener &) = default;
};
