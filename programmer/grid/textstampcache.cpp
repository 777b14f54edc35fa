#include "grid/textstampcache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

void TextStampCache::setStyle(const QFont &font, const QColor &foreColor, const QColor &backColor,
                              bool opaque)
{
    if (font == m_font && foreColor == m_foreColor && backColor == m_backColor && opaque == m_opaque)
        return;
    m_font = font;
    m_foreColor = foreColor;
    m_backColor = backColor;
    m_opaque = opaque;
    m_stamps.clear();
}

const TextStampCache::Stamp &TextStampCache::stamp(const QString &text)
{
    auto found = m_stamps.constFind(text);
    if (found != m_stamps.constEnd())
        return *found;
    if (m_stamps.size() >= MaxStamps)
        m_stamps.clear();
    return *m_stamps.insert(text, render(text));
}

// The image reaches a few pixels beyond the text's box on every side, for
// glyphs that overhang their advance; those pixels stay transparent unless a
// glyph covers them.
TextStampCache::Stamp TextStampCache::render(const QString &text) const
{
    const QFontMetricsF metrics(m_font);
    Stamp result;
    result.width = metrics.horizontalAdvance(text);
    result.height = metrics.boundingRect(text).height();
    const int margin = qCeil(metrics.height() / 4) + 1;
    result.offset = QPoint(-margin, -margin);
    const QRectF box(margin, margin, result.width, metrics.height());
    result.image = QImage(qCeil(box.width()) + 2 * margin, qCeil(box.height()) + 2 * margin,
                          QImage::Format_ARGB32_Premultiplied);
    result.image.fill(Qt::transparent);
    QPainter painter(&result.image);
    if (m_opaque)
        painter.fillRect(box, m_backColor);
    painter.setFont(m_font);
    painter.setPen(m_foreColor);
    painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    return result;
}
