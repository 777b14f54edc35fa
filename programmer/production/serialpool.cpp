#include "production/serialpool.h"

#include "formats/atomicfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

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

std::optional<quint64> numberFrom(const QJsonValue &value)
{
    bool ok = false;
    const quint64 number = value.toString().toULongLong(&ok);
    return value.isString() && ok ? std::optional<quint64>(number) : std::nullopt;
}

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

SerialPool::Opened SerialPool::open(const QString &path, std::optional<quint64> start, std::optional<quint64> step)
{
    const std::lock_guard lock(m_mutex);
    m_path = path;
    Opened opened;
    if (step && *step == 0) {
        opened.problem = QStringLiteral("the serial step must be 1 or more");
        return opened;
    }
    QFile file(path);
    if (!file.exists()) {
        if (!start) {
            opened.problem = QStringLiteral("%1 does not exist; --serial-start N starts a new one").arg(path);
            return opened;
        }
        m_next = *start;
        m_step = step.value_or(1);
        if (!saveLocked())
            opened.problem = QStringLiteral("%1 could not be written (%2)").arg(path, m_error);
        return opened;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        opened.problem = QStringLiteral("%1 could not be read (%2)").arg(path, file.errorString());
        return opened;
    }
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    // Closed before the file is written again: Windows replaces no file that is open.
    file.close();
    const std::optional<quint64> next = numberFrom(state.value(QStringLiteral("next")));
    const std::optional<quint64> fileStep = numberFrom(state.value(QStringLiteral("step")));
    const auto inUse = listFrom(state.value(QStringLiteral("in_use")));
    const auto returned = listFrom(state.value(QStringLiteral("returned")));
    if (!next || !fileStep || *fileStep == 0 || !inUse || !returned) {
        opened.problem = QStringLiteral("%1 is no serial-number state file").arg(path);
        return opened;
    }
    if (start)
        opened.note = QStringLiteral("%1 already exists and goes on from %2; the start number only starts a new one").arg(path).arg(*next);
    if (step && *step != *fileStep) {
        opened.problem = QStringLiteral("%1 steps by %2, not %3").arg(path).arg(*fileStep).arg(*step);
        return opened;
    }
    m_next = *next;
    m_step = *fileStep;
    m_returned = *returned;
    std::sort(m_returned.begin(), m_returned.end());
    m_inUse.clear();
    opened.skipped = *inUse;
    if (!opened.skipped.isEmpty() && !saveLocked())
        opened.problem = QStringLiteral("%1 could not be written (%2)").arg(path, m_error);
    return opened;
}

QList<quint64> SerialPool::upcoming(int count) const
{
    const std::lock_guard lock(m_mutex);
    QList<quint64> numbers = m_returned.mid(0, count);
    for (quint64 next = m_next; numbers.size() < count; next += m_step)
        numbers.append(next);
    return numbers;
}

std::optional<quint64> SerialPool::reserve()
{
    const std::lock_guard lock(m_mutex);
    quint64 number = 0;
    if (!m_returned.isEmpty()) {
        number = m_returned.takeFirst();
    } else {
        number = m_next;
        m_next += m_step;
    }
    m_inUse.append(number);
    if (saveLocked())
        return number;
    // Not written down as in use: it must not go to a chip. It stays out of
    // the pool in memory, so this run never hands it out either.
    return std::nullopt;
}

bool SerialPool::consume(quint64 number)
{
    const std::lock_guard lock(m_mutex);
    m_inUse.removeOne(number);
    return saveLocked();
}

bool SerialPool::release(quint64 number)
{
    const std::lock_guard lock(m_mutex);
    m_inUse.removeOne(number);
    m_returned.insert(std::lower_bound(m_returned.begin(), m_returned.end(), number), number);
    return saveLocked();
}

quint64 SerialPool::next() const
{
    const std::lock_guard lock(m_mutex);
    return m_next;
}

QList<quint64> SerialPool::inUse() const
{
    const std::lock_guard lock(m_mutex);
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
