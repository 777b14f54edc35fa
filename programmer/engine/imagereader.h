#pragma once

#include "formats/imageformat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The image a program sends: the first N bytes of the chosen file, the
// positions beyond the end of a shorter file filled with FFh, the erased state.
// A text file gives exactly N bytes, the positions it leaves open FFh.
class ImageReader
{
public:
    // Reads the file at once; throws FileFailure when it cannot be read.
    ImageReader(const QString &path, qint64 imageSize, ImageFormat format = ImageFormat::Raw);

    const QByteArray &Image() const { return m_image; }
    // A raw file's length; a text file counts as the image size.
    qint64 FileSize() const { return m_fileSize; }
    // What a text file left open.
    const QStringList &Warnings() const { return m_warnings; }

private:
    QByteArray m_image;
    qint64 m_fileSize = 0;
    QStringList m_warnings;

    void ReadText(const QString &path, qint64 imageSize, ImageFormat format);
};
