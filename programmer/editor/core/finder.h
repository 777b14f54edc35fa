#pragma once

#include "editor/core/findpattern.h"
#include "editor/core/scanprogress.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Finds a pattern in a file, such as the editor's work file, forward or
// backward from a position, wrapping round the end once when asked. The file
// is read through a handle of its own in large blocks, so the finder can run
// on a worker thread while the document stays open. Positions count from 1.
class Finder
{
public:
    enum class Direction { Forward, Backward };
    enum class Status { Found, NotFound, Cancelled, Failed };

    struct Result
    {
        Status status = Status::NotFound;
        qint64 position = 0;
        // The match lies on the other side of the start: the search went
        // round the end (or, backward, round the beginning).
        bool wrapped = false;
    };

    static constexpr qint64 BlockBytes = 4 * 1024 * 1024;

    explicit Finder(const QString &path);

    // Forward: the first match at start or after it; backward: the last match
    // at start or before it. With wrap, then the rest of the file from the
    // other end up to start.
    Result Find(const FindPattern &pattern, qint64 start, Direction direction, bool wrap,
                const ScanProgress &progress = nullptr);

    QString ErrorString() const { return m_errorString; }
    void setBlockBytes(qint64 bytes) { m_blockBytes = bytes; }

private:
    struct Scan;
    Result FindOnce(Scan &scan, qint64 first, qint64 last);
    Status Forward(Scan &scan, qint64 first, qint64 last, qint64 &found);
    Status Backward(Scan &scan, qint64 first, qint64 last, qint64 &found);
    bool ReadBlock(Scan &scan, qint64 offset, qint64 count);

    QFile m_file;
    QByteArray m_buffer;
    qint64 m_blockBytes = BlockBytes;
    QString m_errorString;
};
