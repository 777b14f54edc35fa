/*
 * Turns byte counts into text for a sink, which is the only way out for the output. Begin sets the
 * label and the first percentage to report, Update scales each count for the chosen style, and
 * Note and Begin both go through Finish so that an open bar line is ended before anything else is
 * written. The bar's state is whether one is on screen and how long its last line was.
 */
#include "cli/progressrenderer.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

ProgressRenderer::ProgressRenderer(Style style, Sink sink)
    : m_style(style)
    , m_sink(std::move(sink))
{
}

void ProgressRenderer::Begin(const QString &label)
{
    Finish();
    m_label = label;
    m_nextLinePercent = LineStepPercent;
}

void ProgressRenderer::Update(qint64 done, qint64 total, double elapsedSeconds, double remainingSeconds)
{
    // Both drawings divide by the total, so an operation of zero or unknown size shows nothing.
    if (total <= 0)
        return;
    // Keeps the bar within its width: a count above the total would make the number of dots
    // negative.
    done = std::clamp<qint64>(done, 0, total);
    if (m_style == Style::Bar)
        DrawBar(done, total, elapsedSeconds, remainingSeconds);
    else if (m_style == Style::Lines)
        WriteLines(done, total, elapsedSeconds);
}

void ProgressRenderer::Note(const QString &text)
{
    if (m_style == Style::Silent)
        return;
    Finish();
    m_sink(QStringLiteral("%1: %2\n").arg(m_label, text));
}

void ProgressRenderer::Finish()
{
    if (m_barShown)
        m_sink(QStringLiteral("\n"));
    m_barShown = false;
    m_lastBarLength = 0;
}

QString ProgressRenderer::FormatDuration(double seconds)
{
    // Rounds to whole seconds and floors at zero, so 89.6 gives "1:30" and a negative estimate
    // gives "0:00".
    const qint64 whole = std::max<qint64>(0, std::llround(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void ProgressRenderer::DrawBar(qint64 done, qint64 total, double elapsedSeconds, double remainingSeconds)
{
    // Integer division rounds down: 50 of 200 bytes fill 7 of 30 places, and the last place fills
    // only when all bytes are done.
    const qint64 filled = done * BarWidth / total;
    const double rate = elapsedSeconds > 0 ? double(done) / elapsedSeconds : 0.0;
    QString line = QCoreApplication::translate("ProgressRenderer", "%1 [%2%3] %4/%5 bytes  %6 B/s  %7 left")
                       .arg(m_label, QString(filled, QLatin1Char('#')), QString(BarWidth - filled, QLatin1Char('.')))
                       .arg(done)
                       .arg(total)
                       .arg(rate, 0, 'f', 1)
                       .arg(FormatDuration(remainingSeconds));
    // A shorter line than the last one must wipe the rest of it.
    const qsizetype length = line.size();
    line = line.leftJustified(std::max(length, m_lastBarLength));
    // Keeps the length without the padding, so that the next line is only padded as far as visible
    // text reaches.
    m_lastBarLength = length;
    m_sink(QStringLiteral("\r") + line);
    m_barShown = true;
}

void ProgressRenderer::WriteLines(qint64 done, qint64 total, double elapsedSeconds)
{
    const qint64 percent = done * 100 / total;
    if (percent < m_nextLinePercent)
        return;
    m_sink(QCoreApplication::translate("ProgressRenderer", "%1: %2% (%3/%4 bytes, %5 s)\n")
               .arg(m_label)
               .arg(percent / LineStepPercent * LineStepPercent)
               .arg(done)
               .arg(total)
               .arg(elapsedSeconds, 0, 'f', 1));
    // Steps jumped over are not made up for: going from 0 to 35 % writes one line saying 30 %, and
    // the next comes at 40 %.
    m_nextLinePercent = int(percent / LineStepPercent * LineStepPercent + LineStepPercent);
}
