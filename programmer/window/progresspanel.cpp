/*
 * Collects progress reports and draws them at a bounded rate. showStep() and showProgress() both
 * write into m_latest; showProgress() then lets isDue() decide whether apply() copies it to the
 * labels and the bar. m_shown keeps what was last drawn, as the measure for the next decision.
 */
#include "window/progresspanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The bar counts in thousandths of the operation's whole time.
constexpr int BarSteps = 1000;

// The label has no parent yet; the panel becomes its owner when the grid takes it in.
QLabel *NamedLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

ProgressPanel::ProgressPanel(QWidget *parent)
    : QWidget(parent)
    , m_operation(NamedLabel("lblOperation"))
    , m_step(NamedLabel("lblStep"))
    , m_bar(new QProgressBar)
    , m_elapsed(NamedLabel("lblElapsed"))
    , m_remaining(NamedLabel("lblRemaining"))
    , m_stop(new QPushButton(tr("&Stop")))
    , m_reason(NamedLabel("lblReason"))
{
    QFont bold = m_operation->font();
    bold.setBold(true);
    m_operation->setFont(bold);
    m_operation->setAlignment(Qt::AlignCenter);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, BarSteps);
    m_bar->setValue(0);
    m_bar->setFormat(QStringLiteral("%p%"));
    m_step->setAlignment(Qt::AlignCenter);
    m_remaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stop->setObjectName(QStringLiteral("cmdStop"));
    m_reason->setWordWrap(true);
    m_reason->hide();
    connect(m_stop, &QPushButton::clicked, this, &ProgressPanel::stopRequested);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_operation, 0, 0, 1, 2);
    grid->addWidget(m_step, 1, 0, 1, 2);
    grid->addWidget(m_bar, 2, 0, 1, 2);
    grid->addWidget(m_elapsed, 3, 0);
    grid->addWidget(m_remaining, 3, 1);
    grid->addWidget(m_reason, 4, 0, 1, 2);
    grid->addWidget(m_stop, 5, 0, 1, 2, Qt::AlignCenter);
    apply();
    // apply() has just drawn the zeros as a starting picture. Taking the mark back makes the first
    // real report count as due.
    m_anyShown = false;
}

void ProgressPanel::setOperation(const QString &name, bool stoppable, const QString &reason)
{
    m_operation->setText(name);
    // A new command is drawn from its first report on.
    m_anyShown = false;
    m_stop->setVisible(stoppable);
    m_reason->setText(stoppable ? QString() : reason);
    m_reason->setVisible(!stoppable && !reason.isEmpty());
}

void ProgressPanel::showProgress(qint64 done, qint64 total, Milliseconds elapsed, Milliseconds remaining)
{
    m_latest.done = done;
    m_latest.total = total;
    m_latest.elapsed = elapsed;
    m_latest.remaining = remaining;
    // The step number and count come from the last showStep(), so that call has to come first when
    // a step begins.
    if (isDue())
        apply();
    // Sent for reports that were not drawn as well.
    emit progressShown(done, total, elapsed.count(), remaining.count());
}

// Only records the step; it appears with the next report that is due, or at flush().
void ProgressPanel::showStep(int number, int count, qint64 done, qint64 total)
{
    m_latest.number = number;
    m_latest.count = count;
    m_latest.done = done;
    m_latest.total = total;
}

void ProgressPanel::flush()
{
    apply();
}

// Each repaint of the panel costs more than the report behind it; bytes come
// every 75 ms, and a few repaints a second show the same.
bool ProgressPanel::isDue() const
{
    // With the last drawing at 1000 ms, reports at 1075, 1150 and 1225 ms are held back and the
    // one at 1300 ms is drawn. A step's last byte is drawn once, as done then equals what is shown
    // and the waits after it follow the interval again. An elapsed time below the shown one means
    // the clock began anew.
    const Report &now = m_latest;
    const Report &shown = m_shown;
    return !m_anyShown || now.remaining.count() <= 0 || now.number != shown.number || now.count != shown.count
           || (now.total > 0 && now.done >= now.total && shown.done != now.done) || now.elapsed < shown.elapsed
           || now.elapsed - shown.elapsed >= RepaintInterval;
}

void ProgressPanel::apply()
{
    const Report &now = m_latest;
    // The whole is time gone plus time left: 3000 and 9000 ms give 3000 * 1000 / 12000 = 250
    // thousandths, or 25%. With nothing left the bar is full; with both at zero it stays empty
    // instead of dividing by zero.
    const qint64 whole = now.elapsed.count() + now.remaining.count();
    m_bar->setValue(whole > 0 ? int(now.elapsed.count() * BarSteps / whole) : 0);
    m_elapsed->setText(tr("Elapsed %1").arg(durationText(now.elapsed)));
    m_remaining->setText(tr("Remaining %1").arg(durationText(now.remaining, Rounding::Up)));
    // A command that carries no bytes shows only its time.
    const QString bytes = now.total > 0 ? tr("%L1 of %Ln bytes", nullptr, int(now.total)).arg(now.done) : QString();
    const QString step = now.count > 1 ? tr("Step %1 of %2").arg(now.number).arg(now.count) : QString();
    // If either part is empty, joining them gives the other alone, without a stray colon.
    m_step->setText(step.isEmpty() || bytes.isEmpty() ? step + bytes : tr("%1: %2", "step of the command: bytes done").arg(step, bytes));
    m_shown = now;
    m_anyShown = true;
}

QString ProgressPanel::durationText(Milliseconds span, Rounding rounding)
{
    // Negative spans count as zero. Adding 999 before the division rounds up: 1 ms becomes 0:01,
    // 64001 ms becomes 1:05, and 0 stays 0:00.
    const qint64 ms = qMax<qint64>(0, span.count()) + (rounding == Rounding::Up ? 999 : 0);
    const qint64 seconds = ms / 1000;
    // Minutes run on past the hour: 3600 seconds give 60:00.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
