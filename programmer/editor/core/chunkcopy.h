#pragma once

#include <QList>
#include <QtGlobal>
#include <functional>

class QByteArray;
class QIODevice;
class QString;

// Copies a document between its file and the work file in chunks of at most
// 512000 bytes, so a copy needs the same memory whatever the file's size.
// After each chunk it reports a percentage: i x 100 / n for the i-th of n
// whole chunks (halves rounded to even), then 100 for a remainder; a file of
// one chunk or less moves in one piece and reports 100. A percentage equal to
// the one just reported is left out unless it ends the copy: a large file has
// thousands of chunks but the bar only a hundred steps, and each report lets
// the window repaint.
class ChunkCopy
{
public:
    static constexpr qint64 ChunkSize = 512000;
    // Between two files the kernel is asked to copy spans of chunks that
    // each take about this long: fewer calls on a fast disk, where the kernel
    // copies a large span faster than many small ones, and a progress report
    // and a look at the window often enough on a slow one.
    static constexpr qint64 KernelSpanMs = 50;
    static constexpr qint64 FirstKernelSpan = 32 * 1024 * 1024;
    static constexpr qint64 KernelAlign = 2 * 1024 * 1024;
    static constexpr qint64 MaxKernelSpan = 512 * 1024 * 1024;

    struct Step
    {
        qint64 bytes = 0;
        int percent = 0;
        friend bool operator==(const Step &, const Step &) = default;
    };

    using Progress = std::function<void(int percent)>;

    // Whether the target's chunks are sent on to the disk as soon as they
    // are copied (for a copy that is synced at its end) or left to the cache.
    enum class WriteBack { Later, Start };

    static QList<Step> Steps(qint64 length);
    // The percentages a copy of that length reports.
    static QList<int> Reports(qint64 length);
    // i x 100 / n rounded to the nearest whole number, halves to even.
    static int Percent(qint64 i, qint64 n);

    // Copies length bytes from the current position of one device to the
    // current position of the other. False at the first short read or write;
    // error then holds the system's reason when the devices do not know it,
    // and systemError the system's error number (errno) where there was one.
    // Between two files on Linux the chunks move inside the kernel.
    static bool Copy(QIODevice &from, QIODevice &to, qint64 length, const Progress &progress,
                     QString *error = nullptr, WriteBack writeBack = WriteBack::Later, int *systemError = nullptr);

private:
    // Where each reported chunk ends, with its percentage.
    struct ReportPoint
    {
        qint64 end = 0;
        int percent = 0;
    };
    static QList<ReportPoint> ReportPoints(qint64 length);
    static bool CopyThroughBuffer(QIODevice &from, QIODevice &to, qint64 bytes, QByteArray &buffer, int &systemError);
    static bool ForEachStep(qint64 length, const std::function<bool(const Step &)> &action);
};
