/*
 * Searches a file block by block for a byte pattern. Find opens the file, turns the start position
 * into a range of match starts counted from 0 and hands it to FindOnce, which scans it upward or
 * downward. If that finds nothing and wrapping is on, a second FindOnce covers the starts the
 * first left out. Both passes share one Scan, so progress runs on across them, and one buffer that
 * ReadBlock refills.
 */
#include "editor/core/finder.h"

#include "editor/core/bytesearch.h"

#include <algorithm>

// One call of Find: what is looked for and how far it has come.
struct Finder::Scan
{
    QByteArray needle;
    bool fold = false;
    bool forward = true;
    const ScanProgress &progress;
    qint64 done = 0;
    qint64 total = 0;

    // Without a callback the scan just goes on; a callback that answers false ends it as
    // Cancelled.
    bool Report(qint64 bytes)
    {
        done += bytes;
        return !progress || progress(std::min(done, total), total);
    }
};

Finder::Finder(const QString &path)
    : m_file(path)
{
}

Finder::Result Finder::Find(const FindPattern &pattern, qint64 start, Direction direction, bool wrap,
                            const ScanProgress &progress)
{
    m_errorString.clear();
    // Opened for each search: a new document has a new work file of the same name.
    m_file.close();
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_errorString = m_file.errorString();
        return {Status::Failed};
    }
    const qint64 length = pattern.Length();
    const qint64 lastStart = m_file.size() - length;
    if (length == 0 || lastStart < 0)
        return {Status::NotFound};
    Scan scan{pattern.Bytes(), !pattern.MatchCase(), direction == Direction::Forward, progress};
    const qint64 at = start - 1;
    const qint64 first = scan.forward ? std::max<qint64>(at, 0) : 0;
    const qint64 last = scan.forward ? lastStart : std::min(at, lastStart);
    // Progress counts match starts, not bytes read: 100 bytes searched for 4 with wrapping have
    // lastStart 96 and a total of 97.
    scan.total = wrap ? lastStart + 1 : std::max<qint64>(last - first + 1, 0);
    Result result = FindOnce(scan, first, last);
    if (result.status != Status::NotFound || !wrap)
        return result;
    // The first pass has already tried the start itself: with at 50 and lastStart 96, a forward
    // search tries 50 to 96, then 0 to 49.
    if (scan.forward)
        result = FindOnce(scan, 0, std::min(at - 1, lastStart));
    else
        result = FindOnce(scan, std::max<qint64>(at + 1, 0), lastStart);
    result.wrapped = result.status == Status::Found;
    return result;
}

Finder::Result Finder::FindOnce(Scan &scan, qint64 first, qint64 last)
{
    if (first > last)
        return {Status::NotFound};
    qint64 found = -1;
    const Status status = scan.forward ? Forward(scan, first, last, found) : Backward(scan, first, last, found);
    return {status, found + 1};
}

// Blocks overlap by the pattern's length less one, so a match across two
// blocks is seen whole in the second.
Finder::Status Finder::Forward(Scan &scan, qint64 first, qint64 last, qint64 &found)
{
    const qint64 length = scan.needle.size();
    // At least twice the pattern, so that a whole match fits and the scan moves on however small
    // the block size is set.
    const qint64 block = std::max(m_blockBytes, 2 * length);
    for (qint64 offset = first; offset <= last;) {
        // With length 4, block 16 and last 28, the first block holds bytes 0 to 15 and settles
        // starts 0 to 12; the next begins at 13.
        const qint64 count = std::min(block, last + length - offset);
        if (!ReadBlock(scan, offset, count))
            return Status::Failed;
        const qint64 hit = ByteSearch::First(QByteArrayView(m_buffer).first(count), scan.needle);
        if (hit >= 0) {
            found = offset + hit;
            return Status::Found;
        }
        offset += count - length + 1;
        if (!scan.Report(count - length + 1))
            return Status::Cancelled;
    }
    return Status::NotFound;
}

Finder::Status Finder::Backward(Scan &scan, qint64 first, qint64 last, qint64 &found)
{
    const qint64 length = scan.needle.size();
    const qint64 block = std::max(m_blockBytes, 2 * length);
    for (qint64 end = last; end >= first;) {
        // Blocks are laid from the top down: with the same numbers the first begins at 28 + 4 - 16
        // = 16 and settles starts 16 to 28, then end becomes 15.
        const qint64 offset = std::max(first, end + length - block);
        const qint64 count = end + length - offset;
        if (!ReadBlock(scan, offset, count))
            return Status::Failed;
        const qint64 hit = ByteSearch::Last(QByteArrayView(m_buffer).first(count), scan.needle, end - offset);
        if (hit >= 0) {
            found = offset + hit;
            return Status::Found;
        }
        if (!scan.Report(end - offset + 1))
            return Status::Cancelled;
        end = offset - 1;
    }
    return Status::NotFound;
}

bool Finder::ReadBlock(Scan &scan, qint64 offset, qint64 count)
{
    // The buffer only grows, so bytes of an earlier block may lie past count; the callers search
    // just the first count bytes.
    if (m_buffer.size() < count)
        m_buffer.resize(qsizetype(count));
    if (!m_file.seek(offset) || m_file.read(m_buffer.data(), count) != count) {
        m_errorString = m_file.errorString();
        return false;
    }
    if (scan.fold)
        FindPattern::Fold(m_buffer.data(), count);
    return true;
}
