#pragma once

#include <QString>

#include <optional>

// The file formats an image can be read from and written to. Raw is the
// default everywhere; a text format is used only when the user asks for it.
enum class ImageFormat { Raw, IntelHex, SRecord };

// Names and dialog filters of the formats.
class ImageFormats
{
public:
    static inline const QString IntelHexFilter = QStringLiteral("Intel HEX (*.ihx *.ihex *.hex)");
    static inline const QString SRecordFilter =
        QStringLiteral("Motorola S-record (*.s19 *.s28 *.s37 *.srec *.mot)");

    // The format of a filter chosen in a file dialog, with or without its
    // pattern; any filter but the two text formats' means a raw image.
    static ImageFormat fromFilter(const QString &filter);
    // "ihex", "srec" or "raw" as given to --format; nothing for another word.
    static std::optional<ImageFormat> fromName(const QString &name);
    static QString name(ImageFormat format);
    // The text format's dialog filter; empty for raw, whose filters each dialog has.
    static QString filter(ImageFormat format);
    // Extension for a new file: "hex", "s19"/"s28"/"s37" by the addresses
    // an image of imageSize bytes needs, "bin" for raw.
    static QString defaultSuffix(ImageFormat format, qint64 imageSize);
};
