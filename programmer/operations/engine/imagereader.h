#pragma once

#include <QByteArray>
#include <QString>

// The image a program sends: the first N bytes of the chosen file, the
// positions beyond the end of a shorter file filled with FFh, the erased state.
class ImageReader
{
public:
    // Reads the file at once; throws FileFailure when it cannot be read.
    ImageReader(const QString &path, qint64 imageSize);

    const QByteArray &Image() const { return m_image; }
    qint64 FileSize() const { return m_fileSize; }

private:
    QByteArray m_image;
    qint64 m_fileSize = 0;
};
