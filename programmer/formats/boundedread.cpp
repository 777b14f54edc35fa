/*
 * Reads a device piece by piece into one growing array until the input ends, fails or proves
 * longer than the limit. An error keeps the bytes read before it.
 */
#include "formats/boundedread.h"

#include <QIODevice>
#include <algorithm>

namespace {

constexpr qint64 PieceBytes = qint64(1) << 16;

} // namespace

namespace BoundedRead {

Result read(QIODevice &device, qint64 limit)
{
    Result result;
    limit = std::max<qint64>(limit, 0);
    // The memory grows with what came, never to the limit ahead of it.
    for (;;) {
        const qint64 held = result.bytes.size();
        // The extra byte reveals a longer input: with limit 100000, full reads ask for 65536 and
        // then 34465 bytes.
        const qint64 wanted = std::min(PieceBytes, limit + 1 - held);
        if (wanted <= 0)
            break;
        result.bytes.resize(held + wanted);
        const qint64 got = device.read(result.bytes.data() + held, wanted);
        result.bytes.resize(held + std::max<qint64>(got, 0));
        if (got < 0) {
            result.error = device.errorString();
            return result;
        }
        // Nothing read from a pipe may only mean nothing yet, so it waits without a timeout; a
        // failed wait ends the input.
        if (got == 0 && (!device.isSequential() || device.atEnd() || !device.waitForReadyRead(-1)))
            break;
    }
    if (result.bytes.size() > limit) {
        result.longer = true;
        result.bytes.truncate(limit);
    }
    return result;
}

} // namespace BoundedRead
