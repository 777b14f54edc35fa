#include "editor/core/chunkcopy.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_LINUX
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

enum class KernelCopy { Done, Unsupported, Failed };

// Moves one chunk from file to file inside the kernel, without a trip through
// this program's memory. Unsupported when the kernel cannot do it for these
// two files (another file system, an old kernel) before anything has moved.
// The places are given with each call and the files' own positions are left
// alone: whatever reads the same file between two chunks (the editor shows
// the bytes at the cursor while a save reports its progress) moves only those.
KernelCopy CopyInKernel([[maybe_unused]] int from, [[maybe_unused]] qint64 fromOffset, [[maybe_unused]] int to,
                        [[maybe_unused]] qint64 toOffset, [[maybe_unused]] qint64 bytes, [[maybe_unused]] bool first,
                        [[maybe_unused]] qint64 &moved, [[maybe_unused]] QString &error,
                        [[maybe_unused]] int &systemError)
{
    moved = 0;
#ifdef Q_OS_LINUX
    loff_t in = fromOffset;
    loff_t out = toOffset;
    while (bytes > 0) {
        const ssize_t count = ::copy_file_range(from, &in, to, &out, std::size_t(bytes), 0);
        if (count > 0) {
            bytes -= count;
            moved += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        const bool unsupported = count < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL
                                                || errno == EOPNOTSUPP || errno == EBADF);
        if (first && moved == 0 && unsupported)
            return KernelCopy::Unsupported;
        systemError = count == 0 ? 0 : errno;
        error = count == 0 ? QCoreApplication::translate("ChunkCopy", "The file ended before the copy was complete")
                           : QString::fromLocal8Bit(std::strerror(systemError));
        return KernelCopy::Failed;
    }
    return KernelCopy::Done;
#else
    return KernelCopy::Unsupported;
#endif
}

// Asks the kernel to start writing a copied chunk to the disk now, without
// waiting for it: the disk then works while the next chunks are copied, and
// the sync at the end of a save has little left to do.
void StartWriteBack([[maybe_unused]] QIODevice &to, [[maybe_unused]] int handle, [[maybe_unused]] qint64 offset,
                    [[maybe_unused]] qint64 bytes)
{
#ifdef Q_OS_LINUX
    auto *file = qobject_cast<QFileDevice *>(&to);
    if (handle >= 0 && file && file->flush())
        ::sync_file_range(handle, offset, bytes, SYNC_FILE_RANGE_WRITE);
#endif
}

// Tells the kernel the source is read from start to end, so that it reads
// ahead further, as cp does.
void AdviseSequential([[maybe_unused]] int handle, [[maybe_unused]] qint64 offset, [[maybe_unused]] qint64 bytes)
{
#ifdef Q_OS_LINUX
    if (handle >= 0)
        ::posix_fadvise(handle, offset, bytes, POSIX_FADV_SEQUENTIAL);
#endif
}

int HandleOf(QIODevice &device)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    return file && file->flush() ? file->handle() : -1;
}

} // namespace

int ChunkCopy::Percent(qint64 i, qint64 n)
{
    const qint64 scaled = i * 100;
    qint64 quotient = scaled / n;
    const qint64 twiceRemainder = 2 * (scaled % n);
    if (twiceRemainder > n || (twiceRemainder == n && quotient % 2 != 0))
        ++quotient;
    return int(quotient);
}

bool ChunkCopy::ForEachStep(qint64 length, const std::function<bool(const Step &)> &action)
{
    if (length <= ChunkSize)
        return action({length, 100});
    const qint64 chunks = length / ChunkSize;
    for (qint64 i = 1; i <= chunks; ++i) {
        if (!action({ChunkSize, Percent(i, chunks)}))
            return false;
    }
    const qint64 rest = length - chunks * ChunkSize;
    return rest == 0 || action({rest, 100});
}

QList<ChunkCopy::Step> ChunkCopy::Steps(qint64 length)
{
    QList<Step> steps;
    ForEachStep(length, [&steps](const Step &step) {
        steps.append(step);
        return true;
    });
    return steps;
}

QList<ChunkCopy::ReportPoint> ChunkCopy::ReportPoints(qint64 length)
{
    QList<ReportPoint> points;
    qint64 done = 0;
    ForEachStep(length, [&](const Step &step) {
        done += step.bytes;
        if (points.isEmpty() || step.percent != points.last().percent || done == length)
            points.append({done, step.percent});
        return true;
    });
    return points;
}

QList<int> ChunkCopy::Reports(qint64 length)
{
    QList<int> reports;
    for (const ReportPoint &point : ReportPoints(length))
        reports.append(point.percent);
    return reports;
}

// Between two files the kernel moves the bytes in spans, one call each,
// sized so that a call takes about KernelSpanMs and ending on a multiple of
// KernelAlign in the source: the kernel copies whole large pages faster.
// Each chunk's report follows once its bytes are there, also when a span
// fails part-way. Other devices go through a buffer one chunk at a time.
bool ChunkCopy::Copy(QIODevice &from, QIODevice &to, qint64 length, const Progress &progress, QString *error,
                     WriteBack writeBack, int *systemError)
{
    const int fromHandle = HandleOf(from);
    const int toHandle = HandleOf(to);
    const qint64 fromStart = from.pos();
    const qint64 toStart = to.pos();
    AdviseSequential(fromHandle, fromStart, length);
    const QList<ReportPoint> reports = ReportPoints(length);
    qsizetype next = 0;
    const auto reportThrough = [&](qint64 done) {
        for (; next < reports.size() && reports.at(next).end <= done; ++next) {
            if (progress)
                progress(reports.at(next).percent);
        }
    };
    QString failure;
    int failureNumber = 0;
    const auto fail = [&] {
        if (error)
            *error = failure;
        if (systemError)
            *systemError = failureNumber;
        return false;
    };

    qint64 done = 0;
    qint64 span = FirstKernelSpan;
    QElapsedTimer clock;
    bool inKernel = fromHandle >= 0 && toHandle >= 0;
    while (inKernel && done < length) {
        qint64 target = (fromStart + done + span) / KernelAlign * KernelAlign - fromStart;
        target = std::min(length, target > done ? target : done + span);
        qint64 moved = 0;
        clock.start();
        const KernelCopy result = CopyInKernel(fromHandle, fromStart + done, toHandle, toStart + done, target - done,
                                               done == 0, moved, failure, failureNumber);
        if (result == KernelCopy::Unsupported) {
            inKernel = false;
            break;
        }
        if (writeBack == WriteBack::Start && moved > 0)
            StartWriteBack(to, toHandle, toStart + done, moved);
        done += moved;
        reportThrough(done);
        if (result == KernelCopy::Failed)
            return fail();
        const qint64 took = clock.elapsed();
        if (took < KernelSpanMs / 2)
            span = std::min(2 * span, MaxKernelSpan);
        else if (took > 2 * KernelSpanMs)
            span = std::max(span / 2, KernelAlign);
    }
    if (inKernel) {
        reportThrough(length);
        // The devices end where the copy ends, as after a copy through a buffer.
        return from.seek(fromStart + length) && to.seek(toStart + length);
    }

    QByteArray buffer;
    const bool copied = ForEachStep(length, [&](const Step &step) {
        // Each chunk from its own place, whatever read the files in between.
        if ((!from.isSequential() && !from.seek(fromStart + done)) || (!to.isSequential() && !to.seek(toStart + done))
            || !CopyThroughBuffer(from, to, step.bytes, buffer, failureNumber))
            return false;
        if (writeBack == WriteBack::Start)
            StartWriteBack(to, toHandle, toStart + done, step.bytes);
        done += step.bytes;
        reportThrough(done);
        return true;
    });
    if (!copied)
        return fail();
    return (from.isSequential() || from.seek(fromStart + length)) && (to.isSequential() || to.seek(toStart + length));
}

// At most one chunk in memory, however many bytes are asked for.
bool ChunkCopy::CopyThroughBuffer(QIODevice &from, QIODevice &to, qint64 bytes, QByteArray &buffer,
                                  int &systemError)
{
    if (buffer.isEmpty())
        buffer.resize(qsizetype(ChunkSize));
    for (qint64 part = 0; bytes > 0; bytes -= part) {
        part = std::min(bytes, ChunkSize);
        errno = 0;
        if (from.read(buffer.data(), part) != part || to.write(buffer.constData(), part) != part) {
            // Taken at once, before anything else can change it.
            systemError = errno;
            return false;
        }
    }
    return true;
}
