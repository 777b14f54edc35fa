#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The About box: four information items, the text of the chosen one below
// them, and OK.
class frmAbout : public QWidget
{
    Q_OBJECT

public:
    static constexpr char Prompt[] = QT_TR_NOOP("Please, select information item above!!!");

    explicit frmAbout(QWidget *parent = nullptr);

    // The text shown for item 1 to 4; "" for any other index.
    static QString InfoText(int index);

    void lstMain_ItemClick(int index);
    void cmdOK_Click();

    QListWidget *lstMain() const { return m_lstMain; }
    QLabel *lblInfo() const { return m_lblInfo; }
    QPushButton *cmdOK() const { return m_cmdOK; }

private:
    // Room a text keeps around it inside its label, in pixels.
    static constexpr QSize TextSlack{4, 2};

    void Form_Load();
    void FitTexts(QLabel *webAddress);

    QListWidget *m_lstMain = nullptr;
    QLabel *m_lblInfo = nullptr;
    QPushButton *m_cmdOK = nullptr;
};
