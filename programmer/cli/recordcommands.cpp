/*
 * Carries out the report and record commands on a production record and writes the outcome to the
 * terminal. Both commands open the record from the same options, ask it for rows or an action, and
 * turn a returned problem text into an error message and exit status. The small helpers format
 * single values and leave a blank where there is no meaningful figure, so that table, CSV and JSON
 * agree on what is missing.
 */
#include "cli/recordcommands.h"

#include "cli/terminal.h"
#include "production/recordurl.h"
#include "production/sqlrecord.h"
#include "safety/datafolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <memory>

namespace {

// Returns the status along with writing the message, so that a command can leave with a single
// return statement.
int Fail(const QString &text)
{
    Terminal::WriteError(QStringLiteral("veltra-cli: %1\n").arg(text));
    return ExitStatus::Usage;
}

std::unique_ptr<SqlRecord> RecordOf(const CliOptions &options)
{
    // The parse result is used directly and its error text is not asked for, so options.record
    // must already hold a record URL that parses.
    const RecordUrl url = *RecordUrl::parse(options.record, nullptr);
    // Without a station option the PC's host name stands in. The repair command works on this same
    // station name, so it must match the one under which the numbers were reserved.
    const QString station = options.station.isEmpty() ? QSysInfo::machineHostName() : options.station;
    return std::make_unique<SqlRecord>(url, station, QDir(DataFolders().root()).filePath(QStringLiteral("record-journal.sqlite")));
}

QString Number(const std::optional<qint64> &number)
{
    return number ? QString::number(*number) : QString();
}

QString Yield(const SqlRecord::ReportRow &row)
{
    // No chips means no yield, which also avoids dividing by zero; 3 passed of 4 gives "75.0".
    return row.chips == 0 ? QString() : QString::number(100.0 * double(row.passed) / double(row.chips), 'f', 1);
}

// Chips per hour between the first chip and the last; nothing for one chip.
QString PerHour(const SqlRecord::ReportRow &row)
{
    const QDateTime first = QDateTime::fromString(row.firstTime, Qt::ISODateWithMs);
    const QDateTime last = QDateTime::fromString(row.lastTime, Qt::ISODateWithMs);
    // A time that does not parse counts as no elapsed time, which leaves the rate blank below.
    const qint64 ms = first.isValid() && last.isValid() ? first.msecsTo(last) : 0;
    // The span between first and last chip holds one interval fewer than there are chips: 11 chips
    // over 30 minutes are 10 intervals in 1800000 ms, so "20.0" per hour.
    return row.chips < 2 || ms <= 0 ? QString() : QString::number(double(row.chips - 1) * 3600000.0 / double(ms), 'f', 1);
}

QString CsvField(const QString &text)
{
    // Only a comma, a quote or a line feed forces quoting. Quotes inside are then doubled, so a"b
    // becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

int RecordCommands::Report(const CliOptions &options)
{
    const auto record = RecordOf(options);
    QList<SqlRecord::ReportRow> rows;
    QString since = options.since;
    if (!since.isEmpty()) {
        QDateTime time = QDateTime::fromString(since, Qt::ISODateWithMs);
        if (!time.isValid())
            time = QDateTime::fromString(since, Qt::ISODate);
        if (!time.isValid())
            return Fail(QCoreApplication::translate("RecordCommands", "report: --since takes a time such as 2026-03-01T06:00 or 2026-03-01T06:00:00Z, not '%1'").arg(since));
        // A time given without a zone is read as local time, so 06:00 on a PC two hours ahead of
        // UTC is passed on as 04:00:00.000Z. An empty value skips all this and goes to the record
        // as it is.
        since = time.toUTC().toString(Qt::ISODateWithMs);
    }
    if (const auto problem = record->report(options.job, since, &rows))
        return Fail(*problem);
    const int journal = record->journalPending();
    // The JSON option wins over a named format, and the table is the default. Any format other
    // than json or csv also ends in the table branch below.
    const QString format = options.json ? QStringLiteral("json") : options.format.isEmpty() ? QStringLiteral("table") : options.format;
    QString out;
    if (format == QLatin1String("json")) {
        QJsonArray array;
        for (const SqlRecord::ReportRow &row : std::as_const(rows)) {
            QJsonArray voided;
            // Serial numbers go out as text, because many JSON readers hold numbers as doubles,
            // which are exact only up to 2^53.
            for (const SqlRecord::NumberNote &note : row.voided)
                voided.append(QJsonObject{{QStringLiteral("number"), QString::number(note.number)}, {QStringLiteral("why"), note.note}});
            array.append(QJsonObject{{QStringLiteral("job"), row.job},
                                     {QStringLiteral("station"), row.station},
                                     {QStringLiteral("port"), row.port},
                                     {QStringLiteral("chips"), row.chips},
                                     {QStringLiteral("passed"), row.passed},
                                     {QStringLiteral("failed"), row.chips - row.passed},
                                     {QStringLiteral("yield"), Yield(row)},
                                     {QStringLiteral("chips_per_hour"), PerHour(row)},
                                     {QStringLiteral("first_number"), Number(row.firstUsed)},
                                     {QStringLiteral("last_number"), Number(row.lastUsed)},
                                     {QStringLiteral("void"), voided},
                                     {QStringLiteral("reserved"), row.pending}});
        }
        out = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("record"), record->display()},
                                                          {QStringLiteral("rows"), array},
                                                          {QStringLiteral("journal_pending"), journal}})
                                    .toJson(QJsonDocument::Compact))
              + QLatin1Char('\n');
    } else if (format == QLatin1String("csv")) {
        // The twelve names here must stay in the same order as the values joined for each row
        // below.
        out = QStringLiteral("job,station,port,chips,passed,failed,yield,chips_per_hour,first_number,last_number,void,reserved\n");
        for (const SqlRecord::ReportRow &row : std::as_const(rows)) {
            // The void numbers share one CSV field: their notes are joined with "; ", and the
            // field is quoted as a whole if a note holds a comma.
            QStringList voided;
            for (const SqlRecord::NumberNote &note : row.voided)
                voided << note.note;
            out += QStringList{CsvField(row.job), CsvField(row.station), CsvField(row.port), QString::number(row.chips), QString::number(row.passed),
                               QString::number(row.chips - row.passed), Yield(row), PerHour(row), Number(row.firstUsed), Number(row.lastUsed),
                               CsvField(voided.join(QStringLiteral("; "))), QString::number(row.pending)}
                       .join(QLatin1Char(','))
                   + QLatin1Char('\n');
        }
    } else {
        // The heading's spacing follows the widths used for the rows, so change both together.
        // Padding never cuts text: a job name over 16 characters pushes the rest of its line to
        // the right.
        out = QStringLiteral("JOB              STATION      PORT           CHIPS  PASSED  FAILED  YIELD%  CHIPS/H  FIRST       LAST        VOID  RESERVED\n");
        for (const SqlRecord::ReportRow &row : std::as_const(rows)) {
            out += row.job.leftJustified(16) + QLatin1Char(' ') + row.station.leftJustified(12) + QLatin1Char(' ') + row.port.leftJustified(14)
                   + QString::number(row.chips).rightJustified(6) + QString::number(row.passed).rightJustified(8)
                   + QString::number(row.chips - row.passed).rightJustified(8) + Yield(row).rightJustified(8) + PerHour(row).rightJustified(9)
                   + QStringLiteral("  ") + Number(row.firstUsed).leftJustified(12) + Number(row.lastUsed).leftJustified(12)
                   + QString::number(row.voided.size()).rightJustified(4) + QString::number(row.pending).rightJustified(10) + QLatin1Char('\n');
            // The VOID column only counts; the note for each number follows on an indented line of
            // its own.
            for (const SqlRecord::NumberNote &note : row.voided)
                out += QStringLiteral("  ") + note.note + QLatin1Char('\n');
        }
        // JSON carries this count as journal_pending, and CSV leaves it out, so that its output is
        // nothing but the heading and rows.
        if (journal > 0)
            out += QCoreApplication::translate("RecordCommands", "%n result(s) of this PC wait in its journal ('veltra-cli record sync' writes them)\n", nullptr, journal);
    }
    // Output that could not be written also fails the command, so a script does not take a cut-off
    // report for a full one.
    return Terminal::WriteOutput(out) ? ExitStatus::Success : ExitStatus::Usage;
}

int RecordCommands::Record(const CliOptions &options)
{
    const auto record = RecordOf(options);
    // The action word arrives in the file option.
    const QString action = options.file;
    if (action == QLatin1String("list")) {
        QList<SqlRecord::JobRow> jobs;
        if (const auto problem = record->jobs(&jobs))
            return Fail(*problem);
        QString out;
        if (options.json) {
            QJsonArray array;
            for (const SqlRecord::JobRow &job : std::as_const(jobs))
                array.append(QJsonObject{{QStringLiteral("job"), job.name},
                                         {QStringLiteral("chip"), job.chip},
                                         {QStringLiteral("image_sha256"), job.imageSha256},
                                         {QStringLiteral("serial"), job.serial},
                                         {QStringLiteral("next_number"), QString::number(job.nextNumber)},
                                         {QStringLiteral("chips"), job.chips},
                                         {QStringLiteral("passed"), job.passed},
                                         {QStringLiteral("created"), job.created}});
            out = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
        } else {
            out = QStringLiteral("JOB              CHIP         CHIPS  PASSED  NEXT        CREATED\n");
            // A job without a serial setting shows "-" for its next number, since the stored
            // counter means nothing there; the JSON above gives the counter in either case, next
            // to the serial setting.
            for (const SqlRecord::JobRow &job : std::as_const(jobs))
                out += job.name.leftJustified(16) + QLatin1Char(' ') + job.chip.leftJustified(12) + QString::number(job.chips).rightJustified(6)
                       + QString::number(job.passed).rightJustified(8) + QStringLiteral("  ")
                       + (job.serial.isEmpty() ? QStringLiteral("-") : QString::number(job.nextNumber)).leftJustified(12) + job.created + QLatin1Char('\n');
        }
        return Terminal::WriteOutput(out) ? ExitStatus::Success : ExitStatus::Usage;
    }
    if (action == QLatin1String("sync")) {
        const SqlRecord::Synced synced = record->sync();
        // A sync that stops part way reports how many results are still waiting, and they can be
        // tried again with another sync.
        if (synced.problem)
            return Fail(QCoreApplication::translate("RecordCommands", "%1; %n result(s) still wait in the journal", nullptr, synced.pending).arg(*synced.problem));
        Terminal::WriteOutput(QCoreApplication::translate("RecordCommands", "%n result(s) written from the journal to %1\n", nullptr, synced.written).arg(record->display()));
        return ExitStatus::Success;
    }
    // Every word other than list and sync reaches this point and runs the repair, which makes
    // reserved numbers void. A new action therefore needs its own branch above.
    QList<qint64> voided;
    // Only numbers held by this station are asked for, with the job option passed along, so
    // reservations of other stations are not part of the request.
    if (const auto problem = record->repair(record->station(), options.job, &voided))
        return Fail(QCoreApplication::translate("RecordCommands", "record repair: %1").arg(*problem));
    QStringList numbers;
    for (const qint64 number : std::as_const(voided))
        numbers << QString::number(number);
    // Finding nothing reserved is a success too, with a message of its own in place of an empty
    // list.
    Terminal::WriteOutput(numbers.isEmpty() ? QCoreApplication::translate("RecordCommands", "station %1 held no number reserved\n").arg(record->station())
                                            : QCoreApplication::translate("RecordCommands", "void now (station %1 held them when it stopped): %2\n")
                                                  .arg(record->station(), numbers.join(QStringLiteral(", "))));
    return ExitStatus::Success;
}
