/*
 * Makes each edit in the same order: read the old bytes, write the new ones, record both, then
 * tell the change handler. Undo and Redo let the history choose the bytes and send them through
 * Apply, which writes and reports but records nothing. The write lock, where one is set, is held
 * from the write until the handler returns, so the handler must not start another edit.
 */
#include "editor/core/editsession.h"

#include "editor/core/workdocument.h"

#include <QByteArray>
#include <algorithm>

EditSession::EditSession(WorkDocument &document, const QString &spillFolder)
    : m_document(document)
    , m_history(spillFolder)
{
}

void EditSession::Reset()
{
    m_history.Clear();
}

std::unique_lock<std::mutex> EditSession::LockWrites() const
{
    // Without a mutex the empty lock holds nothing, and callers need no second path.
    return m_writeLock ? std::unique_lock<std::mutex>(*m_writeLock) : std::unique_lock<std::mutex>();
}

bool EditSession::Apply(qint64 position, QByteArrayView before, QByteArrayView after)
{
    const std::unique_lock<std::mutex> lock = LockWrites();
    if (!m_document.Write(position, after))
        return false;
    if (m_changed)
        m_changed(position, before, after);
    return true;
}

bool EditSession::Write(qint64 position, QByteArrayView bytes)
{
    const std::unique_lock<std::mutex> lock = LockWrites();
    const QByteArray before = m_document.Read(position, bytes.size());
    // A read that comes back short means the range runs past the document's end, which is refused
    // before anything is written.
    if (bytes.isEmpty() || before.size() != bytes.size() || !m_document.Write(position, bytes))
        return false;
    // Without a record the change could not be taken back, so it is not made.
    if (!m_history.Record(position, before, bytes)) {
        m_document.Write(position, before);
        return false;
    }
    if (m_changed)
        m_changed(position, before, bytes);
    return true;
}

bool EditSession::Fill(qint64 position, qint64 count, quint8 value, const ScanProgress &progress)
{
    // In a document of 10 bytes a fill from position 8 may cover 10 - 8 + 1 = 3 bytes. Subtracting
    // from the length avoids a sum of position and count that could overflow.
    if (count <= 0 || position < 1 || count > m_document.Length() - position + 1)
        return false;
    // The blocks recorded between BeginStep and EndStep form one undo step, so the loop is left by
    // its condition or by break and EndStep is reached on failure too.
    m_history.BeginStep();
    bool filled = true;
    for (qint64 done = 0; done < count && filled;) {
        const qint64 part = std::min(FillBlockBytes, count - done);
        filled = FillBlock(position + done, part, value);
        done += part;
        // Stopping here leaves filled true, so a cancelled fill returns true; false means that a
        // block failed.
        if (filled && progress && !progress(done, count))
            break;
    }
    m_history.EndStep();
    return filled;
}

bool EditSession::FillBlock(qint64 position, qint64 count, quint8 value)
{
    // Taken anew for each block, so that a reader on another thread gets its turn during a long
    // fill.
    const std::unique_lock<std::mutex> lock = LockWrites();
    const QByteArray before = m_document.Read(position, count);
    const QByteArray after(static_cast<qsizetype>(count), char(value));
    if (before.size() != count || !m_document.Write(position, after))
        return false;
    // The new bytes are all alike, so the history is given the one value in place of a second
    // block.
    if (!m_history.RecordFill(position, before, value)) {
        m_document.Write(position, before);
        return false;
    }
    if (m_changed)
        m_changed(position, before, after);
    return true;
}

bool EditSession::Undo()
{
    return m_history.Undo([this](qint64 position, QByteArrayView before, QByteArrayView after) {
        return Apply(position, before, after);
    });
}

bool EditSession::Redo()
{
    return m_history.Redo([this](qint64 position, QByteArrayView before, QByteArrayView after) {
        return Apply(position, before, after);
    });
}

bool EditSession::Revert()
{
    const std::optional<qint64> steps = m_history.StepsToClean();
    if (!steps)
        return false;
    // The count is signed: -3 means three undos, 3 means three redos, and 0 runs neither loop. A
    // step that fails ends the work part of the way, with the earlier steps still applied.
    for (qint64 i = 0; i < -*steps; ++i) {
        if (!Undo())
            return false;
    }
    for (qint64 i = 0; i < *steps; ++i) {
        if (!Redo())
            return false;
    }
    return true;
}
