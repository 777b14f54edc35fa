#include "updater/rwthread.h"

#include "updater/firmwareimage.h"
#include "frame/productnames.h"
#include "link/portnames.h"

#include <QFileInfo>
#include <QSettings>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// A run holds the port from its opening to its end; a run started while an
// earlier one still finishes its last block waits for it instead of finding
// the port taken.
std::mutex &portTurn()
{
    static std::mutex turn;
    return turn;
}

// The device behind a name of the COM port list, as the port map of the
// settings names it (the same map as the programmer's port entries).
QString deviceForListName(const QString &listName)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLatin1(ProductNames::ApplicationName),
                       QString::fromLatin1(ProductNames::ApplicationName));
    return PortNames::DeviceForListName(listName, settings);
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
        if (waited && stopRequested()) {
            UpdateOutcome stopped;
            stopped.kind = UpdateOutcome::Kind::Stopped;
            emit ended(stopped);
        } else {
            runOnPort();
        }
    }
    emit closeRequested();
}

// The outcome is told while the port is still held; the port is given back
// at once after it, whoever shows the outcome and however long that takes.
void rwThread::runOnPort()
{
    const QString device = m_options.portIsListName ? deviceForListName(m_portName) : m_portName;
    IO_DLL_R_W port(device, m_options.timing);
    UpdateOutcome outcome;
    outcome.fileName = QFileInfo(m_options.imagePath).fileName();
    if (port.GetErrorText().isEmpty()) {
        update(port, outcome);
    } else {
        outcome.kind = UpdateOutcome::Kind::PortUnusable;
        if (!port.isOpen()) {
            outcome.portName = device;
            outcome.portReason = port.OpenFailureReason();
        }
    }
    emit ended(outcome);
}

void rwThread::update(IO_DLL_R_W &port, UpdateOutcome &outcome)
{
    const std::optional<FirmwareImage> image = FirmwareImage::read(m_options.imagePath);
    if (!image) {
        outcome.kind = UpdateOutcome::Kind::FileUnreadable;
        return;
    }
    outcome.declaredCount = image->declaredCount();
    outcome.tokenCount = image->tokenCount();
    outcome.errorLine = image->errorLine();
    // A file the transfer cannot send as a whole is refused before the box is touched.
    outcome.imageProblem = UpdateOutcome::problemOf(*image);
    if (outcome.imageProblem != UpdateOutcome::ImageProblem::None) {
        outcome.kind = UpdateOutcome::Kind::ImageRefused;
        return;
    }
    port.ResetBox();
    if (!checkBox(port, outcome))
        return;
    emit progressMaximum(image->declaredCount());
    transfer(port, *image, outcome);
}

bool rwThread::checkBox(IO_DLL_R_W &port, UpdateOutcome &outcome)
{
    const QString identity = port.Query(IO_DLL_R_W::IdentifyCommand);
    if (const auto fault = lineFault(port)) {
        outcome.kind = *fault;
        return false;
    }
    if (!identity.contains(QLatin1String(IdentityText))) {
        outcome.kind = UpdateOutcome::Kind::WrongIdentity;
        return false;
    }
    if (port.Query(IO_DLL_R_W::BootModeCommand) != QLatin1String(BootLoaderText)) {
        outcome.kind = lineFault(port).value_or(UpdateOutcome::Kind::NotInBootMode);
        return false;
    }
    return true;
}

void rwThread::transfer(IO_DLL_R_W &port, const FirmwareImage &image, UpdateOutcome &outcome)
{
    const QByteArray &bytes = image.bytes();
    qint64 start = 0;
    IO_DLL_R_W::Block block {};
    block[0] = BlockHeader;
    outcome.kind = UpdateOutcome::Kind::Sent;
    while (outcome.blocksConfirmed < image.blockCount()) {
        if (stopRequested()) {
            outcome.kind = UpdateOutcome::Kind::Stopped;
            return;
        }
        emit blockStarted(static_cast<int>(outcome.blocksConfirmed + 1), static_cast<int>(image.blockCount()),
                          outcome.repeats);
        for (qint64 j = 0; j < FirmwareImage::BlockDataLength; ++j) {
            emit progressPosition(static_cast<int>(start + j));
            block[static_cast<size_t>(1 + j)] = static_cast<quint8>(bytes[start + j]);
        }
        const Echo echo = sendBlock(port, block);
        ++outcome.sendings;
        ++outcome.repeats;
        if (echo == Echo::LineFault) {
            outcome.kind = lineFault(port).value_or(UpdateOutcome::Kind::PortLost);
            return;
        }
        if (echo == Echo::Right) {
            ++outcome.blocksConfirmed;
            outcome.repeats = 0;
            start += FirmwareImage::BlockDataLength;
        } else if (m_options.repeatLimit > 0 && outcome.repeats >= m_options.repeatLimit) {
            outcome.kind = UpdateOutcome::Kind::EchoGivenUp;
            return;
        }
    }
}

// Only an echo of this sending may confirm the block. A byte that arrived
// before the block's last byte left the port cannot be its echo (it is a late
// echo of an earlier sending), so the input is dropped until the block is on
// the line, and only then is the echo awaited. No byte at all is a wrong echo,
// also for a block that ends in 00h; a port lost during the echo ends the run
// as it does during a write.
rwThread::Echo rwThread::sendBlock(IO_DLL_R_W &port, const IO_DLL_R_W::Block &block)
{
    port.WriteBlockDroppingEarlyInput(block);
    if (lineFault(port))
        return Echo::LineFault;
    const std::optional<quint8> echo = port.ReceiveByte();
    if (lineFault(port))
        return Echo::LineFault;
    return echo == block.back() ? Echo::Right : Echo::Wrong;
}

// Faults no repeat can mend: the box holds its handshake off, or the device is gone.
std::optional<UpdateOutcome::Kind> rwThread::lineFault(const IO_DLL_R_W &port)
{
    if (port.HandshakeTimedOut())
        return UpdateOutcome::Kind::HandshakeTimedOut;
    if (port.PortLost())
        return UpdateOutcome::Kind::PortLost;
    return std::nullopt;
}
