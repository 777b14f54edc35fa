/*
 * Builds a framed caption over a bar and passes texts and percentages on to them; showing the box
 * is left to its user, as Start does not do it.
 */
#include "editor/ui/progressbox.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ProgressBox::ProgressBox(QWidget *parent)
    : QFrame(parent)
    , m_label8(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameShape(QFrame::StyledPanel);
    m_label8->setObjectName(QStringLiteral("Label8"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(m_label8);
    layout->addWidget(m_bar);
    hide();
}

void ProgressBox::Start(const QString &activity)
{
    m_label8->setText(activity);
    m_bar->setValue(0);
}

void ProgressBox::ShowPercent(int percent)
{
    // QProgressBar ignores a value outside 0 to 100, so the bar then stays where it was.
    m_bar->setValue(percent);
}

int ProgressBox::Percent() const
{
    return m_bar->value();
}
