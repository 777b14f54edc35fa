#pragma once

#include "editor/core/scanprogress.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class FileComparer;

// The differences between the document and a compared file, grouped into
// runs of neighbouring bytes, for the Differences panel. Only the first
// MaxRuns runs are listed: a list longer than that is read by no one, and
// the count of differing bytes stays the comparer's. Positions from 1.
class DifferenceRuns
{
public:
    static constexpr int MaxRuns = 10000;
    // Bytes of each side a run keeps to show.
    static constexpr int ShownBytes = 8;

    struct Run
    {
        qint64 first = 0;
        qint64 count = 0;
        // The first bytes of the run in the document and in the other file;
        // shorter where a file ends inside the run.
        QByteArray mine;
        QByteArray theirs;
        qint64 End() const { return first + count; }
        friend bool operator==(const Run &, const Run &) = default;
    };

    const QList<Run> &Runs() const { return m_runs; }
    // More runs follow than are listed.
    bool Truncated() const { return m_truncated; }
    void Clear();

    // Adds the differences of two blocks that start at the position; blocks
    // are added in order, and a run that goes on into the next block is one
    // run. A side shorter than the other differs over the rest.
    void AddBlocks(qint64 position, QByteArrayView mine, QByteArrayView theirs);
    // The whole comparison, block by block. False when a file cannot be read
    // or the progress says stop.
    bool Scan(FileComparer &comparer, const ScanProgress &progress = nullptr);
    // Follows an edit of count bytes at the position: the runs near it are
    // found anew from the files. Near a run too long for that, the list
    // becomes stale and waits for the next Scan.
    void Update(FileComparer &comparer, qint64 position, qint64 count);
    bool Stale() const { return m_stale; }
    // The run holding the position, or the first after it; -1 for none.
    int RunAtOrAfter(qint64 position) const;

private:
    void Extend(qint64 position, char mine, char theirs, bool hasMine, bool hasTheirs);
    QList<Run> RunsIn(FileComparer &comparer, qint64 first, qint64 end);

    QList<Run> m_runs;
    bool m_truncated = false;
    bool m_stale = false;
};
