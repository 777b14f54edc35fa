/*
 * Ties one document's parts together and passes each change of its bytes on to them. The session
 * calls onChange, which updates the sums, the comparison and the given positions before it emits
 * bytesReplaced. What belongs to one document sits in State, which clear() replaces whole, so a
 * new State has to go through attach() before it is edited.
 */
#include "editor/core/editormodel.h"

EditorModel::EditorModel(WorkDocument::PathSource workPath, QObject *parent)
    : QObject(parent)
    , m_workPath(std::move(workPath))
    , m_state(std::make_unique<State>(m_workPath))
{
    attach();
}

EditorModel::~EditorModel() = default;

void EditorModel::clear()
{
    m_state->document.Remove();
    m_state = std::make_unique<State>(m_workPath);
    attach();
}

void EditorModel::attach()
{
    // The handler captures the model and not the State, so it reaches whichever State is current
    // when it runs.
    m_state->session.setChangeHandler([this](qint64 position, QByteArrayView before, QByteArrayView after) {
        onChange(position, before, after);
    });
    m_state->session.setWriteLock(m_writeLock);
}

void EditorModel::setWriteLock(std::mutex *lock)
{
    // Remembered here as well, so that attach() can give it to the session of the next State.
    m_writeLock = lock;
    m_state->session.setWriteLock(lock);
}

void EditorModel::onChange(qint64 position, QByteArrayView before, QByteArrayView after)
{
    m_state->sums.Change(position, before, after);
    m_state->compare.Change(position, before, after);
    m_state->lastChange = position;
    ++m_revision;
    if (m_state->sparse)
    {
        // Positions count from 1 and the given ones from 0: three bytes written at position 5 are
        // added as 4 up to 7, the end not included.
        const ByteOffset first = BytePosition(position).offset();
        m_state->given.add(first.value(), (first + after.size()).value());
    }
    // The session still holds the write lock here, so a directly connected slot must not write
    // through the session.
    emit bytesReplaced(position, before, after);
}

void EditorModel::setLoaded(const QString &fileName, ImageFormat format, const QString &header)
{
    m_state->loaded = true;
    m_state->fileName = fileName;
    m_state->format = format;
    m_state->header = header;
    ++m_documentNumber;
}

void EditorModel::setFormat(ImageFormat format, const QString &header)
{
    m_state->format = format;
    m_state->header = header;
}

void EditorModel::rename(const QString &fileName)
{
    m_state->fileName = fileName;
    emit renamed(fileName);
}

void EditorModel::setHexOffsets(bool hex)
{
    m_state->hexOffsets = hex;
    m_state->compare.SetHexOffsets(hex);
}

bool EditorModel::write(BytePosition position, QByteArrayView bytes)
{
    // The last byte still fits: in a document of 10 bytes, one byte at position 10 gives 9 + 1 =
    // 10.
    if (!isLoaded() || m_busy || bytes.isEmpty() || position.isNone()
        || (position.offset() + bytes.size()).value() > m_state->document.Length())
        return false;
    if (!m_state->session.Write(position.value(), bytes))
        return false;
    emit changed();
    return true;
}
