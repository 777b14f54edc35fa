// bench_record: what the production record costs. First a chip's record
// work alone (a number reserved, then its result and the number's fate
// written), its median and 90th percentile over many chips, on SQLite in a
// temporary folder and on PostgreSQL over loopback when --pg URL (or
// VELTRA_TEST_PG_URL) names a server; then a round of PROGRAM on 16
// simulated boxes on the wall clock, without a record and with one, and
// their ratio. Goals: at most 5 ms a chip, at most 1.01 times the round.
#include "production/recordurl.h"
#include "production/sqlrecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>
#include <algorithm>

namespace {

constexpr int Chips = 300;
constexpr int Boxes = 16;

// One stream shared by all functions keeps the lines in order. It buffers, hence the flushes after
// results that would otherwise wait for the rounds.
QTextStream &Out()
{
    static QTextStream out(stdout);
    return out;
}

// Each call opens a job of its own and takes Chips numbers from it, one after another. A failure
// prints its reason and ends the measurement without figures.
void PerChip(const QString &name, const RecordUrl &url, const QString &journal)
{
    SqlRecord record(url, QStringLiteral("bench"), journal);
    RecordJob job;
    // A database server keeps its jobs between runs, so a fresh name stops this run from meeting
    // an earlier one's job.
    job.name = QStringLiteral("bench-") + QUuid::createUuid().toString(QUuid::Id128);
    job.chip = QStringLiteral("TMS370C756A");
    job.serial = QStringLiteral("at=496,width=4,encoding=be,step=1");
    job.start = 1;
    if (const auto problem = record.openJob(job, nullptr, nullptr)) {
        Out() << name << ": " << *problem << '\n';
        return;
    }
    QList<double> ms;
    QString problem;
    for (int i = 0; i < Chips; ++i) {
        // One sample spans both the reservation and the writing of the result, as the goal is set
        // for the two together.
        QElapsedTimer timer;
        timer.start();
        RecordChip chip;
        chip.port = QStringLiteral("simulator:1");
        chip.serial = record.reserve(chip.port, &problem);
        chip.result = QStringLiteral("ok");
        // Without a number nothing is written, because the left side already decides the
        // condition. Any outcome other than Written::Record also ends the measurement, so the
        // figures hold only chips that reached the record itself.
        if (!chip.serial || record.writeChip(chip, SqlRecord::Fate::Used, &problem) != SqlRecord::Written::Record) {
            Out() << name << ": " << problem << '\n';
            return;
        }
        ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    // The percentiles are picked by index and need sorted samples: with 300 chips, the median is
    // at index 150 and the 90th percentile at 270.
    std::sort(ms.begin(), ms.end());
    Out() << QStringLiteral("%1  record per chip (reserve + result), %2 chips: median %3 ms  90th percentile %4 ms  (goal: median <= 5 ms)\n")
                 .arg(name, -10)
                 .arg(Chips)
                 .arg(ms.at(ms.size() / 2), 0, 'f', 2)
                 .arg(ms.at(ms.size() * 9 / 10), 0, 'f', 2);
    Out().flush();
}

// Returns the wall time of one CLI run over all boxes, even when the run fails; the exit code and
// error output are then printed next to it. The tag keeps the chip files of the two rounds apart,
// and extra carries the options in which they differ.
double Round(const QTemporaryDir &dir, const QString &tag, const QStringList &extra)
{
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("--sim-chip"),
                          dir.filePath(tag + QStringLiteral("-{port}.eeprom")), QStringLiteral("--serial-at"), QStringLiteral("0x1F0")};
    for (int box = 1; box <= Boxes; ++box)
        arguments << QStringLiteral("-p") << QStringLiteral("simulator:%1").arg(box);
    arguments << extra << QStringLiteral("program") << dir.filePath(QStringLiteral("image.bin"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VELTRA_CLI_PATH), arguments);
    process.waitForFinished(-1);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (process.exitCode() != 0)
        Out() << tag << ": exit " << process.exitCode() << ": " << process.readAllStandardError() << '\n';
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    QString pg = qEnvironmentVariable("VELTRA_TEST_PG_URL");
    // The option wins over the environment variable. A --pg with nothing after it is ignored.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--pg")); at >= 0 && at + 1 < arguments.size())
        pg = arguments.at(at + 1);
    const bool skipRound = arguments.contains(QStringLiteral("--no-round"));
    QTemporaryDir dir;
    const QString journal = dir.filePath(QStringLiteral("journal.sqlite"));

    PerChip(QStringLiteral("sqlite"), *RecordUrl::parse(QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("bench.db")), nullptr), journal);
    QString problem;
    // With no URL given, problem stays empty and the skip line ends there; a URL that does not
    // parse leaves pgUrl empty too, and the skip line then carries the reason.
    const std::optional<RecordUrl> pgUrl = pg.isEmpty() ? std::nullopt : RecordUrl::parse(pg, &problem);
    if (pgUrl)
        PerChip(QStringLiteral("postgresql"), *pgUrl, journal);
    else
        Out() << "postgresql  skipped: no --pg URL and no VELTRA_TEST_PG_URL " << problem << '\n';
    Out().flush();
    if (skipRound)
        return 0;

    QFile image(dir.filePath(QStringLiteral("image.bin")));
    if (!image.open(QIODevice::WriteOnly))
        return 1;
    QByteArray bytes(512, '\0');
    // The values wrap at 256: i = 19 gives 254 and i = 20 gives 267, stored as 11. As 13 is odd,
    // each byte value occurs exactly twice in the 512.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13 + 7);
    image.write(bytes);
    // Closed before the rounds, so that the CLI finds all 512 bytes in the file.
    image.close();
    // The round goes to the server if its URL parsed, otherwise to a new SQLite file apart from
    // the one PerChip has filled.
    const QString record = pgUrl ? pg : QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("round.db"));
    // The baseline numbers its chips as well, from a state file. The ratio thus shows what the
    // record costs over that file, not the cost of serial numbers as such.
    const double without = Round(dir, QStringLiteral("plain"), {QStringLiteral("--serial-state"), dir.filePath(QStringLiteral("serial.json")),
                                                               QStringLiteral("--serial-start"), QStringLiteral("1")});
    const double with = Round(dir, QStringLiteral("record"), {QStringLiteral("--record"), record, QStringLiteral("--job"),
                                                             QStringLiteral("bench-round-") + QUuid::createUuid().toString(QUuid::Id128),
                                                             QStringLiteral("--serial-start"), QStringLiteral("1")});
    // Four decimals, because the goal lies close to 1: 25000 ms without and 25250 ms with the
    // record give 1.0100, just within it.
    Out() << QStringLiteral("round of %1 boxes (PROGRAM, 512 bytes, wall clock): state file %2 ms  record (%3) %4 ms  ratio %5  (goal: <= 1.01)\n")
                 .arg(Boxes)
                 .arg(without, 0, 'f', 0)
                 .arg(pgUrl ? QStringLiteral("postgresql") : QStringLiteral("sqlite"))
                 .arg(with, 0, 'f', 0)
                 .arg(with / without, 0, 'f', 4);
    return 0;
}
