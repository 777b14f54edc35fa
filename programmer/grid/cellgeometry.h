#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Pixel layout of a page: 16 columns by 20 rows of equal cells, whatever the
// number of rows in use.
class CellGeometry
{
public:
    static constexpr int Columns = 16;
    static constexpr int PageRows = 20;

    CellGeometry() = default;
    explicit CellGeometry(QSize surfaceSize);

    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    QSize cellSize() const { return {m_cellWidth, m_cellHeight}; }
    QRect cellRect(int row, int col) const;

    // Row and column under a pixel, the row limited to lastRow and the column to 15.
    int rowAt(int y, int lastRow) const;
    int colAt(int x) const;

    // Top-left corner of a text of the given width centred in a cell; lineHeight
    // is the same for every text so that all cells share one base line.
    QPoint textTopLeft(int row, int col, qreal textWidth, qreal lineHeight) const;

private:
    // A surface narrower than 16 or lower than 20 pixels still gets cells of
    // one pixel, so no position ever divides by zero.
    int m_cellWidth = 1;
    int m_cellHeight = 1;
};
