#pragma once

#include "grid/textstampcache.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <memory>

class QPainter;

// A picture surface: a widget that shows a persistent image. What is drawn on
// it stays until the owner clears it; the widget only ever repaints from the
// image, with any GridHighlight children combined on top.
//
// Text is drawn with the widget's font, in the foreground colour, at the
// top-left corner given in pixels. The surface reports its mouse, focus and
// key events through the signals below; key presses stop here (Tab included,
// so it never moves the focus by itself) and key releases go on to the parent.
class GridSurface : public QWidget
{
    Q_OBJECT

public:
    explicit GridSurface(QWidget *parent = nullptr);
    ~GridSurface() override;

    static QFont fixedPitchFont(int pointSize);

    QColor backColor() const;
    void setBackColor(const QColor &color);
    QColor foreColor() const;
    void setForeColor(const QColor &color);
    // When false, every text is drawn on a box of the back colour that covers
    // what was drawn there before.
    bool fontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool transparent);

    void clear();
    void fillRect(const QRect &rect, const QColor &color);
    void drawText(QPoint topLeft, const QString &text);
    // Clears the cell to its colour (the back colour when none is given),
    // then draws the text in it: nothing drawn there before shows through,
    // whatever width the text has.
    void drawTextInCell(const QRect &cell, QPoint topLeft, const QString &text, const QColor &cellColor = {});
    // A page of cells is drawn with one painter, from beginCells to
    // endCells, instead of one for every cell: a page move draws 640 cells.
    void beginCells();
    void endCells();
    // Moves the pixels of the rectangle down by dy (up for a negative dy);
    // what is uncovered keeps its old pixels until it is drawn again.
    void scrollArea(const QRect &area, int dy);
    // Counts every drawing that may have changed pixels its owner does not
    // know of: clearing, free text and rectangles, a new font or palette.
    quint64 generation() const { return m_generation; }
    // Advance width and line height of a text in the surface's font.
    qreal textWidth(const QString &text) const;
    qreal textHeight(const QString &text) const;

    const QImage &image() const { return m_image; }
    // The image with the highlights combined, as the screen shows it.
    QImage composed() const;

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void KeyPress(const QString &text);
    void KeyUp(int key, Qt::KeyboardModifiers shift);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static QPoint pixelAt(QPointF position);
    void paintHighlights(QPainter &painter, const QRect &dirty) const;

    const TextStampCache::Stamp &stamp(const QString &text) const;
    const TextStampCache::Stamp &cellStamp(const QString &text) const;

    QImage m_image;
    std::unique_ptr<QPainter> m_cellPainter;
    quint64 m_generation = 0;
    mutable TextStampCache m_stamps;
    // Texts drawn on cells that were filled first need no box of their own.
    mutable TextStampCache m_cellStamps;
    bool m_fontTransparent = true;
    bool m_pressed = false;
};
