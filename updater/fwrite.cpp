#include "updater/fwrite.h"

#include "updater/messageboxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

TForm2::TForm2(const QComboBox *portList, MessageBoxes &boxes, const rwThread::Options &options, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_portList(portList)
    , m_boxes(boxes)
    , m_options(options)
    , m_progressBar1(new QProgressBar(this))
    , m_button1(new QPushButton(tr("Cancel"), this))
    , m_blockLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Programming FLASH ...."));
    setModal(true);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setMinimumWidth(221);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setAutoDefault(false);

    m_blockLabel->setObjectName(QStringLiteral("BlockLabel"));
    // Room for the longest text from the start, so the window does not grow on the way.
    m_blockLabel->setMinimumWidth(m_blockLabel->fontMetrics().horizontalAdvance(
        tr("Block %L1 of %L2, sent again %Ln times", nullptr, 99999).arg(9999).arg(9999)));

    auto *barRow = new QHBoxLayout;
    barRow->addWidget(m_progressBar1, 1);
    barRow->addWidget(m_blockLabel);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_button1);
    buttonRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(barRow);
    layout->addLayout(buttonRow);
    setTabOrder(m_progressBar1, m_button1);

    connect(m_button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // Esc, Cancel, the close box and the worker's request all end here.
    connect(this, &QDialog::finished, this, &TForm2::FormClose);
}

TForm2::~TForm2()
{
    // Every worker stops and gives up waiting for message boxes before any is
    // waited for: one still waiting for the port must not start a restart.
    const QList<rwThread *> workers = findChildren<rwThread *>(Qt::FindDirectChildrenOnly);
    for (rwThread *worker : workers) {
        worker->requestStop();
        worker->abandon();
    }
    qDeleteAll(workers);
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow()
{
    m_progressBar1->setValue(0);
    m_blockLabel->clear();
    startWorker();
}

void TForm2::FormClose()
{
    if (m_latestWorker)
        m_latestWorker->requestStop();
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::startWorker()
{
    auto *worker = new rwThread(m_portList->currentText(), m_options, this);
    connect(worker, &rwThread::progressMaximum, this, &TForm2::workerMaximum, Qt::QueuedConnection);
    connect(worker, &rwThread::progressPosition, this, &TForm2::workerPosition, Qt::QueuedConnection);
    connect(worker, &rwThread::blockStarted, this, &TForm2::workerBlock, Qt::QueuedConnection);
    connect(worker, &rwThread::ended, this, &TForm2::workerEnded, Qt::QueuedConnection);
    connect(worker, &rwThread::closeRequested, this, &TForm2::workerClose, Qt::QueuedConnection);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_latestWorker = worker;
    worker->start();
}

// A run cancelled earlier may still be finishing; its bar and close requests
// belong to a window the user has already closed.
bool TForm2::fromLatestWorker() const
{
    return sender() != nullptr && sender() == m_latestWorker;
}

void TForm2::workerMaximum(int maximum)
{
    if (fromLatestWorker())
        m_progressBar1->setMaximum(maximum);
}

void TForm2::workerPosition(int position)
{
    if (fromLatestWorker())
        m_progressBar1->setValue(position);
}

// A box that stops echoing keeps a block going again without end: the count
// shows that the window is not stuck.
void TForm2::workerBlock(int block, int blocks, int resends)
{
    if (!fromLatestWorker())
        return;
    const QString text = resends > 0 ? tr("Block %L1 of %L2, sent again %Ln times", nullptr, resends) : tr("Block %L1 of %L2");
    m_blockLabel->setText(text.arg(block).arg(blocks));
}

namespace {

MessageBoxes::Icon boxIcon(UpdateOutcome::Message::Icon icon)
{
    switch (icon) {
    case UpdateOutcome::Message::Icon::None:
        return MessageBoxes::Icon::None;
    case UpdateOutcome::Message::Icon::Warning:
        return MessageBoxes::Icon::Warning;
    case UpdateOutcome::Message::Icon::Critical:
        return MessageBoxes::Icon::Critical;
    }
    return MessageBoxes::Icon::None;
}

} // namespace

// The worker has given the port back by now; a close it asks for while the
// box of its failure is up waits for the box. A stopped run is
// told unless the user has started another meanwhile; a finished one passes
// silently.
void TForm2::workerEnded(const UpdateOutcome &outcome)
{
    const bool superseded = outcome.kind == UpdateOutcome::Kind::Stopped && !fromLatestWorker();
    if (const auto message = outcome.windowMessage(); message && !superseded) {
        m_showingOutcome = true;
        m_boxes.show(isVisible() ? this : parentWidget(), message->text, message->caption, boxIcon(message->icon),
                     message->detail);
        m_showingOutcome = false;
    }
    if (std::exchange(m_closeAfterOutcome, false) && isVisible())
        close();
}

void TForm2::workerClose()
{
    if (!fromLatestWorker() || !isVisible())
        return;
    if (m_showingOutcome)
        m_closeAfterOutcome = true;
    else
        close();
}
