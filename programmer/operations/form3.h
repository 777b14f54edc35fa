#pragma once

#include <QWidget>

class QLabel;

// The busy window that stands in for the main window while an operation
// exchanges data with the box.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

    QLabel *lblState() const { return m_lblState; }
    // Tells the user that the box must not be interrupted now.
    void ShowPleaseWait();

signals:
    // The user closed the window. The operation decides what that means:
    // the window stays until the operation ends and takes it away.
    void CloseRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_lblState = nullptr;
};
