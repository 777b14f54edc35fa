#pragma once

#include <QWidget>
#include <chrono>

class QLabel;
class QProgressBar;
class QPushButton;

// The part of the busy window that follows an operation: its name, a bar,
// the time gone and the time left, and either a Stop button or the reason
// why the operation cannot be stopped.
class ProgressPanel : public QWidget
{
    Q_OBJECT

public:
    using Milliseconds = std::chrono::milliseconds;

    explicit ProgressPanel(QWidget *parent = nullptr);

    // Names the operation; an operation that cannot be stopped shows why
    // instead of the Stop button.
    void setOperation(const QString &name, bool stoppable, const QString &reason = QString());
    // Bytes done of total; the bar fills with the time, so that it moves on
    // through the box's waits after the last byte.
    void showProgress(qint64 done, qint64 total, Milliseconds elapsed, Milliseconds remaining);

    // "0:07", "1:05", "12:00": whole seconds, cut down or, for a time still
    // to come, rounded up, so that "0:00" left means nothing is left.
    enum class Rounding { Down, Up };
    static QString durationText(Milliseconds span, Rounding rounding = Rounding::Down);

    QLabel *operationLabel() const { return m_operation; }
    QProgressBar *bar() const { return m_bar; }
    QLabel *elapsedLabel() const { return m_elapsed; }
    QLabel *remainingLabel() const { return m_remaining; }
    QPushButton *stopButton() const { return m_stop; }
    QLabel *reasonLabel() const { return m_reason; }

signals:
    void stopRequested();
    // Each progress shown, as showProgress was given it.
    void progressShown(qint64 done, qint64 total, qint64 elapsedMs, qint64 remainingMs);

private:
    QLabel *m_operation = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_elapsed = nullptr;
    QLabel *m_remaining = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_reason = nullptr;
};
