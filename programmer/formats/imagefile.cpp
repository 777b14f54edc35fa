/*
 * Moves an image between memory or a file and one of three formats, switching on the format and
 * leaving the text formats to their record readers and writers. decode() and encode() hold the
 * whole content in memory, while read() feeds a text file to a reader in pieces and write() sends
 * its text through a sink into an AtomicFile that is committed last. Raw bytes bypass the record
 * code and are copied as they are. Failures of reading travel inside the result; a failed write
 * gives false and, if wanted, a text.
 */
#include "formats/imagefile.h"

#include "formats/atomicfile.h"
#include "formats/boundedread.h"
#include "formats/imagebuilder.h"
#include "formats/intelhexreader.h"
#include "formats/intelhexwriter.h"
#include "formats/srecordreader.h"
#include "formats/srecordwriter.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 ReadPieceBytes = qint64(1) << 20;
// No record line is anywhere near this long; a longer one goes to the reader
// unfinished, which refuses it, instead of filling the memory.
constexpr qint64 LongestLineBytes = qint64(1) << 20;

// Returns false whatever happens, so that a caller can set the text and leave in one statement.
// errorText may be null.
bool fail(QString *errorText, const QString &text)
{
    if (errorText)
        *errorText = text;
    return false;
}

ImageReadResult failure(const QString &description)
{
    ImageReadResult result;
    result.error = FormatError::general(description);
    return result;
}

ImageReadResult readFailure(const QFile &file)
{
    return failure(QCoreApplication::translate("ImageFormats", "cannot read the file: %1").arg(file.errorString()));
}

// Hands a text file to its reader a piece of whole lines at a time, so that a
// large file never needs its whole text in memory.
ImageReadResult readPieces(QFile &file, RecordReader &reader)
{
    QByteArray buffer;
    qint64 kept = 0; // an unfinished line at the buffer's start
    for (;;) {
        // Resizing keeps the unfinished line at the front and makes room for a full piece behind
        // it.
        buffer.resize(kept + ReadPieceBytes);
        const qint64 got = file.read(buffer.data() + kept, ReadPieceBytes);
        if (got < 0)
            return readFailure(file);
        const qint64 filled = kept + got;
        // At the end of the file all that is left counts as complete, so a last line without a
        // line end still reaches the reader. Before that the piece stops after the last line feed:
        // with 10 bytes held and the last line feed at index 7, 8 bytes go out and 2 are kept.
        // Without a line feed lastIndexOf() gives -1, so nothing is complete yet.
        qint64 complete = got == 0 ? filled : QByteArrayView(buffer.constData(), filled).lastIndexOf('\n') + 1;
        if (complete == 0 && filled >= LongestLineBytes)
            complete = filled;
        // The empty read at the end still feeds the kept bytes before finishing. A refused piece
        // leaves here too, as finish() then returns the error the reader stored.
        if (!reader.feed(QByteArrayView(buffer.constData(), complete)) || got == 0)
            return reader.finish();
        kept = filled - complete;
        // The kept bytes can overlap the place they move to, which memcpy does not allow. When
        // nothing was complete they already stand at the start.
        if (complete > 0)
            std::memmove(buffer.data(), buffer.constData() + complete, size_t(kept));
    }
}

// A device such as /dev/zero says it holds nothing and never ends: the
// file is read only up to what an image can hold.
ImageReadResult readRaw(QFile &file, qint64 readLimit)
{
    const auto tooLarge = [readLimit] {
        return failure(QCoreApplication::translate("ImageFormats", "the file is larger than the largest image this program holds (%1 bytes)").arg(readLimit));
    };
    // An ordinary file is refused by its reported size before a byte is read. The test after the
    // read is still needed for a file whose reported size is too small.
    if (file.size() > readLimit)
        return tooLarge();
    BoundedRead::Result read = BoundedRead::read(file, readLimit);
    if (!read.ok())
        return readFailure(file);
    if (read.longer)
        return tooLarge();
    ImageReadResult result;
    result.bytes = std::move(read.bytes);
    // Empty content gets no span at all, rather than one from 0 to 0.
    if (!result.bytes.isEmpty())
        result.given = {{0, result.bytes.size()}};
    return result;
}

// The text goes to the file a piece at a time, so that a large image never
// needs its whole text in memory.
bool writeContent(AtomicFile &file, QByteArrayView image, ImageFormat format, const ImageWriteOptions &options)
{
    // The sink borrows the file, so it must not outlive this call. Its false on a failed write is
    // what stops a writer.
    const auto sink = [&file](QByteArrayView piece) { return file.write(piece); };
    // No spans means the whole image, so an empty list must pick the overload without spans: the
    // Intel HEX one with spans would write nothing but the end record.
    const bool spans = !options.spans.isEmpty();
    switch (format) {
    case ImageFormat::IntelHex:
        return spans ? IntelHexWriter::write(image, options.spans, options.lineEnd, sink)
                     : IntelHexWriter::write(image, options.lineEnd, sink);
    case ImageFormat::SRecord:
        return spans ? SRecordWriter::write(image, options.spans, options.chipName, options.lineEnd, sink)
                     : SRecordWriter::write(image, options.chipName, options.lineEnd, sink);
    case ImageFormat::Raw:
        break;
    }
    // Raw bytes already lie in memory and go out in one call; options play no part here.
    return sink(image);
}

} // namespace

ImageReadResult ImageFile::decode(QByteArrayView content, ImageFormat format, qint64 sizeLimit,
                                  ImageBuilder::GapWording wording)
{
    // Without a default case, a compiler can warn when a new format is not handled here.
    switch (format) {
    case ImageFormat::IntelHex:
        return IntelHexReader::read(content, sizeLimit, wording);
    case ImageFormat::SRecord:
        return SRecordReader::read(content, sizeLimit, wording);
    case ImageFormat::Raw:
        break;
    }
    ImageReadResult result;
    // A copy of its own, so the result stays valid after the caller's content is gone.
    result.bytes = content.toByteArray();
    if (!result.bytes.isEmpty())
        result.given = {{0, result.bytes.size()}};
    return result;
}

QByteArray ImageFile::encode(QByteArrayView image, ImageFormat format, const ImageWriteOptions &options)
{
    // Spans count for the text formats only: raw bytes carry no addresses, so a hole could not be
    // left out. The sink gathers the pieces in text and accepts each one.
    if (format != ImageFormat::Raw && !options.spans.isEmpty()) {
        QByteArray text;
        const auto sink = [&text](QByteArrayView piece) {
            text.append(piece);
            return true;
        };
        if (format == ImageFormat::IntelHex)
            IntelHexWriter::write(image, options.spans, options.lineEnd, sink);
        else
            SRecordWriter::write(image, options.spans, options.chipName, options.lineEnd, sink);
        return text;
    }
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

ImageReadResult ImageFile::read(const QString &path, ImageFormat format, qint64 sizeLimit,
                                ImageBuilder::GapWording wording, qint64 rawLimit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QCoreApplication::translate("ImageFormats", "cannot open the file: %1").arg(file.errorString()));
    switch (format) {
    case ImageFormat::IntelHex: {
        // One reader serves all the pieces, because the base address, the line count and the end
        // record seen so far carry over from one piece to the next.
        IntelHexReader reader(sizeLimit, wording);
        return readPieces(file, reader);
    }
    case ImageFormat::SRecord: {
        SRecordReader reader(sizeLimit, wording);
        return readPieces(file, reader);
    }
    case ImageFormat::Raw:
        break;
    }
    // A caller can lower the limit but not raise it above MaxImageBytes.
    return readRaw(file, std::min(rawLimit, ImageBuilder::MaxImageBytes));
}

bool ImageFile::write(const QString &path, QByteArrayView image, ImageFormat format,
                      const ImageWriteOptions &options, QString *errorText)
{
    AtomicFile file(path);
    // The order matters: each step runs only if the one before it succeeded, so text that was cut
    // short never reaches commit().
    if (!file.open() || !writeContent(file, image, format, options) || !file.commit())
        return fail(errorText, QCoreApplication::translate("ImageFormats", "cannot write the file: %1").arg(file.errorString()));
    return true;
}
