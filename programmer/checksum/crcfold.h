#pragma once

#include <QtGlobal>

// The processor's carry-less multiply folds 64 bytes of a CRC at a time
// where the tables take eight. Any CRC of up to 32 bits runs through it in
// the plain bit order, aligned to the top of 32 bits: a reflected CRC has
// its bytes' bits turned round on the way in.
namespace CrcFold {

struct Constants
{
    // x^32 plus the polynomial moved up to the top of 32 bits.
    quint64 modulus = 0;
    // x^N modulo the modulus for the fold distances used.
    quint32 x576 = 0;
    quint32 x512 = 0;
    quint32 x192 = 0;
    quint32 x128 = 0;
};

Constants ConstantsFor(int width, quint32 polynomial);

// Whether this processor has the instructions (checked once, at run time).
bool Available();

// The aligned register after the bytes, a multiple of 16 and at least 64 of
// them, from the aligned register given. Only where Available().
quint32 Fold(const Constants &constants, quint32 aligned, const uchar *data, qint64 count, bool reflectBytes);

} // namespace CrcFold
