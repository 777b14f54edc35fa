/*
 * Compares two byte images once, in the constructor, and keeps the differing offsets in ascending
 * order. The diagnosis is then drawn from that list and the compared size alone, the first pattern
 * that fits being the one reported.
 */
#include "cli/chipdifferences.h"

#include <algorithm>

namespace {

constexpr quint8 Erased = 0xFF;

} // namespace

ChipDifferences::ChipDifferences(const QByteArray &chip, const QByteArray &expected)
    : m_size(std::max(chip.size(), expected.size()))
{
    for (qint64 offset = 0; offset < m_size; ++offset) {
        const quint8 chipByte = offset < chip.size() ? quint8(chip.at(offset)) : Erased;
        const quint8 fileByte = offset < expected.size() ? quint8(expected.at(offset)) : Erased;
        if (chipByte != fileByte)
            m_differences.append({offset, chipByte, fileByte});
    }
}

QString ChipDifferences::Diagnosis() const
{
    if (m_differences.isEmpty())
        return QString();
    const qint64 run = MatchingLeadingRun();
    if (run > 0)
        return QStringLiteral("programming stopped after %1 %2").arg(run).arg(run == 1 ? "byte" : "bytes");
    // Comes before the all-differ test, because an erased chip can differ at every offset too.
    if (AllChipBytesErased())
        return QStringLiteral("the chip reads erased where the file has data");
    if (m_differences.size() == m_size)
        return QStringLiteral("wrong chip or adapter?");
    return QString();
}

bool ChipDifferences::AllChipBytesErased() const
{
    return std::all_of(m_differences.cbegin(), m_differences.cend(),
                       [](const Difference &difference) { return difference.chip == Erased; });
}

qint64 ChipDifferences::MatchingLeadingRun() const
{
    const qint64 first = m_differences.first().offset;
    // Of 100 bytes, differences at 40 to 99 give 60 == 100 - 40, so the run is 40.
    const bool tailDiffers = m_differences.size() == m_size - first;
    return tailDiffers ? first : -1;
}
