/*
 * Compares two images byte by byte once, in the constructor, and keeps the differences and a few
 * tallies. The diagnosis, notes and report are worked out from these alone, so the images are not
 * needed afterwards. The report joins the other texts, leaving out those that are empty.
 */
#include "safety/chipcomparison.h"

#include "safety/offsettext.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr quint8 Erased = 0xFF;

QString ByteText(quint8 byte)
{
    return QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')) + QLatin1Char('h');
}

} // namespace

ChipComparison::ChipComparison(const QByteArray &chip, const QByteArray &file)
{
    compare(chip, file, {{0, file.size()}});
}

ChipComparison::ChipComparison(const QByteArray &chip, const QByteArray &file, const QList<ImageSpan> &given)
{
    compare(chip, file, given);
}

// Adds to members still at their defaults, so it runs once per object. Spans are taken as they
// come: they must be ascending and must not overlap, or differences() loses its order and
// positions count twice.
void ChipComparison::compare(const QByteArray &chip, const QByteArray &file, const QList<ImageSpan> &given)
{
    m_chipSize = chip.size();
    m_fileSize = file.size();
    bool differed = false;
    for (const ImageSpan &span : given) {
        const qint64 start = std::max<qint64>(0, span.start);
        // The end is exclusive. Clamping both ends to the file keeps file.at() in range, and a
        // span left empty adds nothing.
        const qint64 end = std::min<qint64>(span.end, file.size());
        for (qint64 offset = start; offset < end; ++offset) {
            if (offset >= m_chipSize) {
                ++m_beyondChip;
                continue;
            }
            ++m_compared;
            const quint8 chipByte = quint8(chip.at(offset));
            const quint8 fileByte = quint8(file.at(offset));
            if (chipByte == fileByte) {
                if (!differed)
                    ++m_matchedBeforeFirst;
                continue;
            }
            differed = true;
            m_differences.append({offset, chipByte, fileByte});
        }
    }
    // With 100 bytes compared and the first 40 equal, 60 differences mean that nothing matched
    // again. A single later match leaves 59, and the pattern is gone.
    m_tailDiffers = differed && count() == m_compared - m_matchedBeforeFirst;
}

QString ChipComparison::diagnosis() const
{
    if (matches())
        return QString();
    // The order decides between patterns that overlap. A chip that matches for 40 bytes and then
    // reads FFh counts as stopped, not as erased; one that reads FFh everywhere and differs
    // everywhere counts as erased, not as a wrong chip.
    if (m_tailDiffers && m_matchedBeforeFirst > 0) {
        // The offset can exceed the number of matched bytes: with 0 to 9 and 20 to 29 given and
        // the first difference at 20, this says 20, not 10.
        const qint64 stopped = m_differences.first().offset;
        return QCoreApplication::translate("ChipComparison", "programming stopped after %n bytes", nullptr, int(stopped));
    }
    if (allChipBytesErased())
        return QCoreApplication::translate("ChipComparison", "the chip reads erased where the file has data");
    if (count() == m_compared)
        return QCoreApplication::translate("ChipComparison", "wrong chip or adapter?");
    return QString();
}

bool ChipComparison::allChipBytesErased() const
{
    // Looks only at positions that differ, and is true for an empty list, so diagnosis() rules out
    // a match first.
    return std::all_of(m_differences.cbegin(), m_differences.cend(),
                       [](const Difference &difference) { return difference.chip == Erased; });
}

QString ChipComparison::coverageNote() const
{
    QStringList notes;
    if (notGiven() > 0)
        notes << QCoreApplication::translate("ChipComparison", "The file gives %1 of the chip's %2 positions; the %n it does not give were not compared.",
                                             nullptr, int(notGiven()))
                     .arg(m_compared)
                     .arg(m_chipSize);
    if (m_beyondChip > 0)
        notes << QCoreApplication::translate("ChipComparison", "The file holds %1 bytes; its last %n lie beyond the chip and were not compared.",
                                             nullptr, int(m_beyondChip))
                     .arg(m_fileSize);
    return notes.join(QLatin1Char('\n'));
}

QString ChipComparison::report(int shown) const
{
    // With no position compared this still reports a match, of 0 bytes; the coverage note then
    // tells what was left out.
    QString text = matches() ? QCoreApplication::translate("ChipComparison", "The chip matches the file: all %1 bytes are the same.").arg(m_compared)
                             : QCoreApplication::translate("ChipComparison", "The chip and the file differ in %n of %1 bytes.", nullptr, int(count())).arg(m_compared);
    if (!matches())
        text += QStringLiteral("\n\n") + table(shown);
    const QString diagnosed = diagnosis();
    if (!diagnosed.isEmpty())
        text += QStringLiteral("\n\n") + QCoreApplication::translate("ChipComparison", "Diagnosis: %1").arg(diagnosed);
    const QString note = coverageNote();
    if (!note.isEmpty())
        text += QStringLiteral("\n\n") + note;
    return text;
}

QString ChipComparison::table(int shown) const
{
    QString table = QStringLiteral("Offset         Chip  File");
    for (const Difference &difference : m_differences.mid(0, shown)) {
        // The width of 13 plus two spaces puts the chip byte in column 15, under "Chip" in the
        // heading; changing one means changing the other.
        table += QStringLiteral("\n%1  %2   %3")
                     .arg(OffsetText(difference.offset), -13)
                     .arg(ByteText(difference.chip), ByteText(difference.file));
    }
    if (count() > shown)
        table += QCoreApplication::translate("ChipComparison", "\n... and %1 more.").arg(count() - shown);
    return table;
}
