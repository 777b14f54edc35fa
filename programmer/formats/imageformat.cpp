/*
 * Maps a format to and from its short name and its dialog filter, and picks the extension for a
 * new file. Short names come from one table searched in both directions, and filters are compared
 * by title alone.
 */
#include "formats/imageformat.h"

#include <array>

namespace {

struct FormatName
{
    ImageFormat format;
    const char *name;
};

constexpr std::array<FormatName, 3> Names = {{
    {ImageFormat::Raw, "raw"},
    {ImageFormat::IntelHex, "ihex"},
    {ImageFormat::SRecord, "srec"},
}};

// The filter's name without its pattern, as some dialogs report it.
QString filterTitle(const QString &filter)
{
    // "Intel HEX (*.ihx *.ihex *.hex)" becomes "Intel HEX", the trimming taking the space before
    // the bracket. Without a bracket the whole text is the title.
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    return (open < 0 ? filter : filter.left(open)).trimmed();
}

} // namespace

ImageFormat ImageFormats::fromFilter(const QString &filter)
{
    const QString title = filterTitle(filter);
    if (title == filterTitle(IntelHexFilter))
        return ImageFormat::IntelHex;
    if (title == filterTitle(SRecordFilter))
        return ImageFormat::SRecord;
    return ImageFormat::Raw;
}

std::optional<ImageFormat> ImageFormats::fromName(const QString &name)
{
    for (const FormatName &entry : Names) {
        // The comparison is exact, case included: "IHEX" finds nothing.
        if (name == QLatin1String(entry.name))
            return entry.format;
    }
    return std::nullopt;
}

QString ImageFormats::name(ImageFormat format)
{
    for (const FormatName &entry : Names) {
        if (entry.format == format)
            return QLatin1String(entry.name);
    }
    return {};
}

QString ImageFormats::filter(ImageFormat format)
{
    switch (format) {
    case ImageFormat::IntelHex:
        return IntelHexFilter;
    case ImageFormat::SRecord:
        return SRecordFilter;
    case ImageFormat::Raw:
        break;
    }
    return {};
}

QString ImageFormats::defaultSuffix(ImageFormat format, qint64 imageSize)
{
    // These are sizes, not addresses: an image of 0x10000 bytes ends at address 0xFFFF and still
    // gets "s19", while one byte more gives "s28".
    static constexpr qint64 S1Limit = 0x10000;
    static constexpr qint64 S2Limit = 0x1000000;
    switch (format) {
    case ImageFormat::IntelHex:
        return QStringLiteral("hex");
    case ImageFormat::SRecord:
        if (imageSize <= S1Limit)
            return QStringLiteral("s19");
        return imageSize <= S2Limit ? QStringLiteral("s28") : QStringLiteral("s37");
    case ImageFormat::Raw:
        break;
    }
    return QStringLiteral("bin");
}
