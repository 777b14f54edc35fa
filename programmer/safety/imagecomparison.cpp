/*
 * Compares a chip's bytes with a file's once, in the constructor, and keeps the total and the
 * first few differences. report then builds its text from these alone, adding the table and the
 * note on sizes where they apply.
 */
#include "safety/imagecomparison.h"

#include "safety/offsettext.h"

namespace {

QString ByteText(quint8 byte)
{
    return QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')) + QLatin1Char('h');
}

} // namespace

ImageComparison::ImageComparison(const QByteArray &chip, const QByteArray &file, int shown)
    : m_chipSize(chip.size())
    , m_fileSize(file.size())
{
    for (qint64 offset = 0; offset < m_chipSize; ++offset) {
        const std::optional<quint8> fileByte =
            offset < m_fileSize ? std::optional<quint8>(quint8(file.at(offset))) : std::nullopt;
        // An empty fileByte equals no byte, so a position past the file's end counts as different
        // even where the chip holds FFh.
        if (fileByte == quint8(chip.at(offset)))
            continue;
        ++m_count;
        // Counting goes on when the list is full, so m_count is the total and not the number
        // listed.
        if (m_first.size() < shown)
            m_first.append({offset, quint8(chip.at(offset)), fileByte});
    }
}

QString ImageComparison::report() const
{
    QString text = m_count == 0
                       ? QStringLiteral("The chip matches the file: all %1 bytes are the same.").arg(m_chipSize)
                       : QStringLiteral("The chip and the file differ in %1 of %2 bytes.").arg(m_count).arg(m_chipSize);
    if (m_count > 0)
        text += QStringLiteral("\n\n") + table();
    const QString note = sizeNote();
    if (!note.isEmpty())
        text += QStringLiteral("\n\n") + note;
    return text;
}

QString ImageComparison::table() const
{
    QString table = QStringLiteral("Offset         Chip  File");
    for (const Difference &difference : m_first) {
        const QString file = difference.file ? ByteText(*difference.file) : QStringLiteral("--");
        // The offset is padded on the right to 13 characters, which puts the bytes under "Chip"
        // and "File" in the heading.
        table += QStringLiteral("\n%1  %2   %3")
                     .arg(OffsetText(difference.offset), -13)
                     .arg(ByteText(difference.chip), file);
    }
    // With 20 differences and 16 listed, the last line reads "... and 4 more."
    if (m_count > m_first.size())
        table += QStringLiteral("\n... and %1 more.").arg(m_count - m_first.size());
    return table;
}

QString ImageComparison::sizeNote() const
{
    if (m_fileSize < m_chipSize)
        return QStringLiteral("The file holds only %1 bytes; the chip holds %2.").arg(m_fileSize).arg(m_chipSize);
    if (m_fileSize > m_chipSize)
        return QStringLiteral("The file holds %1 bytes; its last %2 lie beyond the chip and were not compared.")
            .arg(m_fileSize)
            .arg(uncompared());
    return QString();
}
