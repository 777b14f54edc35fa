/*
 * Loads a chip image entirely in the constructor: a raw file is cut or padded to the image size
 * here, any other format is parsed by ImageFile. Failures leave as FileFailure, so a reader that
 * exists has read its file.
 */
#include "engine/imagereader.h"

#include "link/boxcommands.h"
#include "formats/imagefile.h"
#include "engine/operationfailures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

ImageReader::ImageReader(const QString &path, qint64 imageSize, ImageFormat format)
{
    if (format != ImageFormat::Raw) {
        ReadText(path, imageSize, format);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileFailure(QCoreApplication::translate("OperationEngine", "Cannot open the file \"%1\":\n%2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    // The full length, not the bytes kept: programBody compares it with the chip size to decide on
    // the size question.
    m_fileSize = file.size();
    m_image = file.read(imageSize);
    // Must come before the padding, or a read that broke off would pass for a short file.
    if (file.error() != QFileDevice::NoError) {
        throw FileFailure(QCoreApplication::translate("OperationEngine", "Cannot read the file \"%1\":\n%2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    // With an image size of 32768, a 30000-byte file gets 2768 filler bytes; a longer one gets
    // none.
    m_image.append(QByteArray(imageSize - m_image.size(), BoxCommand::Erased));
}

void ImageReader::ReadText(const QString &path, qint64 imageSize, ImageFormat format)
{
    const ImageReadResult result = ImageFile::read(path, format, imageSize);
    if (!result.ok()) {
        throw FileFailure(QCoreApplication::translate("OperationEngine", "Cannot read the file \"%1\":\n%2")
                              .arg(QDir::toNativeSeparators(path), result.error->message()));
    }
    m_image = result.bytes;
    // Equals the image size when the parser fills the image, so a text file raises no size
    // question.
    m_fileSize = m_image.size();
    m_warnings = result.warnings;
}
