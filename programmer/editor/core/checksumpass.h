#pragma once

#include "editor/core/checksums.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// The first reading of a document's sums and CRCs, on a thread of its own:
// a large file opens at once and can be paged and edited while its checksums
// are still being computed.
//
// Edits may go on meanwhile. Whoever writes to the file holds WriteLock()
// around each write and tells the pass of it through Changed() before
// letting go: bytes the pass has already read are corrected from the change
// alone, bytes it has not reached yet it reads as they are when it gets there.
// The pass reads in blocks under the same lock, so a block is never read
// halfway through a write.
class ChecksumPass : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultBlockBytes = 1024 * 1024;

    explicit ChecksumPass(QObject *parent = nullptr);
    ~ChecksumPass() override;

    // Starts reading the first length bytes of the file; a pass still
    // running is stopped first and its result dropped.
    void Start(const QString &path, qint64 length);
    // Stops a running pass, waits for its thread and drops its result.
    void Stop();

    // A pass started and its result not yet taken.
    bool IsRunning() const;
    // Bytes read so far, for a percentage of the length.
    qint64 Done() const;
    qint64 Length() const;

    std::mutex &WriteLock() { return m_lock; }
    // The bytes from the position on (counting from 1) changed from before
    // to after. Called with WriteLock() held.
    void Changed(qint64 position, QByteArrayView before, QByteArrayView after);

    // Once Finished has come: the checksums of the document as it is now,
    // every change made during the pass included. Given once; nothing while
    // the pass is still reading or after it failed.
    std::optional<Checksums> TakeResult();

    // For tests: the size of the blocks read under the lock, and a function
    // called on the pass's thread after each block with the bytes read so far.
    void setBlockBytes(qint64 bytes) { m_blockBytes = bytes; }
    void setBlockHook(std::function<void(qint64 done)> hook) { m_hook = std::move(hook); }

signals:
    // From the pass's thread: a new whole percentage read.
    void Progress(int percent);
    // From the pass's thread: the file is read (ok) or could not be (not ok).
    void Finished(bool ok);

private:
    enum class State { Idle, Reading, Read, Failed };

    void Run(const QString &path, qint64 length);

    mutable std::mutex m_lock;
    std::unique_ptr<QThread> m_thread;
    // Guarded by m_lock.
    State m_state = State::Idle;
    bool m_stop = false;
    qint64 m_done = 0;
    qint64 m_length = 0;
    Checksums m_sums;
    Checksums m_corrections;

    qint64 m_blockBytes = DefaultBlockBytes;
    std::function<void(qint64)> m_hook;
};
