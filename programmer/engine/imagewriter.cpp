/*
 * Collects the bytes of a read in memory and puts them in the chosen file at the end. Open comes
 * first, so that readBody learns of an unwritable target before the data phase starts; WriteAt
 * then fills the image and Commit encodes and stores it. With an empty path, Open and Commit do
 * nothing.
 */
#include "engine/imagewriter.h"

#include "formats/imagefile.h"
#include "engine/operationfailures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString CannotWrite(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("OperationEngine", "Cannot write the file \"%1\":\n%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

ImageWriter::ImageWriter(const QString &path, ImageFormat format, const ImageWriteOptions &options)
    : m_path(path)
    , m_file(path)
    , m_format(format)
    , m_options(options)
{
}

void ImageWriter::Open()
{
    if (m_path.isEmpty())
        return;
    // Replacing a read-only file through a new one would slip past its protection.
    const QFileInfo target(m_path);
    if (target.exists() && !target.isWritable())
        throw FileFailure(CannotWrite(m_path, QCoreApplication::translate("OperationEngine", "the file is read-only.")));
    if (!m_file.open())
        throw FileFailure(CannotWrite(m_path, m_file.errorString()));
}

void ImageWriter::WriteAt(qint64 offset, char byte)
{
    // Grows just far enough to hold the offset: with 2 bytes held, offset 5 appends 4 zeros,
    // making 6. Offsets must not be negative.
    if (offset >= m_image.size())
        m_image.append(QByteArray(offset + 1 - m_image.size(), '\0'));
    m_image[offset] = byte;
}

void ImageWriter::Commit()
{
    if (m_path.isEmpty())
        return;
    // Only the file content is encoded; Image() still returns the raw bytes after a commit.
    const QByteArray content = m_format == ImageFormat::Raw ? m_image : ImageFile::encode(m_image, m_format, m_options);
    // A failed write skips commit().
    if (!m_file.write(content) || !m_file.commit())
        throw FileFailure(CannotWrite(m_path, m_file.errorString()));
}
