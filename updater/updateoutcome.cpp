/*
 * Turns the end of an update run into words for the user and judges beforehand whether a firmware
 * image can be sent at all. rwThread::update() stores the image's counts and error line in the
 * outcome first and then calls problemOf(), so that imageText() has its numbers when
 * windowMessage() later words a refusal. Nothing here changes an outcome; texts are translated at
 * the moment they are asked for.
 */
#include "updater/updateoutcome.h"

#include "updater/read_write.h"

#include <QCoreApplication>

namespace {

// A function rather than a constant, so the translation is looked up at each call, after a
// translator may have been installed. The context and text stay literals because lupdate collects
// them from the source.
QString ErrorCaption()
{
    return QCoreApplication::translate("UpdateOutcome", "Error");
}

QString imageText(const UpdateOutcome &outcome)
{
    const QString &file = outcome.fileName;
    const QString line = QString::number(outcome.errorLine);
    switch (outcome.imageProblem) {
    case UpdateOutcome::ImageProblem::None:
        break;
    case UpdateOutcome::ImageProblem::NoMarker:
        return QCoreApplication::translate("UpdateOutcome", "%1 is no firmware file: \"FlashDump[\" not found").arg(file);
    case UpdateOutcome::ImageProblem::NoByteArea:
        // The two-argument arg() fills both places in one pass, so a "%2" inside the file name is
        // left as it is.
        return QCoreApplication::translate("UpdateOutcome", "%1 ends in line %2 before its firmware bytes").arg(file, line);
    case UpdateOutcome::ImageProblem::BadCount:
        return QCoreApplication::translate("UpdateOutcome", "%1, line %2: the byte count is not a number").arg(file, line);
    case UpdateOutcome::ImageProblem::BadByte:
        return QCoreApplication::translate("UpdateOutcome", "%1, line %2: a byte is not 0x and two hexadecimal digits").arg(file, line);
    case UpdateOutcome::ImageProblem::BelowOneBlock:
        return QCoreApplication::translate("UpdateOutcome", "%1 declares %2 bytes, less than one block of %3")
            .arg(file)
            .arg(outcome.declaredCount)
            .arg(FirmwareImage::BlockDataLength);
    case UpdateOutcome::ImageProblem::TooFewBytes:
        return QCoreApplication::translate("UpdateOutcome", "%1 declares %2 bytes but holds only %3")
            .arg(file)
            .arg(outcome.declaredCount)
            .arg(outcome.tokenCount);
    }
    // Reached for ImageProblem::None, which has nothing to word.
    return QString();
}

} // namespace

// With blocks of 130 bytes, a declared count of 300 gives two blocks and 40 bytes left over. The
// test keeps a negative count from giving a negative remainder.
qint64 UpdateOutcome::bytesLeftOver() const
{
    return declaredCount > 0 ? declaredCount % FirmwareImage::BlockDataLength : 0;
}

UpdateOutcome::ImageProblem UpdateOutcome::problemOf(const FirmwareImage &image)
{
    switch (image.status()) {
    case FirmwareImage::Status::Ok:
        break;
    case FirmwareImage::Status::NoMarker:
        return ImageProblem::NoMarker;
    case FirmwareImage::Status::NoByteArea:
        return ImageProblem::NoByteArea;
    case FirmwareImage::Status::BadCount:
        return ImageProblem::BadCount;
    case FirmwareImage::Status::BadByte:
        return ImageProblem::BadByte;
    }
    // Without this refusal transfer() would skip its loop and report Sent with no block sent.
    if (image.blockCount() == 0)
        return ImageProblem::BelowOneBlock;
    // transfer() indexes the bytes of every whole block without a check of its own, so a dump that
    // falls short must be turned away here.
    if (!image.coversTransfer())
        return ImageProblem::TooFewBytes;
    return ImageProblem::None;
}

std::optional<UpdateOutcome::Message> UpdateOutcome::windowMessage() const
{
    switch (kind) {
    case Kind::Sent:
    // Silent here although failed() counts it as a failure; it can only arise with a repeatLimit
    // above 0.
    case Kind::EchoGivenUp:
        return std::nullopt;
    // sendings also counts blocks with a wrong echo: one such sending and then a stop gives "after
    // block 0".
    case Kind::Stopped:
        // Once a block went out the box's firmware is no longer whole; before
        // that nothing was sent and nothing needs saying.
        if (sendings == 0)
            return std::nullopt;
        return Message {QCoreApplication::translate("UpdateOutcome", "The update was stopped after block %1 of %2: the "
                                                                     "box's firmware is incomplete; run the update again.")
                            .arg(blocksConfirmed)
                            .arg(blockCount()),
                        QString(), Message::Icon::Warning, QString()};
    case Kind::PortUnusable:
        // Opened, but its earlier input could not be dropped: the port's own text.
        if (portName.isEmpty())
            return Message {QCoreApplication::translate("UpdateOutcome", "Port Error"), QString(), Message::Icon::Critical, QString()};
        // runOnPort() fills in portName only when the device did not open, and the system's reason
        // goes along as the detail.
        return Message {QCoreApplication::translate("UpdateOutcome", "Error Open Port %1").arg(portName), QString(), Message::Icon::Critical,
                        portReason};
    case Kind::FileUnreadable:
        return Message {QCoreApplication::translate("UpdateOutcome", "Could not open File"), ErrorCaption(), Message::Icon::None, QString()};
    case Kind::ImageRefused:
        return Message {imageText(*this), ErrorCaption(), Message::Icon::None, QString()};
    case Kind::WrongIdentity:
        return Message {QCoreApplication::translate("UpdateOutcome", "Wrong Programmer ID"), ErrorCaption(), Message::Icon::None, QString()};
    case Kind::NotInBootMode:
        return Message {QCoreApplication::translate("UpdateOutcome", "Programmer must be in Boot mode "), ErrorCaption(), Message::Icon::None, QString()};
    case Kind::HandshakeTimedOut:
        return Message {QCoreApplication::translate("UpdateOutcome", "The programmer does not take data: CTS or DSR stays off"), ErrorCaption(), Message::Icon::None, QString()};
    case Kind::PortLost:
        return Message {QCoreApplication::translate("UpdateOutcome", "Port Error"), ErrorCaption(), Message::Icon::None, QString()};
    }
    return std::nullopt;
}
