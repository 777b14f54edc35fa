#include "cli/updaterun.h"

#include "updater/firmwareimage.h"
#include "cli/progressrenderer.h"
#include "updater/read_write.h"
#include "updater/rwthread.h"

#include <QEventLoop>
#include <QFileInfo>
#include <array>

namespace {

struct MessageStatus
{
    const char *start;
    int status;
};

// The worker's messages, by what failed: the port, the file, or the box.
constexpr std::array<MessageStatus, 5> Messages{{
    {IO_DLL_R_W::OpenErrorText, ExitStatus::Serial},
    {IO_DLL_R_W::PortErrorText, ExitStatus::Serial},
    {"Could not open File", ExitStatus::Usage},
    {"Wrong Programmer ID", ExitStatus::Refused},
    {"Programmer must be in Boot mode", ExitStatus::Refused},
}};

QString FirmwareProblem(const FirmwareImage &image, const QString &name)
{
    switch (image.status()) {
    case FirmwareImage::Status::NoMarker: return QStringLiteral("%1: no firmware dump (\"FlashDump[\" not found)").arg(name);
    case FirmwareImage::Status::NoByteArea: return QStringLiteral("%1: ends before its firmware bytes").arg(name);
    case FirmwareImage::Status::BadCount: return QStringLiteral("%1, line %2: the byte count is not a number").arg(name).arg(image.errorLine());
    case FirmwareImage::Status::BadByte: return QStringLiteral("%1, line %2: a byte is not 0x and two hexadecimal digits").arg(name).arg(image.errorLine());
    case FirmwareImage::Status::Ok: break;
    }
    if (image.blockCount() == 0)
        return QStringLiteral("%1: declares %2 bytes, less than one block of %3").arg(name).arg(image.declaredCount()).arg(FirmwareImage::BlockDataLength);
    if (!image.coversTransfer())
        return QStringLiteral("%1: declares %2 bytes but holds only %3").arg(name).arg(image.declaredCount()).arg(image.tokenCount());
    return QString();
}

} // namespace

UpdateRun::UpdateRun(const QString &device, const QString &firmware, ProgressRenderer &progress)
    : m_device(device)
    , m_firmware(firmware)
    , m_progress(progress)
{
}

std::optional<QString> UpdateRun::CheckFirmware(const QString &path, qint64 *transferLength)
{
    const std::optional<FirmwareImage> image = FirmwareImage::read(path);
    if (!image)
        return QStringLiteral("%1: cannot read the file").arg(path);
    const QString problem = FirmwareProblem(*image, path);
    if (!problem.isEmpty())
        return problem;
    if (transferLength)
        *transferLength = image->transferLength();
    return std::nullopt;
}

int UpdateRun::StatusForMessage(const QString &text)
{
    for (const MessageStatus &message : Messages) {
        if (text.startsWith(QLatin1String(message.start)))
            return message.status;
    }
    // The box holds its handshake lines off, or an image check of the worker's own.
    return text.contains(QLatin1String("CTS or DSR")) ? ExitStatus::Refused : ExitStatus::Usage;
}

CliOutcome UpdateRun::Run()
{
    CliOutcome outcome;
    outcome.operation = QStringLiteral("update");
    outcome.file = m_firmware;
    if (const auto problem = CheckFirmware(m_firmware, &m_total)) {
        outcome.exitStatus = ExitStatus::Usage;
        outcome.message = *problem;
        return outcome;
    }
    m_timer.start();
    m_progress.Begin(QStringLiteral("update"));
    rwThread::Options options;
    options.imagePath = m_firmware;
    rwThread worker(m_device, options);
    m_worker = &worker;
    QEventLoop loop;
    connect(&worker, &rwThread::messageRequested, this, [this](const QString &text) { OnMessage(text); });
    connect(&worker, &rwThread::progressPosition, this, &UpdateRun::OnPosition);
    connect(&worker, &rwThread::closeRequested, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker.start();
    loop.exec();
    worker.wait();
    m_worker = nullptr;
    m_progress.Finish();
    outcome.seconds = double(m_timer.elapsed()) / 1000.0;
    outcome.bytes = m_done;
    if (m_gaveUp) {
        outcome.exitStatus = ExitStatus::Refused;
        outcome.message = QStringLiteral("%1: the box answered the block at byte %2 with a wrong echo %3 times; update given up")
                              .arg(m_device).arg(m_lastBlockStart).arg(MaxRepeats);
    } else if (!m_message.isEmpty()) {
        outcome.exitStatus = StatusForMessage(m_message);
        outcome.message = QStringLiteral("%1: %2").arg(m_device, m_message.trimmed());
    } else {
        outcome.bytes = m_total;
        outcome.message = QStringLiteral("%1 bytes of firmware sent").arg(m_total);
    }
    return outcome;
}

void UpdateRun::OnMessage(const QString &text)
{
    if (m_message.isEmpty())
        m_message = text;
    if (m_worker)
        m_worker->messageConfirmed();
}

// Positions run byte by byte through a block as it is filled; a block sent
// again starts at the same position as before.
void UpdateRun::OnPosition(int position)
{
    m_done = position;
    const double elapsed = double(m_timer.elapsed()) / 1000.0;
    const double remaining = position > 0 ? elapsed * double(m_total - position) / position : 0.0;
    m_progress.Update(position, m_total, elapsed, remaining);
    if (position % FirmwareImage::BlockDataLength != 0)
        return;
    m_repeats = position == m_lastBlockStart ? m_repeats + 1 : 0;
    m_lastBlockStart = position;
    if (m_repeats >= MaxRepeats && m_worker && !m_gaveUp) {
        m_gaveUp = true;
        m_worker->requestStop();
    }
}
