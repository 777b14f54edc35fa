/*
 * Converts chip images between raw bytes and two text formats, in memory or through a file. decode
 * and encode pick the reader or writer by format and copy raw bytes unchanged; read and write put
 * the file handling around them and pass raw data by without that extra copy. File errors come
 * back as values: an error in the result of read, or false and a text from write.
 */
#include "imagefile.h"

#include "intelhexreader.h"
#include "intelhexwriter.h"
#include "srecordreader.h"
#include "srecordwriter.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool fail(QString *errorText, const QString &text)
{
    // The caller may pass null when it does not want the reason.
    if (errorText)
        *errorText = text;
    return false;
}

} // namespace

ImageReadResult ImageFile::decode(QByteArrayView content, ImageFormat format, qint64 sizeLimit)
{
    switch (format) {
    case ImageFormat::IntelHex:
        return IntelHexReader::read(content, sizeLimit);
    case ImageFormat::SRecord:
        return SRecordReader::read(content, sizeLimit);
    case ImageFormat::Raw:
        break;
    }
    // Raw content comes back whole; sizeLimit matters only to the text readers.
    ImageReadResult result;
    result.bytes = content.toByteArray();
    return result;
}

QByteArray ImageFile::encode(QByteArrayView image, ImageFormat format, const ImageWriteOptions &options)
{
    switch (format) {
    case ImageFormat::IntelHex:
        return IntelHexWriter::write(image, options.lineEnd);
    case ImageFormat::SRecord:
        return SRecordWriter::write(image, options.chipName, options.lineEnd);
    case ImageFormat::Raw:
        break;
    }
    return image.toByteArray();
}

ImageReadResult ImageFile::read(const QString &path, ImageFormat format, qint64 sizeLimit)
{
    QFile file(path);
    ImageReadResult failed;
    if (!file.open(QIODevice::ReadOnly)) {
        failed.error = FormatError::general(QStringLiteral("cannot open the file: %1").arg(file.errorString()));
        return failed;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failed.error = FormatError::general(QStringLiteral("cannot read the file: %1").arg(file.errorString()));
        return failed;
    }
    // No error has been set in failed by now, so it doubles as the successful result.
    if (format == ImageFormat::Raw) {
        failed.bytes = content;
        return failed;
    }
    return decode(content, format, sizeLimit);
}

bool ImageFile::write(const QString &path, QByteArrayView image, ImageFormat format,
                      const ImageWriteOptions &options, QString *errorText)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // before that leaves the user's old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(errorText, QStringLiteral("cannot write the file: %1").arg(file.errorString()));
    const QByteArray content = format == ImageFormat::Raw ? QByteArray() : encode(image, format, options);
    // This is only a view, into the caller's image or into content, so content has to live until
    // the write is over.
    const QByteArrayView data = format == ImageFormat::Raw ? image : QByteArrayView(content);
    if (file.write(data.data(), data.size()) != data.size()) {
        // Copied first, because cancelWriting sets an error of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(errorText, QStringLiteral("cannot write the file: %1").arg(reason));
    }
    if (!file.commit())
        return fail(errorText, QStringLiteral("cannot write the file: %1").arg(file.errorString()));
    return true;
}
