/*
 * Declares the main window, which offers the port choice and opens its child dialog TForm2 for
 * each run.
 */
#pragma once

#include "updater/rwthread.h"

#include <QWidget>

class MessageBoxes;
class QComboBox;
class QPushButton;
class TForm2;

// "VELTRA Programmer Update": the warning, the COM port list, START and Exit.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // TForm2 keeps boxes as a reference, so the object must outlive this window.
    explicit TForm1(MessageBoxes &boxes, const rwThread::Options &options = rwThread::Options(),
                    QWidget *parent = nullptr);

    QComboBox *ComboBox1() const { return m_comboBox1; }
    QPushButton *Button5() const { return m_button5; }
    QPushButton *Button4() const { return m_button4; }
    TForm2 *Form2() const { return m_form2; }

private slots:
    void Button4Click();
    void Button5Click();

private:
    QWidget *makeWarning();
    QWidget *makePortFrame();

    // Qt's parent-child tree deletes these widgets with the window; the pointers do not own them.
    QComboBox *m_comboBox1 = nullptr;
    QPushButton *m_button5 = nullptr;
    QPushButton *m_button4 = nullptr;
    TForm2 *m_form2 = nullptr;
};
