#pragma once

#include "updater/rwthread.h"

#include <QDialog>
#include <QPointer>

class MessageBoxes;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// "Programming FLASH ....": shown for one update run. Showing it starts a
// worker; closing it (Cancel, Esc, the close box, or the worker at its end)
// raises the worker's stop flag.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    TForm2(const QComboBox *portList, MessageBoxes &boxes, const rwThread::Options &options,
           QWidget *parent = nullptr);
    ~TForm2() override;

    QProgressBar *ProgressBar1() const { return m_progressBar1; }
    QPushButton *Button1() const { return m_button1; }
    // Beside the bar: the block on its way and how often it went again.
    QLabel *blockLabel() const { return m_blockLabel; }
    // The worker this window started last; null before the first run or once it has ended.
    rwThread *latestWorker() const { return m_latestWorker; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void FormShow();
    void FormClose();
    void Button1Click();

private:
    void startWorker();
    void workerMaximum(int maximum);
    void workerPosition(int position);
    void workerBlock(int block, int blocks, int resends);
    void workerEnded(const UpdateOutcome &outcome);
    void workerClose();
    bool fromLatestWorker() const;

    const QComboBox *m_portList = nullptr;
    MessageBoxes &m_boxes;
    rwThread::Options m_options;
    QProgressBar *m_progressBar1 = nullptr;
    QPushButton *m_button1 = nullptr;
    QLabel *m_blockLabel = nullptr;
    QPointer<rwThread> m_latestWorker;
    bool m_showingOutcome = false;
    bool m_closeAfterOutcome = false;
};
