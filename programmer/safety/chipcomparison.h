#pragma once

#include "formats/imagereadresult.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A chip's image compared with a file's, and what the pattern of the
// differences suggests to the technician. Only the positions the file gives
// are compared: a shorter raw file or a sparse Intel HEX / S-record file says
// nothing about the rest, and the report names how many positions that left
// out. Bytes of a file beyond the chip are counted, never compared.
class ChipComparison
{
public:
    static constexpr int DefaultShown = 16;

    struct Difference
    {
        qint64 offset = 0;
        quint8 chip = 0;
        quint8 file = 0;

        friend bool operator==(const Difference &, const Difference &) = default;
    };

    ChipComparison() = default;
    // Every position of `file` counts as given (a raw file, or the image a
    // PROGRAM sent).
    ChipComparison(const QByteArray &chip, const QByteArray &file);
    // Byte k of `file` is chip position k; only the positions in `given` are compared.
    ChipComparison(const QByteArray &chip, const QByteArray &file, const QList<ImageSpan> &given);

    bool matches() const { return m_differences.isEmpty(); }
    // Matches, and the file covers exactly the chip: nothing left unchecked.
    bool complete() const { return matches() && notGiven() == 0 && beyondChip() == 0; }
    qint64 count() const { return m_differences.size(); }
    // Every difference, by offset.
    const QList<Difference> &differences() const { return m_differences; }
    qint64 chipSize() const { return m_chipSize; }
    // The positions of the chip that were compared.
    qint64 compared() const { return m_compared; }
    // The positions of the chip the file does not give: not compared.
    qint64 notGiven() const { return m_chipSize - m_compared; }
    // The positions the file gives beyond the chip's end.
    qint64 beyondChip() const { return m_beyondChip; }
    qint64 fileSize() const { return m_fileSize; }

    // One line where the pattern says something ("the chip reads erased
    // where the file has data", "wrong chip or adapter?", "programming
    // stopped after N bytes"), empty otherwise.
    QString diagnosis() const;
    // The note on what was not compared; empty when everything was.
    QString coverageNote() const;
    // For a message box: the count, a table of the first differences, the
    // diagnosis and the coverage note.
    QString report(int shown = DefaultShown) const;

private:
    void compare(const QByteArray &chip, const QByteArray &file, const QList<ImageSpan> &given);
    QString table(int shown) const;
    bool allChipBytesErased() const;

    QList<Difference> m_differences;
    qint64 m_chipSize = 0;
    qint64 m_compared = 0;
    qint64 m_beyondChip = 0;
    qint64 m_fileSize = 0;
    // How many compared positions matched before the first difference, and
    // whether every compared position from it on differs.
    qint64 m_matchedBeforeFirst = 0;
    bool m_tailDiffers = false;
};
