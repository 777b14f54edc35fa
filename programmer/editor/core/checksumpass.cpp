/*
 * Reads a file block by block on a worker thread and sums it while it may still be written to.
 * Start resets the shared state and launches Run, which reads and advances m_done under m_lock.
 * Changed, called by the writer under the same lock, records changes to bytes already read, and
 * TakeResult merges them into the sums once all is read. Stop ends the thread and drops the
 * result; Start and the destructor both go through it.
 */
#include "editor/core/checksumpass.h"

#include "editor/core/byteposition.h"

#include <QByteArray>
#include <QFile>
#include <QThread>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The pass gives way to the window and to copies and saves: on Linux a
// thread has a niceness of its own.
void LowerThisThread()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
#endif
}

} // namespace

ChecksumPass::ChecksumPass(QObject *parent)
    : QObject(parent)
{
}

ChecksumPass::~ChecksumPass()
{
    Stop();
}

void ChecksumPass::Start(const QString &path, qint64 length)
{
    Stop();
    {
        const std::lock_guard lock(m_lock);
        m_state = State::Reading;
        m_stop = false;
        m_done = 0;
        m_length = length;
        m_sums = Checksums();
        m_corrections = Checksums::Corrections(length);
    }
    m_thread.reset(QThread::create([this, path, length] { Run(path, length); }));
    m_thread->start();
}

void ChecksumPass::Stop()
{
    {
        // The lock must be let go before the wait below, because Run needs it to see m_stop.
        const std::lock_guard lock(m_lock);
        m_stop = true;
    }
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    const std::lock_guard lock(m_lock);
    m_state = State::Idle;
    m_done = 0;
    m_length = 0;
}

bool ChecksumPass::IsRunning() const
{
    const std::lock_guard lock(m_lock);
    return m_state == State::Reading || m_state == State::Read;
}

qint64 ChecksumPass::Done() const
{
    const std::lock_guard lock(m_lock);
    return m_done;
}

qint64 ChecksumPass::Length() const
{
    const std::lock_guard lock(m_lock);
    return m_length;
}

// Only what lies before the pass's position needs correcting.
void ChecksumPass::Changed(qint64 position, QByteArrayView before, QByteArrayView after)
{
    if (m_state != State::Reading && m_state != State::Read)
        return;
    // With 1000 bytes read, a 20-byte change at position 991 (offset 990) gets its first 10 bytes
    // corrected. The lock is the caller's; taking it again here would deadlock.
    const qint64 read = qBound<qint64>(0, m_done - BytePosition(position).offset().value(), before.size());
    if (read > 0)
        m_corrections.Change(position, before.first(read), after.first(read));
}

std::optional<Checksums> ChecksumPass::TakeResult()
{
    Checksums result;
    {
        const std::lock_guard lock(m_lock);
        if (m_state != State::Read)
            return std::nullopt;
        m_state = State::Idle;
        result = m_sums;
        result.Correct(m_corrections);
    }
    // Call this from a thread other than the pass's own, since a thread cannot wait for itself.
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    return result;
}

void ChecksumPass::Run(const QString &path, qint64 length)
{
    LowerThisThread();
    QFile file(path);
    // Unbuffered, so that no bytes are fetched ahead of m_done, where a later write to them would
    // go unnoticed.
    bool ok = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    Checksums sums;
    sums.Start();
    QByteArray block(qsizetype(qBound<qint64>(1, length, qMax<qint64>(1, m_blockBytes))), Qt::Uninitialized);
    int shown = 0;
    while (ok && sums.Length() < length) {
        qint64 count = 0;
        {
            // Reading and counting share one hold of the lock, so m_done tells Changed exactly
            // which bytes were read.
            const std::lock_guard lock(m_lock);
            if (m_stop)
                return;
            count = file.read(block.data(), qMin<qint64>(block.size(), length - sums.Length()));
            if (count > 0)
                m_done += count;
        }
        ok = count > 0;
        if (!ok)
            break;
        sums.Add(QByteArrayView(block.constData(), count));
        if (m_hook)
            m_hook(sums.Length());
        const int percent = int(sums.Length() * 100 / length);
        if (percent != shown) {
            shown = percent;
            emit Progress(percent);
        }
    }
    {
        const std::lock_guard lock(m_lock);
        if (m_stop)
            return;
        if (ok) {
            sums.Finish();
            m_sums = sums;
        }
        m_state = ok ? State::Read : State::Failed;
    }
    // Sent after the lock is released, so a directly connected slot may call Done() or
    // IsRunning().
    emit Finished(ok);
}
