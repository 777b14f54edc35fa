#pragma once

#include "grid/gridcursor.h"
#include "grid/gridcursorlistener.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class GridHighlight;
class GridSurface;

// A page of 16-column text cells on a picture surface, with one current cell
// marked by a highlight. The owner says where the page starts in the data
// (Pointer, from 1) and how long the data is (Max), fills the cells (setValue)
// and answers the request signals by moving the page, setting Rows, refilling
// and calling Refresh. All signals are emitted synchronously: connect them
// directly; the grid continues its movement when the handlers return.
class Grid : public QObject, private GridCursorListener
{
    Q_OBJECT

public:
    static constexpr int Columns = CellGeometry::Columns;
    static constexpr int PageRows = CellGeometry::PageRows;
    static constexpr char BeyondData[] = "-1";

    explicit Grid(QObject *parent = nullptr);
    ~Grid() override;

    void InitializeGrid(GridSurface *PicCtl, GridHighlight *ChildCtl);
    void Refresh();
    // The page moved by whole rows (positive: its content moves down): what
    // the surface shows moves with it, so that only the rows that come in
    // are drawn again when the values are set.
    void ScrollRows(int rows);
    void Reset();
    void SelectCell(int RowIndex, int ColIndex);

    // An index outside the page is refused: the read gives an empty text, the
    // write returns false and changes nothing.
    QString Value(int RowIndex, int ColIndex) const;
    bool setValue(int RowIndex, int ColIndex, const QString &newData);

    // A colour of its own for a cell's background (selected, changed ...);
    // an invalid colour gives the surface's back colour again. Writing Rows
    // returns every cell to the back colour.
    void setCellBackground(int RowIndex, int ColIndex, const QColor &color);
    QColor CellBackground(int RowIndex, int ColIndex) const;

    int Row() const;
    void setRow(int newData);
    int Col() const;
    void setCol(int newData);
    int Rows() const;
    void setRows(int newData);
    qint64 Pointer() const;
    void setPointer(qint64 newData);
    qint64 Max() const;
    void setMax(qint64 newData);
    bool HasFocus() const;

    bool IsBeyondData(int RowIndex, int ColIndex) const;
    QRect CellRect(int RowIndex, int ColIndex) const;
    GridSurface *surface() const;
    GridHighlight *highlight() const;

signals:
    void EnterCell(int Row, int Col);
    void LeaveCell(int OldRow, int OldCol);
    void RequestNextRow();
    void RequestPreviousRow();
    void RequestNextPage();
    void RequestPreviousPage();
    void RequestBOF();
    void RequestEOF();
    void Click();

private:
    void cursorLeaveCell(int oldRow, int oldCol) override;
    void cursorMoveHighlight(int row, int col) override;
    void cursorEnterCell(int row, int col) override;
    void cursorRequest(GridRequest request) override;

    void connectSurface();
    void onGotFocus();
    void onLostFocus();
    void onKeyDown(int key, Qt::KeyboardModifiers shift);
    void onMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    bool isOnPage(int row, int col) const;
    void drawCell(int row, int col);
    void forgetDrawn();

    // What each cell of the surface shows, so that a cell is drawn only when
    // its text or colour changes; valid while the surface's generation is.
    struct Drawn
    {
        QString text;
        QColor colour;
        bool valid = false;
    };
    std::vector<Drawn> m_drawn;
    quint64 m_drawnGeneration = 0;

    GridCursor m_cursor{*this};
    std::vector<QString> m_texts;
    std::vector<QColor> m_backgrounds;
    QPointer<GridSurface> m_surface;
    QPointer<GridHighlight> m_highlight;
};
