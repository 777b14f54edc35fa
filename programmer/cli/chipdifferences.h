#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The chip's bytes against a file's, offset by offset, and what the pattern of
// the differences suggests to the technician.
class ChipDifferences
{
public:
    struct Difference
    {
        qint64 offset = 0;
        quint8 chip = 0;
        quint8 file = 0;
    };

    // Compares the chip image with the file image cut or padded to the chip's
    // size; expected must already be that image.
    ChipDifferences(const QByteArray &chip, const QByteArray &expected);

    bool Matches() const { return m_differences.isEmpty(); }
    const QList<Difference> &Differences() const { return m_differences; }
    // One line where the pattern says something, empty otherwise.
    QString Diagnosis() const;

private:
    bool AllChipBytesErased() const;
    // Length of the leading run that matches when everything after it differs, else -1.
    qint64 MatchingLeadingRun() const;

    qint64 m_size = 0;
    QList<Difference> m_differences;
};
