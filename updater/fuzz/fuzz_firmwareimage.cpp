// libFuzzer target for the firmware dump parser. Besides the sanitizers'
// checks it compares the parse with a plain character-by-character scan.
#include "updater/firmwareimage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Gives 0 to 15 for a hexadecimal digit in either case and -1 for any other character, which
// plainScan takes as a failed token.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The scan as a technician would do it by hand; false when a token does not convert.
bool plainScan(QByteArrayView text, qint64 p, QByteArray &bytes)
{
    const qint64 length = text.size();
    // Stopping one short of the end keeps text[p + 1] readable; a lone last character cannot start
    // a token.
    while (p < length - 1) {
        if (text[p] != '0' || text[p + 1] != 'x') {
            ++p;
            continue;
        }
        const int high = p + 2 < length ? digitValue(text[p + 2]) : -1;
        // A second digit cut off by the end of the text counts as 0, so a final "0x7" converts to
        // 7, while "0x7," fails on the comma.
        const int low = p + 3 < length ? digitValue(text[p + 3]) : 0;
        if (high < 0 || low < 0)
            return false;
        bytes.append(static_cast<char>(p + 3 < length ? high * 16 + low : high));
        p += 4;
    }
    return true;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const FirmwareImage image = FirmwareImage::parse(text);

    const qsizetype markerAt = text.indexOf(FirmwareImage::Marker);
    // Ten marker characters plus six of the count: with the marker at 0 the bytes start at 16, so
    // a text of 16 characters has no byte area.
    const qint64 byteAreaAt = markerAt + 16;
    if (markerAt < 0 || byteAreaAt >= text.size()) {
        check(image.status() == (markerAt < 0 ? FirmwareImage::Status::NoMarker : FirmwareImage::Status::NoByteArea));
    } else if (!FirmwareImage::convertCount(text.sliced(markerAt + 10, 6))) {
        check(image.status() == FirmwareImage::Status::BadCount);
    } else {
        QByteArray expected;
        const bool converts = plainScan(text, byteAreaAt, expected);
        check(image.status() == (converts ? FirmwareImage::Status::Ok : FirmwareImage::Status::BadByte));
        // A negative count keeps nothing; a count of 2 with five tokens keeps two, though
        // tokenCount() still reports five.
        const qsizetype kept = std::min<qsizetype>(std::max(image.declaredCount(), 0), expected.size());
        check(!converts || (image.tokenCount() == expected.size() && image.bytes() == expected.left(kept)));
    }
    check(image.status() == FirmwareImage::Status::Ok ? image.errorLine() == 0 : image.errorLine() >= 1);
    // The shortest token, "0x" and one digit, takes three characters, which bounds the count.
    check(image.tokenCount() <= static_cast<qint64>(size / 3 + 1));
    check(image.bytes().size() <= std::max(image.declaredCount(), 0));
    if (image.coversTransfer()) {
        // Every byte the transfer would send is a parsed one.
        check(image.transferLength() <= image.bytes().size());
        // The volatile target keeps the compiler from dropping the read, so the sanitizers see the
        // access to the last byte sent.
        volatile char last = image.transferLength() > 0 ? image.bytes().at(image.transferLength() - 1) : 0;
        (void)last;
    }
    return 0;
}
