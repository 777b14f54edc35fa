/*
 * Builds a sorted list of separate runs of differing bytes from two files. Scan reads both sides
 * block by block through the comparer and hands them to AddBlocks, which passes each differing
 * byte to Extend, where it lengthens the last run or opens a new one. Update mends the list after
 * an edit by dropping the runs around it and reading that stretch again. Extend looks at the last
 * run alone, so bytes must arrive in ascending order.
 */
#include "editor/core/differenceruns.h"

#include "editor/core/byteposition.h"
#include "editor/core/filecomparer.h"

#include <algorithm>
#include <cstring>

namespace {
// Equal stretches are passed over this many bytes at a time.
constexpr qsizetype SkipBytes = 64;
// An edit inside a run longer than this reads the comparison anew.
constexpr qint64 MaxUpdateBytes = 16 * 1024 * 1024;
} // namespace

void DifferenceRuns::Clear()
{
    m_runs.clear();
    m_truncated = false;
    m_stale = false;
}

void DifferenceRuns::Extend(qint64 position, char mine, char theirs, bool hasMine, bool hasTheirs)
{
    // A run's End() is one past its last byte, so a byte at exactly that position continues it,
    // also across a block border. A full list can still lengthen its last run; the flag goes up
    // when one more run would be needed.
    if (m_runs.isEmpty() || m_runs.constLast().End() != position) {
        if (m_runs.size() >= MaxRuns) {
            m_truncated = true;
            return;
        }
        m_runs.append(Run{position, 0, {}, {}});
    }
    Run &run = m_runs.last();
    // Past ShownBytes the run just counts, so a long run costs no more memory than a short one.
    if (run.count < ShownBytes) {
        if (hasMine)
            run.mine.append(mine);
        if (hasTheirs)
            run.theirs.append(theirs);
    }
    ++run.count;
}

void DifferenceRuns::AddBlocks(qint64 position, QByteArrayView mine, QByteArrayView theirs)
{
    const qsizetype common = qMin(mine.size(), theirs.size());
    const qsizetype longer = qMax(mine.size(), theirs.size());
    qsizetype i = 0;
    while (i < longer && !m_truncated) {
        while (i + SkipBytes <= common && std::memcmp(mine.data() + i, theirs.data() + i, SkipBytes) == 0)
            i += SkipBytes;
        // The skip can land exactly on the end, as with two equal sides of 128 bytes, and there is
        // then no byte left to compare.
        if (i >= longer)
            break;
        const bool hasMine = i < mine.size();
        const bool hasTheirs = i < theirs.size();
        if (!hasMine || !hasTheirs || mine[i] != theirs[i])
            Extend(position + i, hasMine ? mine[i] : 0, hasTheirs ? theirs[i] : 0, hasMine, hasTheirs);
        ++i;
    }
}

bool DifferenceRuns::Scan(FileComparer &comparer, const ScanProgress &progress)
{
    Clear();
    const qint64 longer = qMax(comparer.DocumentLength(), comparer.OtherLength());
    QByteArray mine;
    QByteArray theirs;
    // Once a run has been turned away the rest is not read, and the result is still true.
    for (qint64 offset = 0; offset < longer && !m_truncated;) {
        const qint64 count = qMin(FileComparer::BlockBytes, longer - offset);
        if (!comparer.ReadSides(ByteOffset(offset).position().value(), count, mine, theirs))
            return false;
        AddBlocks(ByteOffset(offset).position().value(), mine, theirs);
        offset += count;
        if (progress && !progress(offset, longer))
            return false;
    }
    return true;
}

QList<DifferenceRuns::Run> DifferenceRuns::RunsIn(FileComparer &comparer, qint64 first, qint64 end)
{
    DifferenceRuns part;
    QByteArray mine;
    QByteArray theirs;
    if (comparer.ReadSides(first, end - first, mine, theirs))
        part.AddBlocks(first, mine, theirs);
    return part.m_runs;
}

void DifferenceRuns::Update(FileComparer &comparer, qint64 position, qint64 count)
{
    // Past the last listed run of a truncated list there may be runs nobody recorded, so an edit
    // there has no place in the list.
    if (m_stale || (m_truncated && !m_runs.isEmpty() && position > m_runs.constLast().End()))
        return;
    qint64 first = position;
    qint64 end = position + count;
    // The runs are kept in order and apart: those the edit touches or
    // borders on follow one another, and the first run after them is where
    // what the edit made goes, so that the list stays in order and runs that
    // now meet become one.
    auto from = std::lower_bound(m_runs.begin(), m_runs.end(), position,
                                 [](const Run &run, qint64 p) { return run.End() < p; });
    // With runs 5 to 7 and 9 to 11, an edit of byte 8 takes in both, since one ends at 8 and the
    // other starts at 9. Bytes 5 to 11 are read again, and if 8 now differs they come back as one
    // run of 7.
    auto to = std::upper_bound(from, m_runs.end(), position + count,
                               [](qint64 end, const Run &run) { return end < run.first; });
    if (from != to) {
        first = qMin(first, from->first);
        end = qMax(end, std::prev(to)->End());
    }
    if (end - first > MaxUpdateBytes) {
        m_stale = true;
        return;
    }
    // Kept as an index because erasing invalidates the iterators.
    const qsizetype at = from - m_runs.begin();
    m_runs.erase(from, to);
    const QList<Run> fresh = RunsIn(comparer, first, end);
    for (qsizetype i = 0; i < fresh.size(); ++i)
        m_runs.insert(at + i, fresh.at(i));
    if (m_runs.size() > MaxRuns) {
        m_runs.resize(MaxRuns);
        m_truncated = true;
    }
}

int DifferenceRuns::RunAtOrAfter(qint64 position) const
{
    // End() is exclusive, so a run of bytes 5 to 7 is found for 7 but passed over for 8.
    const auto it = std::lower_bound(m_runs.begin(), m_runs.end(), position,
                                     [](const Run &run, qint64 p) { return run.End() <= p; });
    return it == m_runs.end() ? -1 : int(it - m_runs.begin());
}
