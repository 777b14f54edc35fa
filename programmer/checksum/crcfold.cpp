/*
 * Carries a CRC register over long runs with the carry-less multiply on x86-64 builds; elsewhere
 * Available answers false and Fold does no work. ConstantsFor prepares the powers of x for one
 * polynomial. FoldBlocks then keeps four 16-byte lanes, moves them on 64 bytes a round, merges
 * them into one and reduces that to the 32-bit register. Available must be asked before Fold,
 * because the instructions are compiled in whatever processor the program later runs on.
 */
#include "checksum/crcfold.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define VELTRA_CRC_FOLD 1
#include <immintrin.h>
#endif

namespace CrcFold {

namespace {

// Bit 32 of the modulus is set, so the XOR also clears the bit that overflowed and the remainder
// fits 32 bits again.
quint32 PowerOfX(quint64 modulus, int power)
{
    quint64 remainder = 1;
    for (int i = 0; i < power; ++i) {
        remainder <<= 1;
        if (remainder >> 32)
            remainder ^= modulus;
    }
    return quint32(remainder);
}

} // namespace

Constants ConstantsFor(int width, quint32 polynomial)
{
    Constants constants;
    // Width 16 with polynomial 0x1021 gives 0x110210000.
    constants.modulus = quint64(1) << 32 | quint64(polynomial) << (32 - width);
    constants.x576 = PowerOfX(constants.modulus, 576);
    constants.x512 = PowerOfX(constants.modulus, 512);
    constants.x192 = PowerOfX(constants.modulus, 192);
    constants.x128 = PowerOfX(constants.modulus, 128);
    return constants;
}

#ifdef VELTRA_CRC_FOLD

namespace {

// Enables the instructions for the marked functions alone, so the rest of the program still runs
// on processors without them.
#define VELTRA_FOLD_TARGET __attribute__((target("pclmul,ssse3,sse4.1")))

struct Lanes
{
    __m128i byteSwap;
    __m128i nibbles;
    __m128i reversedLow;
    __m128i reversedHigh;
};

VELTRA_FOLD_TARGET Lanes MakeLanes()
{
    // _mm_set_epi8 lists the highest byte first, so this shuffle reverses the sixteen bytes.
    return {_mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), _mm_set1_epi8(0x0F),
            // A nibble with its four bits turned round, in the low and in the high half of a byte.
            _mm_set_epi8(0x0F, 0x07, 0x0B, 0x03, 0x0D, 0x05, 0x09, 0x01, 0x0E, 0x06, 0x0A, 0x02, 0x0C, 0x04, 0x08, 0x00),
            _mm_set_epi8(char(0xF0), 0x70, char(0xB0), 0x30, char(0xD0), 0x50, char(0x90), 0x10, char(0xE0), 0x60,
                         char(0xA0), 0x20, char(0xC0), 0x40, char(0x80), 0x00)};
}

// Sixteen bytes as one polynomial of degree 127, the first byte's first bit
// the highest term.
VELTRA_FOLD_TARGET inline __m128i Load(const Lanes &lanes, const uchar *data, bool reflectBytes)
{
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
    if (reflectBytes) {
        const __m128i low = _mm_and_si128(block, lanes.nibbles);
        // The shift works on 16-bit units and drags in bits of the neighbouring byte; the mask
        // removes them.
        const __m128i high = _mm_and_si128(_mm_srli_epi16(block, 4), lanes.nibbles);
        // The low nibble looks up the high-half table because it ends up on top: 0x01 becomes
        // 0x80.
        block = _mm_or_si128(_mm_shuffle_epi8(lanes.reversedHigh, low), _mm_shuffle_epi8(lanes.reversedLow, high));
    }
    return _mm_shuffle_epi8(block, lanes.byteSwap);
}

// block * x^distance, reduced to 96 bits: the high half times
// x^(distance + 64), the low half times x^distance.
VELTRA_FOLD_TARGET inline __m128i Fold(__m128i block, __m128i factors)
{
    // 0x11 multiplies the two high halves, 0x00 the two low ones. Factors are below x^32, so the
    // sum has degree 94 at most and fits the block.
    return _mm_xor_si128(_mm_clmulepi64_si128(block, factors, 0x11), _mm_clmulepi64_si128(block, factors, 0x00));
}

// The remainder of block * x^32, one bit at a time: once a call.
VELTRA_FOLD_TARGET quint32 Reduce(__m128i block, quint64 modulus)
{
    // The upper half holds the first bytes of the message and must go first.
    const quint64 halves[2] = {quint64(_mm_extract_epi64(block, 1)), quint64(_mm_extract_epi64(block, 0))};
    const quint32 low = quint32(modulus);
    quint32 remainder = 0;
    for (const quint64 half : halves) {
        for (int bit = 63; bit >= 0; --bit) {
            const bool top = ((remainder >> 31) ^ (half >> bit)) & 1;
            remainder <<= 1;
            if (top)
                remainder ^= low;
        }
    }
    return remainder;
}

// The first four blocks are loaded unchecked, so count must be at least 64; a remainder below 16
// bytes would be left out.
VELTRA_FOLD_TARGET quint32 FoldBlocks(const Constants &constants, quint32 aligned, const uchar *data, qint64 count,
                                      bool reflectBytes)
{
    const Lanes lanes = MakeLanes();
    // The larger power goes into the high half, where Fold pairs it with the block's high half.
    const __m128i far = _mm_set_epi64x(qint64(constants.x576), qint64(constants.x512));
    const __m128i near = _mm_set_epi64x(qint64(constants.x192), qint64(constants.x128));
    // The register is the first 32 bits of the message XORed in.
    __m128i a0 = _mm_xor_si128(Load(lanes, data, reflectBytes), _mm_set_epi32(int(aligned), 0, 0, 0));
    __m128i a1 = Load(lanes, data + 16, reflectBytes);
    __m128i a2 = Load(lanes, data + 32, reflectBytes);
    __m128i a3 = Load(lanes, data + 48, reflectBytes);
    qint64 at = 64;
    // Four independent lanes keep the multiplier busy.
    for (; count - at >= 64; at += 64) {
        a0 = _mm_xor_si128(Fold(a0, far), Load(lanes, data + at, reflectBytes));
        a1 = _mm_xor_si128(Fold(a1, far), Load(lanes, data + at + 16, reflectBytes));
        a2 = _mm_xor_si128(Fold(a2, far), Load(lanes, data + at + 32, reflectBytes));
        a3 = _mm_xor_si128(Fold(a3, far), Load(lanes, data + at + 48, reflectBytes));
    }
    // The lanes lie 16 bytes apart, so a0 is moved on three times before it meets a3. This must
    // precede the loop below, which carries one block.
    __m128i sum = _mm_xor_si128(Fold(a0, near), a1);
    sum = _mm_xor_si128(Fold(sum, near), a2);
    sum = _mm_xor_si128(Fold(sum, near), a3);
    for (; count - at >= 16; at += 16)
        sum = _mm_xor_si128(Fold(sum, near), Load(lanes, data + at, reflectBytes));
    return Reduce(sum, constants.modulus);
}

} // namespace

bool Available()
{
    // Names the same three features as VELTRA_FOLD_TARGET; the two lists must stay in step.
    static const bool available = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("ssse3")
                                  && __builtin_cpu_supports("sse4.1");
    return available;
}

quint32 Fold(const Constants &constants, quint32 aligned, const uchar *data, qint64 count, bool reflectBytes)
{
    return FoldBlocks(constants, aligned, data, count, reflectBytes);
}

#else

bool Available()
{
    return false;
}

// Crc never gets here, since Folds is false where Available is.
quint32 Fold(const Constants &, quint32 aligned, const uchar *, qint64, bool)
{
    return aligned;
}

#endif

} // namespace CrcFold
