#pragma once

#include "formats/imagebuilder.h"
#include "formats/imageformat.h"
#include "formats/imagereadresult.h"
#include "formats/imagewriteoptions.h"

#include <QByteArrayView>
#include <QString>

// Reading and writing image files in any format: the one way from a file to
// an image's bytes and back for every front end.
class ImageFile
{
public:
    // The image a file's content holds. sizeLimit is the chip's size or -1:
    // a text format refuses positions at or beyond it, and the image is padded
    // with FFh to it. A raw content is the image itself, whatever its size, as
    // raw files have always been taken.
    // wording: how the warnings name the positions a text file does not give.
    static ImageReadResult decode(QByteArrayView content, ImageFormat format, qint64 sizeLimit = -1,
                                  ImageBuilder::GapWording wording = ImageBuilder::GapWording::Programmed);
    // The file content for an image: raw bytes or the whole text file. A text
    // file holds records for options.spans only, when it names any.
    static QByteArray encode(QByteArrayView image, ImageFormat format, const ImageWriteOptions &options = {});

    // decode() of the file at path; a file that cannot be read is an error (line 0).
    // A raw file longer than rawLimit (at most MaxImageBytes) is refused
    // without being read further: a device such as /dev/zero never ends.
    static ImageReadResult read(const QString &path, ImageFormat format, qint64 sizeLimit = -1,
                                ImageBuilder::GapWording wording = ImageBuilder::GapWording::Programmed,
                                qint64 rawLimit = ImageBuilder::MaxImageBytes);
    // Writes the whole file or nothing: a new copy replaces the file only once
    // it is complete on the disk. On failure errorText, when given, says why.
    static bool write(const QString &path, QByteArrayView image, ImageFormat format,
                      const ImageWriteOptions &options = {}, QString *errorText = nullptr);
};
