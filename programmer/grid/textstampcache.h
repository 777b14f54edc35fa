#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

// Pre-rendered images of the texts a surface draws. Laying out a text costs
// far more than copying its pixels, and a page repeats a few hundred texts
// ("00" ... "FF") over and over, so each text is laid out and rendered once
// per font and colour setting.
class TextStampCache
{
public:
    struct Stamp
    {
        QImage image;
        QPoint offset;
        qreal width = 0;
        qreal height = 0;
    };

    static constexpr int MaxStamps = 4096;

    void setStyle(const QFont &font, const QColor &foreColor, const QColor &backColor, bool opaque);
    const Stamp &stamp(const QString &text);

private:
    Stamp render(const QString &text) const;

    QHash<QString, Stamp> m_stamps;
    QFont m_font;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
    bool m_opaque = false;
};
