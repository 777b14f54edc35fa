#pragma once

#include <QString>
#include <functional>

// Shows an operation's progress on standard error: on a terminal a bar that
// redraws itself with the bytes done, the rate and the time left; elsewhere
// (a log, a pipe) one line each time another 10 % is done; nothing at all
// when silenced.
class ProgressRenderer
{
public:
    enum class Style { Bar, Lines, Silent };
    using Sink = std::function<void(const QString &text)>;

    static constexpr int BarWidth = 30;
    static constexpr int LineStepPercent = 10;

    ProgressRenderer(Style style, Sink sink);

    // Starts a new run under a label ("read", "program", "backup").
    void Begin(const QString &label);
    void Update(qint64 done, qint64 total, double elapsedSeconds, double remainingSeconds);
    // One line under the label, for a step without a count of bytes.
    void Note(const QString &text);
    // Ends the bar's line, so that what follows starts on a line of its own.
    void Finish();

    static QString FormatDuration(double seconds);

private:
    void DrawBar(qint64 done, qint64 total, double elapsedSeconds, double remainingSeconds);
    void WriteLines(qint64 done, qint64 total, double elapsedSeconds);

    Style m_style;
    Sink m_sink;
    QString m_label;
    int m_nextLinePercent = LineStepPercent;
    bool m_barShown = false;
    qsizetype m_lastBarLength = 0;
};
