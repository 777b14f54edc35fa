#include "updater/updateoutcome.h"

#include "updater/read_write.h"

namespace {

const QString ErrorCaption = QStringLiteral("Error");

QString imageText(const UpdateOutcome &outcome)
{
    const QString &file = outcome.fileName;
    const QString line = QString::number(outcome.errorLine);
    switch (outcome.imageProblem) {
    case UpdateOutcome::ImageProblem::None:
        break;
    case UpdateOutcome::ImageProblem::NoMarker:
        return QStringLiteral("%1 is no firmware file: \"FlashDump[\" not found").arg(file);
    case UpdateOutcome::ImageProblem::NoByteArea:
        return QStringLiteral("%1 ends in line %2 before its firmware bytes").arg(file, line);
    case UpdateOutcome::ImageProblem::BadCount:
        return QStringLiteral("%1, line %2: the byte count is not a number").arg(file, line);
    case UpdateOutcome::ImageProblem::BadByte:
        return QStringLiteral("%1, line %2: a byte is not 0x and two hexadecimal digits").arg(file, line);
    case UpdateOutcome::ImageProblem::BelowOneBlock:
        return QStringLiteral("%1 declares %2 bytes, less than one block of %3")
            .arg(file)
            .arg(outcome.declaredCount)
            .arg(FirmwareImage::BlockDataLength);
    case UpdateOutcome::ImageProblem::TooFewBytes:
        return QStringLiteral("%1 declares %2 bytes but holds only %3")
            .arg(file)
            .arg(outcome.declaredCount)
            .arg(outcome.tokenCount);
    }
    return QString();
}

} // namespace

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
    if (image.blockCount() == 0)
        return ImageProblem::BelowOneBlock;
    if (!image.coversTransfer())
        return ImageProblem::TooFewBytes;
    return ImageProblem::None;
}

std::optional<UpdateOutcome::Message> UpdateOutcome::windowMessage() const
{
    switch (kind) {
    case Kind::Sent:
    case Kind::Stopped:
    case Kind::EchoGivenUp:
        return std::nullopt;
    case Kind::PortUnusable:
        // Opened, but its earlier input could not be dropped: the port's own text.
        if (portName.isEmpty())
            return Message {QString::fromLatin1(IO_DLL_R_W::PortErrorText), QString()};
        return Message {QString::fromLatin1(IO_DLL_R_W::OpenErrorText) + portName, QString()};
    case Kind::FileUnreadable:
        return Message {QStringLiteral("Could not open File"), ErrorCaption};
    case Kind::ImageRefused:
        return Message {imageText(*this), ErrorCaption};
    case Kind::WrongIdentity:
        return Message {QStringLiteral("Wrong Programmer ID"), ErrorCaption};
    case Kind::NotInBootMode:
        return Message {QStringLiteral("Programmer must be in Boot mode "), ErrorCaption};
    case Kind::HandshakeTimedOut:
        return Message {QStringLiteral("The programmer does not take data: CTS or DSR stays off"), ErrorCaption};
    case Kind::PortLost:
        return Message {QString::fromLatin1(IO_DLL_R_W::PortErrorText), ErrorCaption};
    }
    return std::nullopt;
}
