#pragma once

#include <QWidget>
#include <chrono>

class QLabel;
class QProgressBar;
class QPushButton;

// The part of the busy window that follows a command: the step under way
// and its bytes, one bar with the time gone and the time left for the whole
// command (a backup, the operation and its verify alike), and either a Stop
// button or, on its own line, the reason why the step cannot be stopped.
class ProgressPanel : public QWidget
{
    Q_OBJECT

public:
    using Milliseconds = std::chrono::milliseconds;

    explicit ProgressPanel(QWidget *parent = nullptr);

    // Names the operation; an operation that cannot be stopped shows why
    // instead of the Stop button.
    void setOperation(const QString &name, bool stoppable, const QString &reason = QString());
    // The step's place in the command and its bytes done of total (none for
    // CLEAR WPO and BULK ERASE).
    void showStep(int number, int count, qint64 done, qint64 total);
    // The whole command's time gone and left; the bar fills with the time,
    // so that it moves on through the box's waits after the last byte.
    // A report comes with every byte; the panel is drawn again only when
    // RepaintInterval of the command's time has gone by since it was last
    // drawn, at a new step, when a step's last byte is in and at the end,
    // so that the end is always shown as it is.
    void showProgress(qint64 done, qint64 total, Milliseconds elapsed, Milliseconds remaining);
    // Shows the last report given, drawn or not.
    void flush();

    static constexpr Milliseconds RepaintInterval{250};

    // "0:07", "1:05", "12:00": whole seconds, cut down or, for a time still
    // to come, rounded up, so that "0:00" left means nothing is left.
    enum class Rounding { Down, Up };
    static QString durationText(Milliseconds span, Rounding rounding = Rounding::Down);

    QLabel *operationLabel() const { return m_operation; }
    QLabel *stepLabel() const { return m_step; }
    QProgressBar *bar() const { return m_bar; }
    QLabel *elapsedLabel() const { return m_elapsed; }
    QLabel *remainingLabel() const { return m_remaining; }
    QPushButton *stopButton() const { return m_stop; }
    QLabel *reasonLabel() const { return m_reason; }

signals:
    void stopRequested();
    // Each progress report, as showProgress was given it.
    void progressShown(qint64 done, qint64 total, qint64 elapsedMs, qint64 remainingMs);

private:
    struct Report
    {
        int number = 0;
        int count = 0;
        qint64 done = 0;
        qint64 total = 0;
        Milliseconds elapsed{0};
        Milliseconds remaining{0};
    };

    bool isDue() const;
    void apply();

    // The latest report, and the one the labels and the bar show.
    Report m_latest;
    Report m_shown;
    bool m_anyShown = false;
    QLabel *m_operation = nullptr;
    QLabel *m_step = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_elapsed = nullptr;
    QLabel *m_remaining = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_reason = nullptr;
};
