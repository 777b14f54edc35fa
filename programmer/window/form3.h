#pragma once

#include <QWidget>

class ProgressPanel;
class QLabel;

// The busy window that stands in for the main window while an operation
// exchanges data with the box.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

    QLabel *lblState() const { return m_lblState; }
    // Why the window cannot be closed now; hidden until the user tries.
    QLabel *Notice() const { return m_notice; }
    // The operation's name, bar and times under the caption.
    ProgressPanel *Progress() const { return m_progress; }
    // Names the operation; one that cannot be stopped says why instead of
    // offering Stop.
    void SetOperation(const QString &name, bool stoppable, const QString &reason = QString());
    // Tells the user that the box must not be interrupted now.
    void ShowPleaseWait();

signals:
    // The user closed the window or pressed Stop. The operation decides what that means:
    // the window stays until the operation ends and takes it away.
    void CloseRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FitTexts();

private:
    QLabel *m_lblState = nullptr;
    QLabel *m_notice = nullptr;
    ProgressPanel *m_progress = nullptr;
};
