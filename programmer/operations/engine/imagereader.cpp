/*
 * Loads a file into an image of fixed length, cutting a longer file and filling up a shorter one.
 */
#include "imagereader.h"

#include "boxcommands.h"
#include "operationfailures.h"

#include <QDir>
#include <QFile>

ImageReader::ImageReader(const QString &path, qint64 imageSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileFailure(QStringLiteral("Cannot open the file \"%1\":\n%2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    m_fileSize = file.size();
    m_image = file.read(imageSize);
    if (file.error() != QFileDevice::NoError) {
        throw FileFailure(QStringLiteral("Cannot read the file \"%1\":\n%2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    // With an imageSize of 256, a file of 100 bytes gets 156 fill bytes; a longer file gets none,
    // because the read stopped at 256.
    m_image.append(QByteArray(imageSize - m_image.size(), BoxCommand::Erased));
}
