/*
 * Copies between devices in chunks and reports a percentage after each. ForEachStep alone decides
 * the steps; Copy carries them out and Steps lists them, so both agree.
 */
#include "chunkcopy.h"

#include <QByteArray>
#include <QIODevice>

int ChunkCopy::Percent(qint64 i, qint64 n)
{
    // Rounds to the nearest whole percent, halves to the even one: 1 of 8 is 12.5 and gives 12, 3
    // of 8 is 37.5 and gives 38. n must not be 0.
    const qint64 scaled = i * 100;
    qint64 quotient = scaled / n;
    const qint64 twiceRemainder = 2 * (scaled % n);
    if (twiceRemainder > n || (twiceRemainder == n && quotient % 2 != 0))
        ++quotient;
    return int(quotient);
}

bool ChunkCopy::ForEachStep(qint64 length, const std::function<bool(const Step &)> &action)
{
    // A length of 0 also makes one step, so 100 percent is still reported.
    if (length <= ChunkSize)
        return action({length, 100});
    const qint64 chunks = length / ChunkSize;
    for (qint64 i = 1; i <= chunks; ++i) {
        if (!action({ChunkSize, Percent(i, chunks)}))
            return false;
    }
    // Percentages count whole chunks, so two and a half chunks report 50, 100 and 100.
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

bool ChunkCopy::Copy(QIODevice &from, QIODevice &to, qint64 length, const Progress &progress)
{
    QByteArray buffer(qsizetype(qMin(length, ChunkSize)), Qt::Uninitialized);
    return ForEachStep(length, [&](const Step &step) {
        if (from.read(buffer.data(), step.bytes) != step.bytes)
            return false;
        if (to.write(buffer.constData(), step.bytes) != step.bytes)
            return false;
        if (progress)
            progress(step.percent);
        return true;
    });
}
