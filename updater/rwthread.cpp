#include "updater/rwthread.h"

#include "updater/firmwareimage.h"
#include "updater/portnames.h"

#include <QFileInfo>
#include <mutex>

using namespace std::chrono_literals;

namespace {

const QString ErrorCaption = QStringLiteral("Error");

// A run holds the port from its opening to its end; a run started while an
// earlier one still finishes its last block waits for it instead of finding
// the port taken.
std::mutex &portTurn()
{
    static std::mutex turn;
    return turn;
}

} // namespace

rwThread::rwThread(const QString &portName, const Options &options, QObject *parent)
    : QThread(parent)
    , m_portName(portName)
    , m_options(options)
{
}

rwThread::~rwThread()
{
    requestStop();
    abandon();
    wait();
}

void rwThread::abandon()
{
    m_abandoned.store(true);
    m_messageConfirmed.release();
}

void rwThread::run()
{
    Execute();
}

void rwThread::Execute()
{
    {
        std::unique_lock turn(portTurn(), std::try_to_lock);
        const bool waited = !turn.owns_lock();
        if (waited) {
            emit waitingForPort();
            turn.lock();
        }
        if (m_abandoned.load())
            return;
        // Opening the port restarts the box: a run that was stopped while it
        // waited for an earlier one leaves the port closed.
        if (!waited || !stopRequested())
            runOnPort();
    }
    emit closeRequested();
}

void rwThread::runOnPort()
{
    IO_DLL_R_W port(PortNames::deviceFor(m_portName), m_options.timing);
    if (port.GetErrorText().isEmpty())
        update(port);
    else
        tellUser(port.GetErrorText());
}

void rwThread::update(IO_DLL_R_W &port)
{
    const std::optional<FirmwareImage> image = FirmwareImage::read(m_options.imagePath);
    if (!image) {
        tellUser(QStringLiteral("Could not open File"), ErrorCaption);
        return;
    }
    if (!checkImage(*image))
        return;
    port.ResetBox();
    if (!checkBox(port))
        return;
    emit progressMaximum(image->declaredCount());
    transfer(port, *image);
}

// A file the transfer cannot send as a whole is refused before the box is touched.
bool rwThread::checkImage(const FirmwareImage &image)
{
    const QString file = QFileInfo(m_options.imagePath).fileName();
    const QString line = QString::number(image.errorLine());
    QString problem;
    switch (image.status()) {
    case FirmwareImage::Status::Ok:
        break;
    case FirmwareImage::Status::NoMarker:
        problem = QStringLiteral("%1 is no firmware file: \"FlashDump[\" not found").arg(file);
        break;
    case FirmwareImage::Status::NoByteArea:
        problem = QStringLiteral("%1 ends in line %2 before its firmware bytes").arg(file, line);
        break;
    case FirmwareImage::Status::BadCount:
        problem = QStringLiteral("%1, line %2: the byte count is not a number").arg(file, line);
        break;
    case FirmwareImage::Status::BadByte:
        problem = QStringLiteral("%1, line %2: a byte is not 0x and two hexadecimal digits").arg(file, line);
        break;
    }
    if (problem.isEmpty() && image.blockCount() == 0)
        problem = QStringLiteral("%1 declares %2 bytes, less than one block of %3")
                      .arg(file)
                      .arg(image.declaredCount())
                      .arg(FirmwareImage::BlockDataLength);
    else if (problem.isEmpty() && !image.coversTransfer())
        problem = QStringLiteral("%1 declares %2 bytes but holds only %3")
                      .arg(file)
                      .arg(image.declaredCount())
                      .arg(image.tokenCount());
    if (problem.isEmpty())
        return true;
    tellUser(problem, ErrorCaption);
    return false;
}

bool rwThread::checkBox(IO_DLL_R_W &port)
{
    const QString identity = port.Query(IO_DLL_R_W::IdentifyCommand);
    if (reportedLineFault(port))
        return false;
    if (!identity.contains(QLatin1String(IdentityText))) {
        tellUser(QStringLiteral("Wrong Programmer ID"), ErrorCaption);
        return false;
    }
    if (port.Query(IO_DLL_R_W::BootModeCommand) != QLatin1String(BootLoaderText)) {
        if (!reportedLineFault(port))
            tellUser(QStringLiteral("Programmer must be in Boot mode "), ErrorCaption);
        return false;
    }
    return true;
}

void rwThread::transfer(IO_DLL_R_W &port, const FirmwareImage &image)
{
    const QByteArray &bytes = image.bytes();
    qint64 blocks = 0;
    qint64 start = 0;
    IO_DLL_R_W::Block block {};
    block[0] = BlockHeader;
    while (blocks < image.blockCount() && !stopRequested()) {
        for (qint64 j = 0; j < FirmwareImage::BlockDataLength; ++j) {
            emit progressPosition(static_cast<int>(start + j));
            block[static_cast<size_t>(1 + j)] = static_cast<quint8>(bytes[start + j]);
        }
        const Echo echo = sendBlock(port, block);
        if (echo == Echo::LineFault)
            return;
        if (echo == Echo::Right) {
            ++blocks;
            start += FirmwareImage::BlockDataLength;
        }
    }
}

// Only an echo of this sending may confirm the block: whatever still waits in
// the input (an echo that came after its time-out) is dropped before the block
// goes out. No byte at all is a wrong echo, also for a block that ends in 00h;
// a port lost during the echo ends the run as it does during a write.
rwThread::Echo rwThread::sendBlock(IO_DLL_R_W &port, const IO_DLL_R_W::Block &block)
{
    port.DiscardInput();
    port.WriteBlock(block);
    if (reportedLineFault(port))
        return Echo::LineFault;
    const std::optional<quint8> echo = port.ReceiveByte();
    if (reportedLineFault(port))
        return Echo::LineFault;
    return echo == block.back() ? Echo::Right : Echo::Wrong;
}

// Faults no repeat can mend: the box holds its handshake off, or the device is gone.
bool rwThread::reportedLineFault(const IO_DLL_R_W &port)
{
    if (port.HandshakeTimedOut())
        tellUser(QStringLiteral("The programmer does not take data: CTS or DSR stays off"), ErrorCaption);
    else if (port.PortLost())
        tellUser(QString::fromLatin1(IO_DLL_R_W::PortErrorText), ErrorCaption);
    else
        return false;
    return true;
}

void rwThread::tellUser(const QString &text, const QString &caption)
{
    emit messageRequested(text, caption);
    while (!m_abandoned.load() && !m_messageConfirmed.tryAcquire(1, 50)) {
    }
}
