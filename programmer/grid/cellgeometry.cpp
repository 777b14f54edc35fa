#include "grid/cellgeometry.h"

#include <QtGlobal>
#include <cmath>

CellGeometry::CellGeometry(QSize surfaceSize)
    : m_cellWidth(qMax(1, surfaceSize.width() / Columns))
    , m_cellHeight(qMax(1, surfaceSize.height() / PageRows))
{
}

QRect CellGeometry::cellRect(int row, int col) const
{
    return {col * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight};
}

int CellGeometry::rowAt(int y, int lastRow) const
{
    return qMin(qMax(0, y) / m_cellHeight, lastRow);
}

int CellGeometry::colAt(int x) const
{
    return qMin(qMax(0, x) / m_cellWidth, Columns - 1);
}

QPoint CellGeometry::textTopLeft(int row, int col, qreal textWidth, qreal lineHeight) const
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    const double x = double(col) * m_cellWidth + m_cellWidth / 2.0 - textWidth / 2.0;
    const double y = double(row) * m_cellHeight + m_cellHeight / 2.0 - lineHeight / 2.0;
    return {int(std::nearbyint(x)), int(std::nearbyint(y))};
}
