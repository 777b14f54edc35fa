/*
 * Runs a CRC described by a model over bytes, and works out how a document's CRC moves when some
 * of its bytes change. The constructor builds the tables once and nothing here alters the object
 * afterwards; the caller carries the running register from Begin through Add to Value. Add folds
 * long runs where the processor can and sends the rest through the tables, and both ways leave the
 * register in the same form. A reflected register sits in the low bits, a plain one at the top of
 * 32 bits, while Multiply and ShiftByZeros work on plain values in the low bits.
 */
#include "checksum/crc.h"

#include <QByteArray>
#include <atomic>

namespace {

// Built from single bytes, so neither the host's byte order nor the alignment of p matters.
quint32 LoadLittle(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint32 LoadBig(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Relaxed access is enough: the flag publishes no other data.
std::atomic<bool> FoldingAllowed{true};

} // namespace

bool Crc::Folds()
{
    return FoldingAllowed.load(std::memory_order_relaxed) && CrcFold::Available();
}

void Crc::SetFoldingAllowed(bool allowed)
{
    FoldingAllowed.store(allowed, std::memory_order_relaxed);
}

// The width must be 1 to 32. Width 32 has its mask written out because shifting a 32-bit value by
// 32 is undefined; width 16 gives 0xFFFF. m_model comes first since Reflect reads its width.
Crc::Crc(const Model &model)
    : m_model(model)
    , m_mask(model.width == 32 ? 0xFFFFFFFFu : (1u << model.width) - 1)
    , m_fold(CrcFold::ConstantsFor(model.width, model.polynomial))
{
    const quint32 reflectedPolynomial = Reflect(model.polynomial);
    const quint32 alignedPolynomial = model.polynomial << (32 - model.width);
    for (quint32 byte = 0; byte < 256; ++byte) {
        quint32 c = model.reflected ? byte : byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            if (model.reflected)
                c = (c & 1) ? (c >> 1) ^ reflectedPolynomial : c >> 1;
            else
                c = (c & 0x80000000u) ? (c << 1) ^ alignedPolynomial : c << 1;
        }
        m_tables[0][byte] = c;
    }
    // Entry i of table k is byte i followed by k zero bytes, made by running one more zero byte
    // through table 0.
    for (size_t k = 1; k < m_tables.size(); ++k) {
        for (size_t i = 0; i < 256; ++i) {
            const quint32 prior = m_tables[k - 1][i];
            m_tables[k][i] = model.reflected ? (prior >> 8) ^ m_tables[0][prior & 0xFF]
                                             : (prior << 8) ^ m_tables[0][prior >> 24];
        }
    }
    m_zeroPowers[0] = 1u << 8;
    for (size_t k = 1; k < m_zeroPowers.size(); ++k)
        m_zeroPowers[k] = Multiply(m_zeroPowers[k - 1], m_zeroPowers[k - 1]);
}

quint32 Crc::Begin() const
{
    return m_model.reflected ? Reflect(m_model.start) : m_model.start << (32 - m_model.width);
}

quint32 Crc::Value(quint32 state) const
{
    // A plain register has 32 - width empty low bits, which must go before the final XOR.
    const quint32 plain = m_model.reflected ? state : state >> (32 - m_model.width);
    return (plain ^ m_model.finalXor) & m_mask;
}


// Eight bytes through the slicing tables at once.
quint32 Crc::Step(quint32 state, const uchar *bytes) const
{
    // The first byte has seven more behind it and so uses table 7, the last uses table 0. The
    // register overlaps the first four bytes and is XORed into them.
    const auto &t = m_tables;
    if (m_model.reflected) {
        const quint32 low = state ^ LoadLittle(bytes);
        const quint32 high = LoadLittle(bytes + 4);
        return t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24]
             ^ t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    const quint32 high = state ^ LoadBig(bytes);
    const quint32 low = LoadBig(bytes + 4);
    return t[7][high >> 24] ^ t[6][(high >> 16) & 0xFF] ^ t[5][(high >> 8) & 0xFF] ^ t[4][high & 0xFF]
         ^ t[3][low >> 24] ^ t[2][(low >> 16) & 0xFF] ^ t[1][(low >> 8) & 0xFF] ^ t[0][low & 0xFF];
}

quint32 Crc::StepByte(quint32 state, uchar byte) const
{
    if (m_model.reflected)
        return (state >> 8) ^ m_tables[0][(state ^ byte) & 0xFF];
    return (state << 8) ^ m_tables[0][(state >> 24) ^ byte];
}

quint32 Crc::Add(quint32 state, QByteArrayView bytes) const
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    qint64 count = bytes.size();
    // The fold takes multiples of 16. Of 300 bytes it gets 288, then one Step takes 8 and StepByte
    // the last 4.
    if (count >= FoldMinimumBytes && Folds()) {
        const qint64 whole = count / 16 * 16;
        state = AddFolded(state, data, whole);
        data += whole;
        count -= whole;
    }
    for (; count >= 8; count -= 8, data += 8)
        state = Step(state, data);
    for (; count > 0; --count, ++data)
        state = StepByte(state, *data);
    return state;
}

// The fold works in the plain bit order with the register at the top of 32
// bits, as the plain tables do; a reflected register is turned round for it.
quint32 Crc::AddFolded(quint32 state, const uchar *data, qint64 count) const
{
    const int unused = 32 - m_model.width;
    const quint32 aligned = m_model.reflected ? Reflect(state) << unused : state;
    const quint32 folded = CrcFold::Fold(m_fold, aligned, data, count, m_model.reflected);
    return m_model.reflected ? Reflect(folded >> unused) : folded;
}

// The two CRCs depend on nothing of each other, so the processor works on
// both at once.
void Crc::AddTwo(const Crc &first, quint32 &firstState, const Crc &second, quint32 &secondState,
                 QByteArrayView bytes)
{
    // Folding does not interleave two registers, so the bytes are read twice here.
    if (bytes.size() >= FoldMinimumBytes && Folds()) {
        firstState = first.Add(firstState, bytes);
        secondState = second.Add(secondState, bytes);
        return;
    }
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qint64 whole = bytes.size() / 8 * 8;
    for (qint64 i = 0; i < whole; i += 8) {
        firstState = first.Step(firstState, data + i);
        secondState = second.Step(secondState, data + i);
    }
    firstState = first.Add(firstState, bytes.sliced(whole));
    secondState = second.Add(secondState, bytes.sliced(whole));
}

// Both runs must have the same size and lie within length. The start value and final XOR are in
// both CRCs and cancel out, so the change runs from a zero register.
quint32 Crc::Changed(quint32 value, qint64 length, qint64 offset, QByteArrayView before, QByteArrayView after) const
{
    QByteArray change(before.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < change.size(); ++i)
        change[i] = char(before[i] ^ after[i]);
    const quint32 alone = ToPlain(Add(0, change));
    const quint32 moved = ShiftByZeros(alone, length - offset - change.size());
    return value ^ (m_model.reflected ? Reflect(moved) : moved);
}

// Horner's rule: the bits of b from the top, doubling the sum each time.
quint32 Crc::Multiply(quint32 a, quint32 b) const
{
    // 64 bits, because x^32 does not fit into 32. The product is brought below top again after
    // each doubling.
    const quint64 top = quint64(1) << m_model.width;
    const quint64 reduce = top | m_model.polynomial;
    quint64 product = 0;
    for (int bit = m_model.width - 1; bit >= 0; --bit) {
        product <<= 1;
        if (product & top)
            product ^= reduce;
        if ((b >> bit) & 1)
            product ^= a;
    }
    return quint32(product);
}

quint32 Crc::ShiftByZeros(quint32 plain, qint64 bytes) const
{
    // Takes the count by its binary digits: five zero bytes multiply in entries 0 and 2.
    for (size_t k = 0; bytes > 0; ++k, bytes >>= 1) {
        if (bytes & 1)
            plain = Multiply(plain, m_zeroPowers[k]);
    }
    return plain;
}

// Undoes itself for values within the width; higher bits are dropped.
quint32 Crc::Reflect(quint32 value) const
{
    quint32 reflected = 0;
    for (int bit = 0; bit < m_model.width; ++bit)
        reflected |= ((value >> bit) & 1) << (m_model.width - 1 - bit);
    return reflected;
}

quint32 Crc::ToPlain(quint32 state) const
{
    return m_model.reflected ? Reflect(state) : state >> (32 - m_model.width);
}
