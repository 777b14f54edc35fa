// A text-format file for the comparison with the chip, read only when the
// user picked its filter.

#include "window/chipoperations.h"
#include "link/devicecatalogue.h"
#include "formats/imagefile.h"
#include "window/operationhost.h"

#include <QDir>

std::optional<QByteArray> ChipOperations::LoadImage(const QString &path, ImageFormat format)
{
    // Only compared: the positions the file leaves out are not programmed.
    const ImageReadResult file = ImageFile::read(path, format, DeviceCatalogue::ImageSize(m_host.FamilyCode()),
                                                 ImageBuilder::GapWording::NotInFile);
    if (!file.ok()) {
        Tell(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.error->message()),
             Dialogs::Icon::Exclamation);
        return std::nullopt;
    }
    if (!file.warnings.isEmpty())
        Tell(QStringLiteral("%1:\n%2").arg(QDir::toNativeSeparators(path), file.warnings.join(QLatin1Char('\n'))),
             Dialogs::Icon::Exclamation);
    return file.bytes;
}
