#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A chip's image compared with a file, position by position over the chip's
// size. A file shorter than the chip differs at every position it lacks; the
// bytes of a longer file beyond the chip are not compared but counted.
class ImageComparison
{
public:
    static constexpr int DefaultShown = 16;

    struct Difference
    {
        qint64 offset = 0;
        quint8 chip = 0;
        // Nothing where the file has ended.
        std::optional<quint8> file;

        friend bool operator==(const Difference &, const Difference &) = default;
    };

    ImageComparison(const QByteArray &chip, const QByteArray &file, int shown = DefaultShown);

    qint64 count() const { return m_count; }
    // The first differences, up to the number shown.
    const QList<Difference> &first() const { return m_first; }
    qint64 chipSize() const { return m_chipSize; }
    qint64 fileSize() const { return m_fileSize; }
    // How many bytes of the file lie beyond the chip's size.
    qint64 uncompared() const { return qMax<qint64>(0, m_fileSize - m_chipSize); }
    // The result for the user: the count, then a table of the first differences.
    QString report() const;

private:
    QString table() const;
    QString sizeNote() const;

    qint64 m_count = 0;
    QList<Difference> m_first;
    qint64 m_chipSize = 0;
    qint64 m_fileSize = 0;
};
