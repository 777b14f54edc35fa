#include "grid/gridhighlight.h"

#include "grid/gridsurface.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

GridHighlight::GridHighlight(GridSurface *surface)
    : QObject(surface)
{
}

GridSurface *GridHighlight::surface() const
{
    return static_cast<GridSurface *>(parent());
}

void GridHighlight::move(QPoint topLeft)
{
    const QRect old = m_geometry;
    m_geometry.moveTopLeft(topLeft);
    changed(old);
}

void GridHighlight::resize(QSize size)
{
    const QRect old = m_geometry;
    m_geometry.setSize(size);
    changed(old);
}

void GridHighlight::setDrawMode(DrawMode mode)
{
    m_drawMode = mode;
    changed(m_geometry);
}

void GridHighlight::setVisible(bool visible)
{
    m_visible = visible;
    changed(m_geometry);
}

void GridHighlight::setFillColor(const QColor &color)
{
    m_fillColor = color;
    changed(m_geometry);
}

void GridHighlight::setFilled(bool filled)
{
    m_filled = filled;
    changed(m_geometry);
}

void GridHighlight::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    changed(m_geometry);
}

void GridHighlight::setBorderWidth(int width)
{
    m_borderWidth = qMax(0, width);
    changed(m_geometry);
}

void GridHighlight::changed(const QRect &oldGeometry)
{
    if (GridSurface *owner = surface())
        owner->update(QRegion(oldGeometry) + m_geometry);
}

// Border and inside never overlap, so no pixel is inverted twice.
void GridHighlight::applyTo(QImage &pixelsUnder) const
{
    const QRect whole(QPoint(0, 0), m_geometry.size());
    const int border = qMin(m_borderWidth, qMin(whole.width(), whole.height()) / 2 + 1);
    const QRect inside = whole.adjusted(border, border, -border, -border);
    const QRegion frame = QRegion(whole) - QRegion(inside);
    const bool invert = m_drawMode == DrawMode::Invert;

    QPainter painter(&pixelsUnder);
    painter.setCompositionMode(invert ? QPainter::RasterOp_NotDestination
                                      : QPainter::RasterOp_SourceAndDestination);
    if (m_filled && inside.isValid())
        painter.fillRect(inside, m_fillColor);
    for (const QRect &part : frame)
        painter.fillRect(part, m_borderColor);
}
