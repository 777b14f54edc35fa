#pragma once

#include "editor/core/scanprogress.h"
#include "editor/core/undohistory.h"

#include <QBitArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <mutex>
#include <utility>

class WorkDocument;

// The single path of edits into the document once undo is wanted: each
// write or fill reads the bytes it replaces, writes the new ones into the
// work file and records both, and Undo and Redo write them back the same way.
// Whoever shows the document (checksums, compare counts, the page) hears of
// every change through one handler. Positions count from 1.
class EditSession
{
public:
    using ChangeHandler = std::function<void(qint64 position, QByteArrayView before, QByteArrayView after)>;

    // A fill is read, recorded and written in blocks of this size.
    static constexpr qint64 FillBlockBytes = 1024 * 1024;

    explicit EditSession(WorkDocument &document, const QString &spillFolder = QString());

    // A new document is open: no history, and it counts as saved.
    void Reset();
    void setChangeHandler(ChangeHandler handler) { m_changed = std::move(handler); }
    // Held around each write into the work file together with the report of
    // it to the change handler, for a reader of the file on another thread.
    void setWriteLock(std::mutex *lock) { m_writeLock = lock; }

    // Overwrites bytes from the position on, as one step. False when they do
    // not fit in the document or the work file fails; nothing changes then.
    bool Write(qint64 position, QByteArrayView bytes);
    // Sets count bytes from the position on to value, as one step. A fill
    // stopped by the progress keeps what it has done, and can be undone.
    bool Fill(qint64 position, qint64 count, quint8 value, const ScanProgress &progress = nullptr);

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    bool Undo();
    bool Redo();

    bool IsModified() const { return !m_history.IsClean(); }
    // The document has just been written to its file.
    void MarkSaved() { m_history.MarkClean(); }
    // Undoes or redoes up to the last save, so that Revert can itself be
    // undone. False when the saved state can no longer be reached (the steps
    // after it were dropped by new edits) or a step fails: the caller then
    // loads the file again.
    bool Revert();
    // Which of count bytes from the position on were written since the last
    // save, for the page's colours (see UndoHistory::TouchedSinceClean).
    QBitArray ChangedSinceSave(qint64 position, qint64 count) const
    {
        return m_history.TouchedSinceClean(position, count);
    }

    const UndoHistory &History() const { return m_history; }

private:
    std::unique_lock<std::mutex> LockWrites() const;
    bool Apply(qint64 position, QByteArrayView before, QByteArrayView after);
    bool FillBlock(qint64 position, qint64 count, quint8 value);

    WorkDocument &m_document;
    UndoHistory m_history;
    ChangeHandler m_changed;
    std::mutex *m_writeLock = nullptr;
};
