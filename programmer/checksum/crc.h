#pragma once

#include "checksum/crcfold.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <array>

// A cyclic redundancy check of up to 32 bits, described by its width, its
// polynomial, its start value, whether bits run from the lowest one up and
// what the result is XORed with. Computed eight bytes at a time from tables.
//
// A CRC without its start value and final XOR is linear: the CRC of a
// document changes, when bytes change, by the CRC of the change alone (the
// XOR of old and new bytes) followed by as many zero bytes as follow the
// change. Those zeros are one multiplication by x^(8n) modulo the polynomial,
// done in O(log n) steps, so a change costs its own length, not the file's.
class Crc
{
public:
    struct Model
    {
        int width = 32;
        quint32 polynomial = 0;
        quint32 start = 0;
        bool reflected = false;
        quint32 finalXor = 0;
    };

    static constexpr Model Ccitt16False{16, 0x1021, 0xFFFF, false, 0x0000};
    static constexpr Model Crc32{32, 0x04C11DB7, 0xFFFFFFFF, true, 0xFFFFFFFF};

    // Runs shorter than this go through the tables even where the
    // processor can fold.
    static constexpr qint64 FoldMinimumBytes = 256;

    explicit Crc(const Model &model);

    // Whether long runs are folded with the processor's carry-less
    // multiply: where it has one, unless turned off (tests compare both ways).
    static bool Folds();
    static void SetFoldingAllowed(bool allowed);

    // A running CRC: Begin, any number of Add, then Value.
    quint32 Begin() const;
    quint32 Add(quint32 state, QByteArrayView bytes) const;
    quint32 Value(quint32 state) const;
    quint32 Of(QByteArrayView bytes) const { return Value(Add(Begin(), bytes)); }
    // Adds the same bytes to two running CRCs in one pass.
    static void AddTwo(const Crc &first, quint32 &firstState, const Crc &second, quint32 &secondState,
                       QByteArrayView bytes);

    // The CRC of a document of which the bytes at offset changed from before
    // to after, given its old CRC and its length.
    quint32 Changed(quint32 value, qint64 length, qint64 offset, QByteArrayView before, QByteArrayView after) const;

private:
    quint32 Step(quint32 state, const uchar *bytes) const;
    quint32 StepByte(quint32 state, uchar byte) const;
    // Polynomial arithmetic in the plain (not reflected) bit order.
    quint32 Multiply(quint32 a, quint32 b) const;
    quint32 ShiftByZeros(quint32 plain, qint64 bytes) const;
    quint32 Reflect(quint32 value) const;
    quint32 ToPlain(quint32 state) const;

    quint32 AddFolded(quint32 state, const uchar *data, qint64 count) const;

    Model m_model;
    quint32 m_mask = 0;
    CrcFold::Constants m_fold;
    // Slicing tables; for the plain order the register is kept aligned to
    // the top of 32 bits.
    std::array<std::array<quint32, 256>, 8> m_tables{};
    // x^(8 * 2^k) modulo the polynomial.
    std::array<quint32, 64> m_zeroPowers{};
};
