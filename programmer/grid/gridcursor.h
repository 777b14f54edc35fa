#pragma once

#include "grid/cellgeometry.h"
#include "grid/gridcursorlistener.h"

#include <QPoint>
#include <QtGlobal>

// The current cell of a page and every way it moves: keys, clicks, SelectCell,
// Reset and the clamp after a refill. Knows nothing of widgets or cell texts.
class GridCursor
{
public:
    static constexpr int Columns = CellGeometry::Columns;
    static constexpr int LastCol = Columns - 1;
    static constexpr int MaxRows = 32767;

    explicit GridCursor(GridCursorListener &listener);

    void initialize(const CellGeometry &geometry, bool hasFocus);
    const CellGeometry &geometry() const { return m_geometry; }

    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int newData);
    void setCol(int newData);
    int rows() const { return m_rows; }
    void setRows(int newData);
    qint64 pointer() const { return m_pointer; }
    void setPointer(qint64 newData) { m_pointer = newData; }
    qint64 max() const { return m_max; }
    void setMax(qint64 newData) { m_max = newData; }
    bool hasFocus() const { return m_hasFocus; }
    void setHasFocus(bool focus) { m_hasFocus = focus; }

    int rememberedRow() const { return m_rememberedRow; }
    int rememberedCol() const { return m_rememberedCol; }

    bool isBeyondData(int row, int col) const;

    void refresh();
    void reset();
    void selectCell(int row, int col);
    // True for the eight keys the grid acts on; others are left to the owner.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    void mouseDown(QPoint pos);

private:
    enum class Clamp { Valid, Moved };
    struct KeyAction;
    static const KeyAction KeyTable[];

    static bool isCtrl(Qt::KeyboardModifiers modifiers);
    int limitRow(int row) const { return qMin(row, m_rows - 1); }
    bool moreDataFollows() const;

    void select(int row, int col);
    void selectStep(int row, int col);
    Clamp clampStep(int row, int col);
    void pagingPreamble(GridRequest request);

    void keyDownArrow();
    void keyUpArrow();
    void keyRightArrow();
    void keyLeftArrow();
    void keyPageDown();
    void keyCtrlPageDown();
    void keyPageUp();
    void keyCtrlPageUp();
    void keyHome();
    void keyCtrlHome();
    void keyEnd();
    void keyCtrlEnd();

    GridCursorListener &m_listener;
    CellGeometry m_geometry;
    int m_row = 0;
    int m_col = 0;
    int m_rememberedRow = 0;
    int m_rememberedCol = 0;
    int m_rows = 0;
    qint64 m_pointer = 1;
    qint64 m_max = 0;
    bool m_leaveRaised = false;
    bool m_hasFocus = false;
    quint64 m_selectCount = 0;
};
