#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class GridSurface;
class QImage;

// The rectangle that marks the current cell. It lies over its surface and
// combines with the pixels under it instead of covering them: inverted while
// the surface has the focus, AND-ed with the highlight's colours otherwise.
class GridHighlight : public QObject
{
    Q_OBJECT

public:
    enum class DrawMode { Invert, MaskPen };

    explicit GridHighlight(GridSurface *surface);

    GridSurface *surface() const;

    QRect geometry() const { return m_geometry; }
    void move(QPoint topLeft);
    void resize(QSize size);

    DrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode mode);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // In mask-pen mode the inside is AND-ed with the fill colour (when filled)
    // and a border of borderWidth pixels with the border colour. In invert mode
    // the colours do not matter; each covered pixel is inverted once.
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);

    // Combines the highlight with a copy of the pixels under it; the copy's
    // top-left pixel is the highlight's top-left pixel.
    void applyTo(QImage &pixelsUnder) const;

private:
    void changed(const QRect &oldGeometry);

    QRect m_geometry;
    DrawMode m_drawMode = DrawMode::MaskPen;
    bool m_visible = true;
    QColor m_fillColor = QColor(0x80, 0xFF, 0xFF);
    bool m_filled = true;
    QColor m_borderColor = QColor(Qt::black);
    int m_borderWidth = 0;
};
