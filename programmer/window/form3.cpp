#include "window/form3.h"

#include "window/progresspanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr char PleaseWaitText[] = QT_TRANSLATE_NOOP("Form3", "The box is writing the chip and must not be interrupted; "
                                                             "this window closes by itself.");
}

Form3::Form3(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("VELTRA"));
    m_lblState = new QLabel(tr("Working..."));
    m_lblState->setObjectName(QStringLiteral("lblState"));
    QFont font(QStringLiteral("MS Sans Serif"), 12);
    font.setStyleHint(QFont::SansSerif);
    m_lblState->setFont(font);
    m_lblState->setAlignment(Qt::AlignCenter);
    // The notice has its own line, wrapped to the window's width, so that
    // "Working..." keeps its place.
    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("lblNotice"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
    m_progress = new ProgressPanel;
    connect(m_progress, &ProgressPanel::stopRequested, this, &Form3::CloseRequested);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblState);
    layout->addWidget(m_notice);
    layout->addWidget(m_progress);
    resize(360, 200);
}

void Form3::ShowPleaseWait()
{
    m_notice->setText(tr(PleaseWaitText));
    m_notice->show();
    FitTexts();
}

void Form3::SetOperation(const QString &name, bool stoppable, const QString &reason)
{
    m_progress->setOperation(name, stoppable, reason);
    FitTexts();
}

// A window of its own does not grow by itself for wrapped texts (a longer
// reason, a longer language): it takes the height its width needs for them.
void Form3::FitTexts()
{
    QLayout *box = layout();
    box->activate();
    const int needed = box->hasHeightForWidth() ? box->totalHeightForWidth(width()) : box->totalSizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

void Form3::closeEvent(QCloseEvent *event)
{
    // Hiding the window here would leave the user with no window at all.
    event->ignore();
    emit CloseRequested();
}
