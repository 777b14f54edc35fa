#pragma once

#include "formats/imagereadresult.h"

#include <QList>
#include <map>

// The positions (from 0) a text file gives, plus every position written
// since: what a save writes records for, so that the file's holes stay holes.
class GivenPositions
{
public:
    GivenPositions() = default;
    explicit GivenPositions(const QList<ImageSpan> &spans);

    // Adds [start, end); touching or overlapping ranges merge.
    void add(qint64 start, qint64 end);
    QList<ImageSpan> spans() const;
    bool isEmpty() const { return m_ranges.empty(); }

private:
    // start -> end (exclusive), apart from each other.
    std::map<qint64, qint64> m_ranges;
};
