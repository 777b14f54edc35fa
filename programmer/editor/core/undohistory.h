#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFile;

// Every change of the document's bytes, to be taken back and made again, and
// the place of the last save in that list so that the editor knows whether
// the document differs from its file.
//
// A step is what one Undo takes back: one Record() on its own, or every
// Record() and RecordFill() between BeginStep() and EndStep(). Steps are kept
// as a packed byte log (position and length as varints, then the old and the
// new bytes, or the old bytes and the one fill value), so a million one-byte
// edits need about 17 bytes each. The bytes of a large change go to a spill
// file beside the log instead of memory, so even a fill of the whole document
// keeps the history small in memory. Positions count from 1.
class UndoHistory
{
public:
    // Gets every block of bytes that an Undo or Redo puts back, in order:
    // what the document holds there now and what it must hold. False stops.
    using Apply = std::function<bool(qint64 position, QByteArrayView before, QByteArrayView after)>;

    // Larger changes keep their bytes in the spill file.
    static constexpr qint64 SpillThresholdBytes = 64 * 1024;
    // Undo and Redo of a spilled change hand it over in blocks of this size.
    static constexpr qint64 ApplyBlockBytes = 1024 * 1024;

    // The spill file is made, when first needed, in the given folder.
    explicit UndoHistory(QString spillFolder = QString());
    ~UndoHistory();
    UndoHistory(const UndoHistory &) = delete;
    UndoHistory &operator=(const UndoHistory &) = delete;

    // A change the caller makes at the position: the bytes there before and
    // after, of the same length. Recording drops every step that could be
    // redone. False when the spill file cannot be written; nothing is kept.
    bool Record(qint64 position, QByteArrayView before, QByteArrayView after);
    // A part of a fill: the old bytes, all of which become value.
    bool RecordFill(qint64 position, QByteArrayView before, quint8 value);
    // Records made between these two are one step. Steps do not nest.
    void BeginStep();
    void EndStep();

    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current < StepCount(); }
    qint64 UndoCount() const { return m_current; }
    qint64 RedoCount() const { return StepCount() - m_current; }
    // Takes back the last step, or makes the next one again. False when there
    // is none, or when apply or the spill file failed; the step then counts as
    // not moved.
    bool Undo(const Apply &apply);
    bool Redo(const Apply &apply);

    // The document is saved as it stands now.
    void MarkClean();
    // Whether the document holds what its file held at the last save (or
    // opening). Saved steps that were dropped by new edits cannot come back.
    bool IsClean() const { return m_clean == m_current; }

    // Steps to take, back (negative) or forward, to reach the saved state;
    // none when it can no longer be reached.
    std::optional<qint64> StepsToClean() const;

    // Which of count bytes from the position on were written by the steps
    // between the saved state and now; when the saved state cannot be
    // reached, by every step still kept. The cost grows with the
    // number of those steps, not with the document.
    QBitArray TouchedSinceClean(qint64 position, qint64 count) const;

    // Forgets every step; the document as it is counts as saved.
    void Clear();

    // Memory the history holds, its spill file not counted.
    qint64 MemoryBytes() const;
    qint64 SpilledBytes() const { return m_spillEnd; }

private:
    struct Entry;
    bool Append(const Entry &entry, QByteArrayView first, QByteArrayView second);
    void Encode(const Entry &stored, QByteArrayView first, QByteArrayView second);
    bool Spill(QByteArrayView first, QByteArrayView second, qint64 &offset);
    void DropRedo();
    qint64 StepCount() const { return qint64(m_steps.size()); }
    qint64 StepEnd(qint64 step) const;
    std::vector<Entry> Entries(qint64 step) const;
    Entry Decode(qint64 &at) const;
    bool Replay(const Entry &entry, bool undo, const Apply &apply);
    bool ReplaySpilled(const Entry &entry, bool undo, const Apply &apply);
    bool ReadSpill(qint64 offset, qint64 count, QByteArray &into);

    QString m_spillFolder;
    std::unique_ptr<QFile> m_spill;
    qint64 m_spillEnd = 0;
    QByteArray m_log;
    std::vector<qint64> m_steps;
    qint64 m_current = 0;
    qint64 m_clean = 0;
    bool m_inStep = false;
    bool m_stepOpened = false;
};
