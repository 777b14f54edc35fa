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

protected:
    // The operation ends by itself within seconds; closing the window must not
    // strand the user halfway, so the close box is ignored meanwhile.
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_lblState = nullptr;
};
