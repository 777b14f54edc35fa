/*
 * Packs recorded changes into one byte log, m_log, and moves m_current over its steps to undo and
 * redo them. Append() drops the redo steps, spills a large change and encodes the entry; Undo()
 * and Redo() decode a step's entries and hand their bytes to the caller's apply. m_steps holds the
 * log offset where each step starts, m_current the number of steps in force, and m_clean that
 * number at the last save, or -1 once it is out of reach. Log and spill file both grow in
 * recording order, which lets DropRedo() cut each at one point.
 */
#include "editor/core/undohistory.h"

#include <QDir>
#include <QTemporaryFile>
#include <algorithm>

namespace {

constexpr char FillFlag = 0x01;
constexpr char SpilledFlag = 0x02;

// Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes AC 02.
void PutVarint(QByteArray &log, quint64 value)
{
    while (value >= 0x80) {
        log.append(char(0x80 | (value & 0x7F)));
        value >>= 7;
    }
    log.append(char(value));
}

quint64 GetVarint(const QByteArray &log, qint64 &at)
{
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(log.at(qsizetype(at++)));
        value |= quint64(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
}

} // namespace

// One record of the log as it is stored: where the bytes went and where the
// old (and, unless it is a fill, new) bytes are kept, in the log or spilled.
struct UndoHistory::Entry
{
    bool fill = false;
    bool spilled = false;
    quint8 value = 0;
    qint64 position = 0;
    qint64 length = 0;
    // Where the bytes start: in the log, or in the spill file.
    qint64 bytesAt = 0;
};

UndoHistory::UndoHistory(QString spillFolder)
    : m_spillFolder(spillFolder.isEmpty() ? QDir::tempPath() : std::move(spillFolder))
{
}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::Record(qint64 position, QByteArrayView before, QByteArrayView after)
{
    Q_ASSERT(before.size() == after.size());
    Entry entry;
    entry.position = position;
    entry.length = before.size();
    return Append(entry, before, after);
}

bool UndoHistory::RecordFill(qint64 position, QByteArrayView before, quint8 value)
{
    Entry entry;
    entry.fill = true;
    entry.value = value;
    entry.position = position;
    entry.length = before.size();
    return Append(entry, before, {});
}

void UndoHistory::BeginStep()
{
    m_inStep = true;
    m_stepOpened = false;
}

void UndoHistory::EndStep()
{
    m_inStep = false;
    m_stepOpened = false;
}

bool UndoHistory::Append(const Entry &entry, QByteArrayView first, QByteArrayView second)
{
    if (entry.length == 0)
        return true;
    // Has to come before anything is written, because new bytes go to the ends of the log and the
    // spill file.
    DropRedo();
    Entry stored = entry;
    // The sum counts: 40 KiB replaced by 40 KiB is spilled, while a fill of 40 KiB keeps only its
    // old bytes and stays in the log.
    stored.spilled = first.size() + second.size() > SpillThresholdBytes;
    if (stored.spilled && !Spill(first, second, stored.bytesAt))
        return false;
    // A lone record opens a step each time. Between BeginStep() and EndStep() only the first
    // record does and later ones extend it, so a pair with nothing recorded leaves nothing to
    // undo.
    if (!m_inStep || !m_stepOpened) {
        m_steps.push_back(m_log.size());
        m_current = StepCount();
        m_stepOpened = m_inStep;
    }
    Encode(stored, first, second);
    return true;
}

void UndoHistory::Encode(const Entry &stored, QByteArrayView first, QByteArrayView second)
{
    m_log.append(char((stored.fill ? FillFlag : 0) | (stored.spilled ? SpilledFlag : 0)));
    PutVarint(m_log, quint64(stored.position));
    PutVarint(m_log, quint64(stored.length));
    if (stored.fill)
        m_log.append(char(stored.value));
    if (stored.spilled) {
        PutVarint(m_log, quint64(stored.bytesAt));
        return;
    }
    m_log.append(first.data(), first.size());
    m_log.append(second.data(), second.size());
}

bool UndoHistory::Spill(QByteArrayView first, QByteArrayView second, qint64 &offset)
{
    if (!m_spill) {
        auto file = std::make_unique<QTemporaryFile>(m_spillFolder + QStringLiteral("/undo-XXXXXX.tmp"));
        if (!file->open())
            return false;
        m_spill = std::move(file);
    }
    // Reading for an Undo moves the file position, so it is set again. flush() brings a failed
    // buffered write to light here; m_spillEnd is then still the old end, and the next spill
    // writes over the remains.
    if (!m_spill->seek(m_spillEnd) || m_spill->write(first.data(), first.size()) != first.size()
        || m_spill->write(second.data(), second.size()) != second.size() || !m_spill->flush())
        return false;
    offset = m_spillEnd;
    m_spillEnd += first.size() + second.size();
    return true;
}

// A new change after some Undos: what was undone can no longer be redone,
// and a save among those steps can no longer be reached.
void UndoHistory::DropRedo()
{
    if (m_current == StepCount())
        return;
    // The first spilled entry among the dropped steps has the lowest offset, so cutting the file
    // there discards the later ones too. The log must still be whole for this, as Entries() reads
    // from it.
    for (qint64 step = m_current; step < StepCount(); ++step) {
        const std::vector<Entry> entries = Entries(step);
        const auto spilled = std::find_if(entries.begin(), entries.end(), [](const Entry &e) { return e.spilled; });
        if (spilled != entries.end()) {
            m_spillEnd = spilled->bytesAt;
            m_spill->resize(m_spillEnd);
            break;
        }
    }
    m_log.truncate(qsizetype(m_steps[size_t(m_current)]));
    m_steps.resize(size_t(m_current));
    if (m_clean > m_current)
        m_clean = -1;
}

qint64 UndoHistory::StepEnd(qint64 step) const
{
    return step + 1 < StepCount() ? m_steps[size_t(step + 1)] : m_log.size();
}

std::vector<UndoHistory::Entry> UndoHistory::Entries(qint64 step) const
{
    std::vector<Entry> entries;
    for (qint64 at = m_steps[size_t(step)], end = StepEnd(step); at < end;)
        entries.push_back(Decode(at));
    return entries;
}

UndoHistory::Entry UndoHistory::Decode(qint64 &at) const
{
    Entry entry;
    const char tag = m_log.at(qsizetype(at++));
    entry.fill = (tag & FillFlag) != 0;
    entry.spilled = (tag & SpilledFlag) != 0;
    entry.position = qint64(GetVarint(m_log, at));
    entry.length = qint64(GetVarint(m_log, at));
    if (entry.fill)
        entry.value = quint8(m_log.at(qsizetype(at++)));
    if (entry.spilled) {
        entry.bytesAt = qint64(GetVarint(m_log, at));
        return entry;
    }
    entry.bytesAt = at;
    // The old bytes follow and, except for a fill, as many new ones. Changing one byte at position
    // 300 takes six bytes: tag, two for the position, one for the length, old, new.
    at += entry.fill ? entry.length : 2 * entry.length;
    return entry;
}

bool UndoHistory::Undo(const Apply &apply)
{
    if (!CanUndo())
        return false;
    const std::vector<Entry> entries = Entries(m_current - 1);
    // Backwards, as entries of a step may overlap: a byte changed from 10 to 20 and then to 30
    // goes back to 20, then 10. Forwards it would end at 20.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!Replay(*entry, true, apply))
            return false;
    }
    --m_current;
    return true;
}

bool UndoHistory::Redo(const Apply &apply)
{
    if (!CanRedo())
        return false;
    for (const Entry &entry : Entries(m_current)) {
        if (!Replay(entry, false, apply))
            return false;
    }
    ++m_current;
    return true;
}

bool UndoHistory::Replay(const Entry &entry, bool undo, const Apply &apply)
{
    if (entry.spilled)
        return ReplaySpilled(entry, undo, apply);
    // The views point straight into m_log, so apply must not record into this history while it
    // runs.
    const QByteArrayView old(m_log.constData() + entry.bytesAt, entry.length);
    if (entry.fill) {
        const QByteArray now(qsizetype(entry.length), char(entry.value));
        return undo ? apply(entry.position, now, old) : apply(entry.position, old, now);
    }
    const QByteArrayView now(old.data() + entry.length, entry.length);
    return undo ? apply(entry.position, now, old) : apply(entry.position, old, now);
}

bool UndoHistory::ReplaySpilled(const Entry &entry, bool undo, const Apply &apply)
{
    QByteArray old;
    QByteArray now;
    // A change of 2.5 MiB is handed over as 1, 1 and 0.5 MiB. In the file the new bytes start
    // entry.length after the old ones.
    for (qint64 done = 0; done < entry.length; done += ApplyBlockBytes) {
        const qint64 count = std::min(ApplyBlockBytes, entry.length - done);
        if (!ReadSpill(entry.bytesAt + done, count, old))
            return false;
        if (entry.fill)
            now.fill(char(entry.value), qsizetype(count));
        else if (!ReadSpill(entry.bytesAt + entry.length + done, count, now))
            return false;
        const qint64 position = entry.position + done;
        if (!(undo ? apply(position, now, old) : apply(position, old, now)))
            return false;
    }
    return true;
}

bool UndoHistory::ReadSpill(qint64 offset, qint64 count, QByteArray &into)
{
    into.resize(qsizetype(count));
    return m_spill && m_spill->seek(offset) && m_spill->read(into.data(), count) == count;
}

void UndoHistory::MarkClean()
{
    m_clean = m_current;
}

std::optional<qint64> UndoHistory::StepsToClean() const
{
    if (m_clean < 0)
        return std::nullopt;
    return m_clean - m_current;
}

QBitArray UndoHistory::TouchedSinceClean(qint64 position, qint64 count) const
{
    QBitArray touched(qsizetype(std::max<qint64>(count, 0)));
    // The steps between the two counts, whichever is lower: saved at 5 and now at 3, these are
    // steps 3 and 4, counted from 0. They lie side by side in the log, so one walk covers them.
    const qint64 from = m_clean < 0 ? 0 : std::min(m_clean, m_current);
    const qint64 to = m_clean < 0 ? m_current : std::max(m_clean, m_current);
    const qint64 end = position + count;
    for (qint64 at = from < to ? m_steps[size_t(from)] : 0, stop = from < to ? StepEnd(to - 1) : 0; at < stop;) {
        const Entry entry = Decode(at);
        // Only the overlap is marked: an entry of 4 bytes at position 10, asked about from
        // position 12 on, sets bits 0 and 1.
        const qint64 first = std::max(entry.position, position);
        const qint64 last = std::min(entry.position + entry.length, end);
        for (qint64 p = first; p < last; ++p)
            touched.setBit(qsizetype(p - position));
    }
    return touched;
}

void UndoHistory::Clear()
{
    // Replaced rather than emptied, so that the memory is given back as well.
    m_log = QByteArray();
    std::vector<qint64>().swap(m_steps);
    m_current = 0;
    m_clean = 0;
    m_inStep = false;
    m_stepOpened = false;
    m_spillEnd = 0;
    if (m_spill)
        m_spill->resize(0);
}

qint64 UndoHistory::MemoryBytes() const
{
    return qint64(m_log.capacity()) + qint64(m_steps.capacity() * sizeof(qint64));
}
