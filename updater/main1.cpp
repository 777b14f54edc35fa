/*
 * Builds the main window and connects its two buttons. START places and shows the one TForm2
 * created in the constructor, and that showing starts the transfer; Exit and Esc both close the
 * window. The port list is shared: TForm2 holds a pointer to the combo box and reads the current
 * text whenever it starts a worker, so a port chosen between runs applies to the next one.
 */
#include "updater/main1.h"

#include "updater/desktopplacement.h"
#include "updater/fwrite.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TForm1::TForm1(MessageBoxes &boxes, const rwThread::Options &options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_comboBox1(new QComboBox)
    , m_button5(new QPushButton(tr("START")))
    , m_button4(new QPushButton(tr("Exit")))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("VELTRA Programmer Update"));
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
    m_comboBox1->setCurrentIndex(0);
    m_button5->setObjectName(QStringLiteral("Button5"));
    m_button4->setObjectName(QStringLiteral("Button4"));

    auto *layout = new QGridLayout(this);
    // The window keeps the size its contents ask for, so longer translated texts widen it and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(makeWarning(), 0, 0);
    layout->addWidget(makePortFrame(), 0, 1, Qt::AlignTop);
    layout->addWidget(m_button5, 1, 0);
    layout->addWidget(m_button4, 1, 1);
    // Tab order can only link widgets of the same window, so it is set after the layouts have
    // adopted the buttons and the combo box, which were created without a parent.
    setTabOrder(m_button5, m_button4);
    setTabOrder(m_button4, m_comboBox1);
    m_button5->setFocus();

    m_form2 = new TForm2(m_comboBox1, boxes, options, this);
    connect(m_button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(m_button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_button4, &QPushButton::click);
}

QWidget *TForm1::makeWarning()
{
    auto *warning = new QWidget;
    auto *lines = new QVBoxLayout(warning);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    const QStringList texts = {tr("WARNING !!!"), tr("To start Firmware Update"),
                               tr("Programmer Must be in Service mode"),
                               tr("Read Manual for details.")};
    // Paired with the texts by index, so both lists need the same length and order; the third line
    // is Label5 and the fourth Label3.
    const QStringList names = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label5"),
                               QStringLiteral("Label3")};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *label = new QLabel(texts[i]);
        label->setObjectName(names[i]);
        label->setAlignment(Qt::AlignHCenter);
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
        lines->addWidget(label);
    }
    return warning;
}

QWidget *TForm1::makePortFrame()
{
    auto *portArea = new QWidget;
    auto *column = new QVBoxLayout(portArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    auto *label4 = new QLabel(tr("COM Port #"));
    label4->setObjectName(QStringLiteral("Label4"));
    auto *bevel4 = new QFrame;
    bevel4->setObjectName(QStringLiteral("Bevel4"));
    bevel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *inFrame = new QVBoxLayout(bevel4);
    inFrame->setContentsMargins(4, 4, 4, 4);
    inFrame->addWidget(m_comboBox1);
    column->addWidget(label4);
    column->addWidget(bevel4);
    return portArea;
}

void TForm1::Button4Click()
{
    close();
}

// Form2 opens at the centre of the desktop each time, and no other window
// takes input until it closes.
void TForm1::Button5Click()
{
    DesktopPlacement::centre(*m_form2);
    // Returns at once, without waiting for the run; TForm2 starts its worker from its show event,
    // so the placement has to come before this.
    m_form2->show();
}
