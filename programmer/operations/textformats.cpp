// Intel HEX and S-record files for READ, PROGRAM and the comparison with a
// file, used only when the user picks their filter: the engine keeps working
// on raw images, and the main window turns them into text and back.

#include "chipoperations.h"
#include "devicecatalogue.h"
#include "imagefile.h"
#include "operationhost.h"

#include <QDir>
#include <QTemporaryFile>

namespace {

using Icon = Dialogs::Icon;

constexpr char TextNotWritten[] = "The chip's image came whole, but \"%1\" could not be written as %2:\n%3\n\n"
                                  "The file now holds the raw image.";

QString FormatTitle(ImageFormat format)
{
    return format == ImageFormat::IntelHex ? QStringLiteral("Intel HEX") : QStringLiteral("Motorola S-record");
}

} // namespace

std::optional<QByteArray> ChipOperations::LoadImage(const QString &path, ImageFormat format)
{
    const ImageReadResult file = ImageFile::read(path, format, DeviceCatalogue::ImageSize(m_host.FamilyCode()));
    if (!file.ok()) {
        Tell(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.error->message()), Icon::Exclamation);
        return std::nullopt;
    }
    if (!file.warnings.isEmpty())
        Tell(QStringLiteral("%1:\n%2").arg(QDir::toNativeSeparators(path), file.warnings.join(QLatin1Char('\n'))),
             Icon::Exclamation);
    return file.bytes;
}

// A file that cannot be read sends nothing more to the box than the preamble
// and "e": the engine takes "" as a cancelled choice.
QString ChipOperations::DecodedImagePath(const QString &path, ImageFormat format)
{
    const std::optional<QByteArray> image = LoadImage(path, format);
    if (!image)
        return QString();
    m_decoded = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("veltra-image-XXXXXX.bin")));
    if (!m_decoded->open() || m_decoded->write(*image) != image->size() || !m_decoded->flush()) {
        Tell(QStringLiteral("Cannot write a temporary file: %1").arg(m_decoded->errorString()), Icon::Exclamation);
        return QString();
    }
    return m_decoded->fileName();
}

void ChipOperations::WriteTextImage(const OperationOutcome &outcome)
{
    if (!m_chosen)
        return;
    const ImageFormat format = ImageFormats::fromFilter(m_chosen->filter);
    if (format == ImageFormat::Raw)
        return;
    QString why;
    ImageWriteOptions options;
    options.chipName = m_net.chipName ? m_net.chipName() : QString();
    if (!ImageFile::write(outcome.imagePath, outcome.image, format, options, &why))
        Tell(QString::fromLatin1(TextNotWritten).arg(QDir::toNativeSeparators(outcome.imagePath), FormatTitle(format), why),
             Icon::Exclamation);
}
