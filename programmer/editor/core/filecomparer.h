#pragma once

#include "editor/core/scanprogress.h"

#include <QBitArray>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

// Compares the document's work file with another file, byte by byte at the
// same positions. Where one file is longer, each byte beyond the shorter one
// counts as a difference. Both files are read through handles of their own
// in large blocks, so a long compare can run on a worker thread. Positions
// count from 1.
class FileComparer
{
public:
    enum class Direction { Forward, Backward };
    enum class Status { Found, NotFound, Cancelled, Failed };

    struct Result
    {
        Status status = Status::NotFound;
        // The differing byte that was found, or the number of differences.
        qint64 value = 0;
    };

    // Two blocks are held, one of each file.
    static constexpr qint64 BlockBytes = 2 * 1024 * 1024;

    FileComparer(const QString &documentPath, const QString &otherPath);

    // Opens both files; the lengths are taken now.
    bool Open();
    qint64 DocumentLength() const { return m_documentLength; }
    qint64 OtherLength() const { return m_otherLength; }

    // Forward: the first difference at start or after it; backward: the last
    // one at start or before it.
    Result FindDifference(qint64 start, Direction direction, const ScanProgress &progress = nullptr);
    Result CountDifferences(const ScanProgress &progress = nullptr);

    // Which of count bytes from the position on differ: one page's worth for
    // the editor's colours, read anew each time so that edits show at once.
    QBitArray Differences(qint64 position, qint64 count);
    // By how much the number of differences changes when the document's
    // bytes at the position change from before to after.
    qint64 CountChange(qint64 position, QByteArrayView before, QByteArrayView after);

    // Up to count bytes of each file from the position on; a side is
    // shorter where its file ends.
    bool ReadSides(qint64 position, qint64 count, QByteArray &mine, QByteArray &theirs);

    QString ErrorString() const { return m_errorString; }
    void setBlockBytes(qint64 bytes) { m_blockBytes = bytes; }

private:
    qint64 CommonLength() const { return qMin(m_documentLength, m_otherLength); }
    qint64 LongerLength() const { return qMax(m_documentLength, m_otherLength); }
    Result Forward(qint64 first, const ScanProgress &progress);
    Result Backward(qint64 last, const ScanProgress &progress);
    bool ReadBoth(qint64 offset, qint64 count);
    bool Read(QFile &file, qint64 offset, qint64 count, QByteArray &into);

    QFile m_document;
    QFile m_other;
    qint64 m_documentLength = 0;
    qint64 m_otherLength = 0;
    qint64 m_blockBytes = BlockBytes;
    QByteArray m_documentBlock;
    QByteArray m_otherBlock;
    QString m_errorString;
};
