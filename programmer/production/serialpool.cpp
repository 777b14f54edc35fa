/*
 * Hands out serial numbers so that none goes to two chips, and keeps their state in a JSON file
 * guarded by a lock file for as long as the pool is open. Opening loads and checks the state;
 * reserving moves numbers from the returned list or the counter into the in-use list and writes
 * that down before the caller gets them; settling takes a number out of use and writes again. The
 * pool's state is shared under one mutex, which the helpers ending in Locked expect to be held.
 * The file's last known bytes are kept, so that a reservation notices a change from outside.
 */
#include "production/serialpool.h"

#include "formats/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>

namespace {

// Numbers go into the file as decimal text: a JSON number loses precision
// beyond 2^53, and a serial number may use all 64 bits.
QJsonArray toJson(const QList<quint64> &numbers)
{
    QJsonArray array;
    for (const quint64 number : numbers)
        array.append(QString::number(number));
    return array;
}

// Accepts only a string holding a whole decimal number within 64 bits. A missing key, a bare JSON
// number or an overflow gives nothing, so open() can refuse the file.
std::optional<quint64> numberFrom(const QJsonValue &value)
{
    bool ok = false;
    const quint64 number = value.toString().toULongLong(&ok);
    return value.isString() && ok ? std::optional<quint64>(number) : std::nullopt;
}

// One bad entry spoils the whole list, as dropping it would lose track of a number. An empty array
// is a valid list; a missing key is not.
std::optional<QList<quint64>> listFrom(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<quint64> numbers;
    for (const QJsonValue &entry : value.toArray()) {
        const std::optional<quint64> number = numberFrom(entry);
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

} // namespace

// Only NotWritten and Rejected free the number for another chip. Without a verdict it is given up:
// a gap in the series is accepted, a number in two chips is not.
SerialPool::Fate SerialPool::fateFor(ChipJobOutcome::ProgramVerdict verdict)
{
    switch (verdict) {
    case ChipJobOutcome::ProgramVerdict::Passed: return Fate::UsedUp;
    case ChipJobOutcome::ProgramVerdict::NotWritten:
    case ChipJobOutcome::ProgramVerdict::Rejected: return Fate::HandedBack;
    case ChipJobOutcome::ProgramVerdict::Unjudged: return Fate::GivenUp;
    }
    // A value outside the enum is treated like an unjudged chip, which never frees the number.
    return Fate::GivenUp;
}

QString SerialPool::lockPathFor(const QString &path)
{
    return path + QStringLiteral(".lock");
}

SerialPool::SerialPool() = default;

SerialPool::~SerialPool() = default;

void SerialPool::close()
{
    const std::lock_guard lock(m_mutex);
    // Destroying the lock object lets the lock file go. reserve() refuses from here on, while the
    // lists in memory can still be read.
    m_lock.reset();
}

SerialPool::Opened SerialPool::open(const QString &path, std::optional<quint64> start, std::optional<quint64> step)
{
    const std::lock_guard lock(m_mutex);
    m_path = path;
    // Lets go of this pool's own earlier lock first, or opening the same path again would find it
    // taken. It is set again only where open() succeeds, so after a failure reserve() refuses to
    // give numbers.
    m_lock.reset();
    m_onDisk.clear();
    m_inUse.clear();
    m_returned.clear();
    m_skipped.clear();
    Opened opened;
    if (step && *step == 0) {
        opened.problem = QCoreApplication::translate("SerialPool", "the serial step must be 1 or more");
        return opened;
    }
    auto fileLock = std::make_unique<QLockFile>(lockPathFor(path));
    // Never by age: a run may hold its file for a whole shift. A lock is
    // taken over only when its process is gone.
    fileLock->setStaleLockTime(0);
    // Does not wait: a second run is told at once who holds the file.
    if (!fileLock->tryLock(0)) {
        qint64 pid = 0;
        QString host;
        QString application;
        // Only this error means that another holder exists; others, such as a folder that cannot
        // be written, get the second message.
        if (fileLock->error() == QLockFile::LockFailedError && fileLock->getLockInfo(&pid, &host, &application))
            opened.problem = QCoreApplication::translate("SerialPool", "%1 is in use by another run: process %2%3 on %4 holds %5")
                                 .arg(path)
                                 .arg(pid)
                                 .arg(application.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(application),
                                      host.isEmpty() ? QCoreApplication::translate("SerialPool", "this machine") : host, lockPathFor(path));
        else
            opened.problem = QCoreApplication::translate("SerialPool", "%1 cannot be locked (%2 cannot be made)").arg(path, lockPathFor(path));
        return opened;
    }
    QFile file(path);
    if (!file.exists()) {
        // Without a start number a missing file is an error, so a mistyped path does not quietly
        // begin a new series.
        if (!start) {
            opened.problem = QCoreApplication::translate("SerialPool", "%1 does not exist; --serial-start N starts a new one").arg(path);
            return opened;
        }
        const quint64 newStep = step.value_or(1);
        if (const auto problem = checkState(*start, newStep, {}, {})) {
            opened.problem = *problem;
            return opened;
        }
        // Nothing is written yet: the file first appears with the first reservation. Until then
        // m_onDisk stays empty, which unchangedOnDisk() takes to mean that no file is expected.
        m_next = *start;
        m_step = newStep;
        m_lock = std::move(fileLock);
        return opened;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        opened.problem = QCoreApplication::translate("SerialPool", "%1 could not be read (%2)").arg(path, file.errorString());
        return opened;
    }
    const QByteArray content = file.readAll();
    // Closed before the file is written again: Windows replaces no file that is open.
    file.close();
    // Text that is not JSON gives an empty object here; its missing keys then fail the check
    // below, so no separate parse error is needed.
    const QJsonObject state = QJsonDocument::fromJson(content).object();
    const std::optional<quint64> next = numberFrom(state.value(QStringLiteral("next")));
    const std::optional<quint64> fileStep = numberFrom(state.value(QStringLiteral("step")));
    const auto inUse = listFrom(state.value(QStringLiteral("in_use")));
    const auto returned = listFrom(state.value(QStringLiteral("returned")));
    if (!next || !fileStep || *fileStep == 0 || !inUse || !returned) {
        opened.problem = QCoreApplication::translate("SerialPool", "%1 is no serial-number state file").arg(path);
        return opened;
    }
    if (const auto problem = checkState(*next, *fileStep, *inUse, *returned)) {
        opened.problem = QCoreApplication::translate("SerialPool", "%1 is damaged or was edited: %2; it is not used").arg(path, *problem);
        return opened;
    }
    // Not an error: the file's own counter wins, and the start number is only mentioned in the
    // note.
    if (start)
        opened.note = QCoreApplication::translate("SerialPool", "%1 already exists and goes on from %2; the start number only starts a new one").arg(path).arg(*next);
    // A different step is refused, but leaving it out takes the file's.
    if (step && *step != *fileStep) {
        opened.problem = QCoreApplication::translate("SerialPool", "%1 steps by %2, not %3").arg(path).arg(*fileStep).arg(*step);
        return opened;
    }
    m_next = *next;
    m_step = *fileStep;
    m_returned = *returned;
    // takeLocked() takes the first entry as the lowest, and the later insertions search this list
    // by halving; both need it sorted.
    std::sort(m_returned.begin(), m_returned.end());
    // Still in use in the file until giveUpSkipped(): a crash before their
    // record is written leaves them to the next run.
    m_inUse = *inUse;
    m_skipped = *inUse;
    // The exact bytes read become the state that the first reservation compares the file with.
    m_onDisk = content;
    m_lock = std::move(fileLock);
    opened.skipped = *inUse;
    return opened;
}

// What no state can hold without giving one number to two chips.
std::optional<QString> SerialPool::checkState(quint64 next, quint64 step, const QList<quint64> &inUse,
                                              const QList<quint64> &returned) const
{
    // Written as a subtraction because next + step could wrap round to small numbers. With step 1,
    // a next number of 18446744073709551615 is refused, since only values up to one less leave
    // room for the step.
    if (next > std::numeric_limits<quint64>::max() - step)
        return QCoreApplication::translate("SerialPool", "the next number %1 and the step %2 would pass %3, the largest number there is")
            .arg(next).arg(step).arg(std::numeric_limits<quint64>::max());
    QSet<quint64> seen;
    // own catches repeats within one list, seen those across the two; keeping them apart gives
    // each case its own message. With 5 in both lists, the second pass finds it in seen.
    for (const auto &[list, name] : {std::pair{&inUse, "in use"}, std::pair{&returned, "returned"}}) {
        QSet<quint64> own;
        for (const quint64 number : *list) {
            if (own.contains(number))
                return QCoreApplication::translate("SerialPool", "%1 is twice among the numbers %2").arg(number).arg(QLatin1String(name));
            if (seen.contains(number))
                return QCoreApplication::translate("SerialPool", "%1 is both in use and returned").arg(number);
            // The counter has yet to reach such a number: with next 10 and step 1, a returned 12
            // would go out once from the list and again from the counter.
            if (number >= next)
                return QCoreApplication::translate("SerialPool", "%1 is %2 but not below the next number %3").arg(number).arg(QLatin1String(name)).arg(next);
            own.insert(number);
        }
        seen += own;
    }
    return std::nullopt;
}

bool SerialPool::giveUpSkipped()
{
    const std::lock_guard lock(m_mutex);
    if (m_skipped.isEmpty())
        return true;
    // Only the numbers left by the earlier run go; those reserved since open() stay in use.
    for (const quint64 number : std::as_const(m_skipped))
        m_inUse.removeOne(number);
    m_skipped.clear();
    return storeLocked();
}

QList<quint64> SerialPool::upcoming(int count) const
{
    const std::lock_guard lock(m_mutex);
    QList<quint64> numbers = m_returned.mid(0, count);
    // Follows the order of takeLocked() without taking anything: returned 3 and 7, next 10 and
    // step 2 give 3, 7, 10, 12 for a count of 4.
    for (quint64 next = m_next; numbers.size() < count; next += m_step) {
        numbers.append(next);
        // Stops before the addition would wrap, so the list can be shorter than count near the top
        // of the range.
        if (next > std::numeric_limits<quint64>::max() - m_step)
            break;
    }
    return numbers;
}

// The file must still be what this pool last left there: anything else
// changed it, and a number taken from either state could be in two chips.
bool SerialPool::unchangedOnDisk()
{
    QFile file(m_path);
    if (!file.exists()) {
        // A missing file is right only for a new pool that has not been written yet.
        if (m_onDisk.isEmpty())
            return true;
        m_error = QCoreApplication::translate("SerialPool", "the file is gone");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray content = file.readAll();
    // The read error is checked as well, so that content cut short by a failure is not taken for a
    // match.
    if (content == m_onDisk && file.error() == QFileDevice::NoError)
        return true;
    m_error = QCoreApplication::translate("SerialPool", "the file was changed by another program during the run");
    return false;
}

std::optional<quint64> SerialPool::reserve()
{
    // Takes no lock itself, as the overload it calls does.
    const auto numbers = reserve(1);
    return numbers ? std::optional<quint64>(numbers->first()) : std::nullopt;
}

std::optional<QList<quint64>> SerialPool::reserve(int count)
{
    const std::lock_guard lock(m_mutex);
    // Empty before open(), after a failed open() and after close().
    if (!m_lock) {
        m_error = QCoreApplication::translate("SerialPool", "the state file is not open");
        return std::nullopt;
    }
    QList<quint64> numbers;
    for (int i = 0; i < count; ++i) {
        const std::optional<quint64> number = takeLocked();
        if (!number) {
            // None of them goes out: the ones taken so far go back first.
            for (const quint64 taken : std::as_const(numbers)) {
                // m_next is not wound back: numbers drawn from the counter join the returned ones
                // too, and go out from there next time. The insertion keeps that list sorted.
                m_inUse.removeOne(taken);
                m_returned.insert(std::lower_bound(m_returned.begin(), m_returned.end(), taken), taken);
            }
            return std::nullopt;
        }
        numbers.append(*number);
    }
    // The comparison must come first: storing would overwrite another program's change and make it
    // the new known state.
    if (unchangedOnDisk() && storeLocked())
        return numbers;
    // Not written down as in use: they must not go to a chip. They stay out
    // of the pool in memory, so this run never hands them out either.
    return std::nullopt;
}

std::optional<quint64> SerialPool::takeLocked()
{
    quint64 number = 0;
    if (!m_returned.isEmpty()) {
        // The lowest returned number goes out before the counter moves, which fills gaps in the
        // series first.
        number = m_returned.takeFirst();
    } else {
        // The same limit as in checkState(): past it, the addition would wrap and start giving out
        // low numbers again.
        if (m_next > std::numeric_limits<quint64>::max() - m_step) {
            m_error = QCoreApplication::translate("SerialPool", "the serial numbers are used up (the next one, %1, would pass the largest number there is)").arg(m_next);
            return std::nullopt;
        }
        number = m_next;
        m_next += m_step;
    }
    m_inUse.append(number);
    return number;
}

bool SerialPool::consume(quint64 number)
{
    return settle(number, Fate::UsedUp);
}

bool SerialPool::release(quint64 number)
{
    return settle(number, Fate::HandedBack);
}

bool SerialPool::giveUp(quint64 number)
{
    return settle(number, Fate::GivenUp);
}

// UsedUp and GivenUp leave the same state, a number in neither list that the counter has already
// passed, so it cannot come back. Memory changes before the write: after false, the file may still
// show the number in use, and the next open() then reports it as skipped.
bool SerialPool::settle(quint64 number, Fate fate)
{
    const std::lock_guard lock(m_mutex);
    m_inUse.removeOne(number);
    // Inserted in order and not appended, as takeLocked() expects the lowest first.
    if (fate == Fate::HandedBack)
        m_returned.insert(std::lower_bound(m_returned.begin(), m_returned.end(), number), number);
    return storeLocked();
}

bool SerialPool::storeLocked()
{
    if (!saveLocked())
        return false;
    // The file is read back, so the next comparison is made with what the disk really holds. If
    // that fails, the result is false although the new state was written.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    m_onDisk = file.readAll();
    return true;
}

quint64 SerialPool::next() const
{
    const std::lock_guard lock(m_mutex);
    return m_next;
}

QList<quint64> SerialPool::inUse() const
{
    const std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, so the caller can go through it while other ports
    // reserve and settle.
    return m_inUse;
}

QList<quint64> SerialPool::returned() const
{
    const std::lock_guard lock(m_mutex);
    return m_returned;
}

QString SerialPool::errorString() const
{
    const std::lock_guard lock(m_mutex);
    return m_error;
}

bool SerialPool::saveLocked()
{
    // open() demands these four keys, with the numbers as text; a key renamed here makes existing
    // state files unreadable.
    const QJsonObject state{{QStringLiteral("next"), QString::number(m_next)},
                            {QStringLiteral("step"), QString::number(m_step)},
                            {QStringLiteral("in_use"), toJson(m_inUse)},
                            {QStringLiteral("returned"), toJson(m_returned)}};
    // Whole and on the disk, or the old state stays and the caller hears why.
    if (const std::optional<QString> problem = AtomicFile::writeWhole(m_path, QJsonDocument(state).toJson(QJsonDocument::Indented))) {
        m_error = *problem;
        return false;
    }
    return true;
}
