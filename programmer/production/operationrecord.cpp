/*
 * Turns a finished bench job into a row and writes it to the SQL record on a background thread.
 * rowOf() decides whether a job deserves a row, log() queues it with its target, and work() takes
 * rows off one by one and passes each to write(). The outcome is posted back to the owner's
 * thread, where the pending count drops and written() is emitted, so that thread needs a running
 * event loop. Both sides meet only in Shared, under its mutex.
 */
#include "production/operationrecord.h"

#include "production/imagesums.h"

#include <QDir>
#include <QSettings>
#include <QSysInfo>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Row
{
    OperationRecord::Target target;
    BenchOperation operation;
};

bool sameTarget(const OperationRecord::Target &a, const OperationRecord::Target &b)
{
    // display() leaves the password out, so it is compared separately; otherwise a corrected
    // password would go on using the record opened with the old one.
    return a.url.display() == b.url.display() && a.url.password == b.url.password && a.station == b.station && a.journalPath == b.journalPath;
}

} // namespace

// What the caller's object and the writing thread share. The thread keeps
// it alive; owner is cleared (under the mutex) before the object goes, so
// that no report is ever posted to an object that is gone.
struct OperationRecord::Shared
{
    // Guards all the fields below; it is never held while a row is being written.
    std::mutex mutex;
    std::condition_variable wake;
    // Signalled after each row and once more when the thread ends; waitForWritten() and the
    // destructor wait on it with different conditions.
    std::condition_variable idle;
    std::deque<Row> queue;
    // True from the moment a row leaves the queue until it is written; without it an empty queue
    // would look like finished work.
    bool busy = false;
    bool stop = false;
    bool done = false;
    OperationRecord *owner = nullptr;
    // Drops only when the report runs on the owner's thread, so it can stay above zero after the
    // queue is empty and the last row written.
    int pending = 0;
    std::thread thread;

    static void work(const std::shared_ptr<Shared> &shared);
    static void write(SqlRecord &record, const BenchOperation &operation, SqlRecord::Written *where, QString *problem);
};

BenchRecordSettings BenchRecordSettings::load(QSettings &settings)
{
    settings.beginGroup(QLatin1String(Group));
    BenchRecordSettings loaded;
    loaded.logOperations = settings.value(QStringLiteral("LogOperations"), false).toBool();
    loaded.url = settings.value(QStringLiteral("Url")).toString();
    loaded.station = settings.value(QStringLiteral("Station")).toString();
    settings.endGroup();
    return loaded;
}

void BenchRecordSettings::save(QSettings &settings) const
{
    settings.beginGroup(QLatin1String(Group));
    settings.setValue(QStringLiteral("LogOperations"), logOperations);
    // Stripped here too, so a password left in the field never reaches the settings file.
    settings.setValue(QStringLiteral("Url"), withoutPassword(url, nullptr));
    settings.setValue(QStringLiteral("Station"), station);
    settings.endGroup();
}

QString BenchRecordSettings::stationOrHost() const
{
    // A station of blanks only counts as unset and gives the host name.
    const QString name = station.trimmed();
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

QString BenchRecordSettings::withoutPassword(const QString &url, bool *hadPassword)
{
    const std::optional<RecordUrl> parsed = RecordUrl::parse(url.trimmed(), nullptr);
    const bool password = parsed && !parsed->password.isEmpty();
    if (hadPassword)
        *hadPassword = password;
    // Without a password the text comes back exactly as given, outer spaces included; only a URL
    // that held one is replaced by its display form.
    return password ? parsed->display() : url;
}

QString OperationRecord::jobName(const QString &chip)
{
    return QStringLiteral("bench/") + chip;
}

QString OperationRecord::operationName(Operation operation)
{
    switch (operation) {
    case Operation::Read: return QStringLiteral("read");
    case Operation::Program: return QStringLiteral("program");
    case Operation::Verify: return QStringLiteral("verify");
    case Operation::ClearWpo: return QStringLiteral("clear-wpo");
    case Operation::BulkErase: return QStringLiteral("erase");
    }
    return QString();
}

std::optional<BenchOperation> OperationRecord::rowOf(const ChipJobOutcome &job, const QByteArray &programmed)
{
    // The backup, when there is one, ran before the operation, so the earliest step tells whether
    // the box was reached at all.
    const std::optional<OperationOutcome> &first = job.backup ? job.backup : job.operation;
    if (job.kind == ChipJobOutcome::Kind::NotStarted || !first)
        return std::nullopt;
    if (first->kind == OperationOutcome::Kind::Refused || first->kind == OperationOutcome::Kind::NoBox)
        return std::nullopt;
    // A file choice cancelled, or a question answered no, before "c": the
    // box dropped the command and the chip was not touched.
    if (first->kind == OperationOutcome::Kind::Cancelled && !first->dataPhaseBegan)
        return std::nullopt;
    BenchOperation row;
    row.operation = operationName(job.requested);
    row.result = job.succeeded() ? QStringLiteral("ok") : QStringLiteral("failed");
    // The latest step that ran explains a failure when the job has no message of its own; the
    // backup is known to exist if the other two are absent.
    const OperationOutcome *last = job.verify ? &*job.verify : job.operation ? &*job.operation : &*job.backup;
    row.message = job.succeeded() ? QString() : !job.message.isEmpty() ? job.message : last->message;
    Clock::Microseconds elapsed{0};
    for (const std::optional<OperationOutcome> *step : {&job.backup, &job.operation, &job.verify})
        if (*step)
            elapsed += (*step)->elapsed;
    // Steps are summed in microseconds: a backup of 1500000 and an operation of 2250000 with no
    // verify give 3.75 seconds.
    row.seconds = double(elapsed.count()) / 1e6;
    // The sums of what went into the chip, or of a chip read whole.
    if (job.requested == Operation::Program && job.operation && job.operation->dataPhaseBegan)
        row.image = programmed;
    else if (job.againstFile)
        row.image = job.chipImage;
    else if (job.requested == Operation::Read && job.operation && job.operation->succeeded()
             && job.operation->image.size() == job.operation->imageSize)
        row.image = job.operation->image;
    return row;
}

QString OperationRecord::journalIn(const QString &dataRoot)
{
    return QDir(dataRoot).filePath(QStringLiteral("record-journal.sqlite"));
}

OperationRecord::OperationRecord(QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
}

OperationRecord::~OperationRecord()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->owner = nullptr;
    // Stopping discards nothing: the thread still writes the rows left in the queue and ends once
    // it is empty.
    m_shared->stop = true;
    m_shared->wake.notify_all();
    if (!m_shared->thread.joinable())
        return;
    // One limit for all remaining rows together, not for each.
    const bool finished = m_shared->idle.wait_for(lock, std::chrono::milliseconds(CloseWaitMs), [this] { return m_shared->done; });
    // Moved out of Shared because a detached worker may be the last to hold Shared, and destroying
    // a joinable std::thread ends the program.
    std::thread thread = std::move(m_shared->thread);
    lock.unlock();
    // A record that keeps not answering is left to the thread, which ends
    // with the process; its row stays unwritten, as the user was told.
    if (finished)
        thread.join();
    else
        thread.detach();
}

void OperationRecord::log(const Target &target, const BenchOperation &operation)
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->queue.push_back({target, operation});
    ++m_shared->pending;
    // Started with the first row, so an object that logs nothing has no thread. The thread gets
    // its own shared_ptr, which keeps Shared alive after a detach.
    if (!m_shared->thread.joinable())
        m_shared->thread = std::thread(&Shared::work, m_shared);
    m_shared->wake.notify_all();
}

int OperationRecord::pending() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->pending;
}

bool OperationRecord::waitForWritten(int milliseconds)
{
    std::unique_lock lock(m_shared->mutex);
    // True means the rows are written and their reports posted, not that written() has been
    // emitted yet.
    return m_shared->idle.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return m_shared->queue.empty() && !m_shared->busy; });
}

void OperationRecord::Shared::work(const std::shared_ptr<Shared> &shared)
{
    std::unique_ptr<SqlRecord> record;
    Target target;
    for (;;) {
        Row row;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stop || !shared->queue.empty(); });
            // Reached with an empty queue only after a stop.
            if (shared->queue.empty())
                break;
            row = std::move(shared->queue.front());
            shared->queue.pop_front();
            shared->busy = true;
        }
        if (!record || !sameTarget(target, row.target)) {
            // Lets the old record go before the new one is built; assigning alone would have both
            // open at once.
            record.reset();
            target = row.target;
            record = std::make_unique<SqlRecord>(target.url, target.station, target.journalPath);
        }
        SqlRecord::Written where = SqlRecord::Written::Lost;
        QString problem;
        // Runs without the mutex, so a slow server does not block log() or pending().
        write(*record, row.operation, &where, &problem);
        const std::lock_guard lock(shared->mutex);
        shared->busy = false;
        // Checked and posted under the mutex, so the destructor cannot clear owner in between.
        if (OperationRecord *owner = shared->owner) {
            QMetaObject::invokeMethod(
                owner,
                [owner, where, problem, operation = row.operation] {
                    {
                        const std::lock_guard lock(owner->m_shared->mutex);
                        // The lock ends before the signal, because a slot may call log() or
                        // pending() and the mutex is not recursive.
                        --owner->m_shared->pending;
                    }
                    emit owner->written(where, problem, operation);
                },
                Qt::QueuedConnection);
        }
        shared->idle.notify_all();
    }
    // Let go before done is set, so the destructor's wait covers closing the record as well.
    record.reset();
    const std::lock_guard lock(shared->mutex);
    shared->done = true;
    shared->idle.notify_all();
}

// Job "bench/<chip>": the chip alone names it (no image, no serial numbers),
// so every single-chip operation on that chip lands in one job, whatever the
// image, and never in a production job.
void OperationRecord::Shared::write(SqlRecord &record, const BenchOperation &operation, SqlRecord::Written *where, QString *problem)
{
    RecordJob job;
    job.name = jobName(operation.chip);
    job.chip = operation.chip;
    bool refused = false;
    const std::optional<QString> opened = record.useJob(job, &refused);
    // Only a refusal ends here; any other problem from useJob() still lets the row go on to
    // writeChip(), which reports where it ended up.
    if (refused) {
        *where = SqlRecord::Written::Lost;
        *problem = *opened;
        return;
    }
    RecordChip chip;
    chip.port = operation.port;
    chip.round = 1;
    chip.operation = operation.operation;
    chip.result = operation.result;
    // With no image both sums stay empty, rather than being the sums of zero bytes.
    if (!operation.image.isEmpty()) {
        chip.crc32 = ImageSums::crc32Text(operation.image);
        chip.sum16 = ImageSums::sum16Text(operation.image);
    }
    chip.seconds = operation.seconds;
    chip.message = operation.message;
    *where = record.writeChip(chip, std::nullopt, problem);
    // Rows kept in the journal earlier go along now that it can be reached.
    if (*where == SqlRecord::Written::Record)
        record.sync();
}
