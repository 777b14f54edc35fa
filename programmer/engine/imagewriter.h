#pragma once

#include "formats/atomicfile.h"
#include "formats/imageformat.h"
#include "formats/imagewriteoptions.h"

#include <QByteArray>
#include <QString>

// The image a read writes. The bytes gather beside the chosen file and
// replace it only on Commit, so a read that fails or is turned down leaves the
// user's earlier file as it was. Offsets never written read as 00h when a
// later one was written; the file ends after the highest offset written.
// Without a path the image stays in memory only. A raw file holds the bytes
// as they came; a text format is written from them at Commit.
class ImageWriter
{
public:
    explicit ImageWriter(const QString &path, ImageFormat format = ImageFormat::Raw,
                         const ImageWriteOptions &options = {});

    // Throws FileFailure when the file cannot be written.
    void Open();
    void WriteAt(qint64 offset, char byte);
    qint64 Size() const { return m_image.size(); }
    const QByteArray &Image() const { return m_image; }
    // Replaces the chosen file with the image; throws FileFailure.
    void Commit();

private:
    QString m_path;
    AtomicFile m_file;
    QByteArray m_image;
    ImageFormat m_format = ImageFormat::Raw;
    ImageWriteOptions m_options;
};
