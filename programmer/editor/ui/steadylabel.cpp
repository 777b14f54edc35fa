/*
 * Holds a QLabel outside any layout and sizes it by hand on each resize.
 */
#include "editor/ui/steadylabel.h"

#include <QLabel>
#include <QResizeEvent>

SteadyLabel::SteadyLabel(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize SteadyLabel::sizeHint() const
{
    // Frame and margin count twice, above and below the text; the width asked for is 0.
    const int frame = 2 * (m_label->frameWidth() + m_label->margin());
    return {0, m_label->fontMetrics().height() + frame};
}

QSize SteadyLabel::minimumSizeHint() const
{
    return sizeHint();
}

void SteadyLabel::resizeEvent(QResizeEvent *event)
{
    m_label->setGeometry(QRect(QPoint(0, 0), event->size()));
}
