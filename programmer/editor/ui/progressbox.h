#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

// The box that shows a copy in or a write-back: a caption naming the activity
// (Label8) over a bar that fills from left to right. Hidden between copies.
class ProgressBox : public QFrame
{
    Q_OBJECT

public:
    explicit ProgressBox(QWidget *parent = nullptr);

    // Empties the bar and names the activity.
    void Start(const QString &activity);
    void ShowPercent(int percent);
    int Percent() const;

    QLabel *Label8() const { return m_label8; }

private:
    QLabel *m_label8 = nullptr;
    QProgressBar *m_bar = nullptr;
};
