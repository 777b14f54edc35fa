#include "grid/gridsurface.h"

#include "grid/gridhighlight.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <cstring>
#include <optional>

GridSurface::GridSurface(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(backColor());
}

GridSurface::~GridSurface() = default;

QFont GridSurface::fixedPitchFont(int pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
    return font;
}

QColor GridSurface::backColor() const
{
    return palette().color(backgroundRole());
}

void GridSurface::setBackColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(backgroundRole(), color);
    setPalette(colours);
}

QColor GridSurface::foreColor() const
{
    return palette().color(foregroundRole());
}

void GridSurface::setForeColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(foregroundRole(), color);
    setPalette(colours);
}

void GridSurface::setFontTransparent(bool transparent)
{
    m_fontTransparent = transparent;
}

void GridSurface::clear()
{
    ++m_generation;
    if (m_cellPainter)
        m_cellPainter->fillRect(m_image.rect(), backColor());
    else
        m_image.fill(backColor());
    update();
}

void GridSurface::fillRect(const QRect &rect, const QColor &color)
{
    ++m_generation;
    std::optional<QPainter> own;
    QPainter *painter = m_cellPainter ? m_cellPainter.get() : &own.emplace(&m_image);
    painter->fillRect(rect, color);
    update(rect);
}

void GridSurface::drawText(QPoint topLeft, const QString &text)
{
    ++m_generation;
    const TextStampCache::Stamp &textStamp = stamp(text);
    const QRect area(topLeft + textStamp.offset, textStamp.image.size());
    std::optional<QPainter> own;
    QPainter *painter = m_cellPainter ? m_cellPainter.get() : &own.emplace(&m_image);
    painter->drawImage(area.topLeft(), textStamp.image);
    update(area);
}

void GridSurface::drawTextInCell(const QRect &cell, QPoint topLeft, const QString &text, const QColor &cellColor)
{
    const TextStampCache::Stamp &textStamp = cellStamp(text);
    const QRect area(topLeft + textStamp.offset, textStamp.image.size());
    std::optional<QPainter> own;
    QPainter *painter = m_cellPainter ? m_cellPainter.get() : &own.emplace(&m_image);
    painter->fillRect(cell, cellColor.isValid() ? cellColor : backColor());
    painter->drawImage(area.topLeft(), textStamp.image);
    update(area | cell);
}

void GridSurface::beginCells()
{
    if (!m_cellPainter)
        m_cellPainter = std::make_unique<QPainter>(&m_image);
}

void GridSurface::endCells()
{
    m_cellPainter.reset();
}

void GridSurface::scrollArea(const QRect &area, int dy)
{
    const QRect moved = area.translated(0, dy) & area & m_image.rect();
    if (moved.isEmpty())
        return;
    const QRect source = moved.translated(0, -dy);
    const bool painting = m_cellPainter != nullptr;
    endCells();
    // Rows are copied in the order that never reads a row already overwritten.
    const qsizetype bytes = qsizetype(moved.width()) * 4;
    const int first = dy > 0 ? moved.height() - 1 : 0;
    const int step = dy > 0 ? -1 : 1;
    for (int i = 0, row = first; i < moved.height(); ++i, row += step) {
        std::memmove(m_image.scanLine(moved.top() + row) + moved.left() * 4,
                     m_image.constScanLine(source.top() + row) + source.left() * 4, size_t(bytes));
    }
    if (painting)
        beginCells();
    update(area);
}

qreal GridSurface::textWidth(const QString &text) const
{
    return stamp(text).width;
}

qreal GridSurface::textHeight(const QString &text) const
{
    return stamp(text).height;
}

const TextStampCache::Stamp &GridSurface::stamp(const QString &text) const
{
    m_stamps.setStyle(font(), foreColor(), backColor(), !m_fontTransparent);
    return m_stamps.stamp(text);
}

const TextStampCache::Stamp &GridSurface::cellStamp(const QString &text) const
{
    m_cellStamps.setStyle(font(), foreColor(), backColor(), false);
    return m_cellStamps.stamp(text);
}

QImage GridSurface::composed() const
{
    QImage result = m_image.copy();
    QPainter painter(&result);
    paintHighlights(painter, result.rect());
    return result;
}

bool GridSurface::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        ++m_generation;
    // Tab and Backtab are keys like any other here; the owner decides what they do.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void GridSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawImage(dirty.topLeft(), m_image, dirty);
    paintHighlights(painter, dirty);
}

// The raster operations run on a copy of the pixels under each highlight, so
// they work whatever paint engine the painter uses.
void GridSurface::paintHighlights(QPainter &painter, const QRect &dirty) const
{
    const auto highlights = findChildren<GridHighlight *>(Qt::FindDirectChildrenOnly);
    for (const GridHighlight *highlight : highlights) {
        const QRect area = highlight->geometry() & m_image.rect();
        if (!highlight->isVisible() || !area.intersects(dirty))
            continue;
        QImage under = m_image.copy(highlight->geometry());
        highlight->applyTo(under);
        painter.drawImage(highlight->geometry().topLeft(), under);
    }
}

void GridSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (size().width() <= m_image.width() && size().height() <= m_image.height())
        return;
    const bool painting = m_cellPainter != nullptr;
    endCells();
    QImage grown(size().expandedTo(m_image.size()), QImage::Format_RGB32);
    grown.fill(backColor());
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
    if (painting)
        beginCells();
}

void GridSurface::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit GotFocus();
}

void GridSurface::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    emit LostFocus();
}

void GridSurface::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(event->key(), event->modifiers());
    if (!event->text().isEmpty())
        emit KeyPress(event->text());
    event->accept();
}

void GridSurface::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        emit KeyUp(event->key(), event->modifiers());
    event->ignore();
}

QPoint GridSurface::pixelAt(QPointF position)
{
    return {qFloor(position.x()), qFloor(position.y())};
}

void GridSurface::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    emit MouseDown(event->button(), event->modifiers(), pixelAt(event->position()));
}

void GridSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        return;
    const bool click = m_pressed && rect().contains(pixelAt(event->position()));
    m_pressed = false;
    if (click)
        emit Click();
}
