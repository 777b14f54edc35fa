#pragma once

#include "editor/core/commandoutcome.h"
#include "editor/core/differenceruns.h"
#include "editor/core/filecomparer.h"
#include "editor/core/scanprogress.h"

#include <QBitArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>

// Compare with file, next and previous difference, and the marks of the
// bytes that differ: the file compared with and how many differences the
// document can walk to. Free of widgets; the window chooses the file and
// shows the outcome.
class CompareController
{
    // Its texts are the editor window's, and are translated as such.
    Q_DECLARE_TR_FUNCTIONS(frmEditor)

public:
    bool IsActive() const { return m_comparer != nullptr; }
    // The base the offsets of its messages are given in (the View menu's).
    void SetHexOffsets(bool hex) { m_hexOffsets = hex; }
    qint64 DifferenceCount() const { return m_differenceCount; }
    // No file is compared with any more: a new document, or none.
    void Reset();

    // Compares the work file with the other file. Only a finished count
    // takes the place of an earlier comparison; a stopped one keeps it.
    CommandOutcome Compare(const QString &workPath, const QString &otherPath, const ScanProgress &progress = nullptr);
    // The next or previous difference from the byte at current (from 1).
    CommandOutcome FindDifference(qint64 current, bool forward, qint64 documentLength,
                                  const ScanProgress &progress = nullptr);
    // Follows an edit of the document, so the count stays right.
    void Change(qint64 position, QByteArrayView before, QByteArrayView after);
    // Which of count bytes from the position differ; none without a comparison.
    QBitArray Differences(qint64 position, qint64 count);
    // What the sums line adds while a file is compared with; empty otherwise.
    QString SumsNote() const;
    // The compared file's byte at the position (from 1); nothing past its
    // end, without a comparison, or when it cannot be read.
    std::optional<quint8> OtherByte(qint64 position);
    QString OtherPath() const { return m_otherPath; }
    // The differences grouped into runs; a list that went stale after a
    // large edit is read anew first.
    const DifferenceRuns &Runs(const ScanProgress &progress = nullptr);

private:
    // Where the compared file's length differs from the document's.
    QString LengthNote() const;

    std::unique_ptr<FileComparer> m_comparer;
    DifferenceRuns m_runs;
    QString m_otherPath;
    qint64 m_differenceCount = 0;
    bool m_hexOffsets = false;
};
