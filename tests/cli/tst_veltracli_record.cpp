/*
 * Runs one or more veltra-cli processes against a single production record, then queries the
 * record's own tables to check that no chip and no serial number was lost or doubled. freshRecord
 * supplies an unused record, startStation launches a process with a private folder on it, and
 * RecordPeek reads the chips and numbers tables. The temporary folder and the list of processes
 * are shared state that init renews for each data row. Counts of final states are taken after the
 * processes have ended, since a running station still holds reserved numbers.
 */
#include "cliprocess.h"
#include "production/recordurl.h"
#include "tests/support/recordpeek.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QtTest>
#include <memory>

// veltra-cli against a production record shared by several processes, each
// with simulated boxes: SQLite on one PC, and PostgreSQL when
// VELTRA_TEST_PG_URL names a server (scripts/with-postgres.sh starts one; its
// cases stop that server, so this suite runs alone).
class tst_VeltraCliRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stationsShareOneRecord_data();
    void stationsShareOneRecord();
    void refusedBeforeAnyByte_data();
    void refusedBeforeAnyByte();
    void killedStationsNumbersBecomeVoid_data();
    void killedStationsNumbersBecomeVoid();
    void serverStoppedMidRoundLosesNothing();

private:
    // A record nobody has used, on the backend the data tag names; nothing
    // (and the test skipped) for PostgreSQL without a server.
    std::optional<RecordUrl> freshRecord(const QString &backend);
    // One station: its own folder (its own PC), four simulated boxes.
    QProcess *startStation(const QString &name, const QString &record, int rounds, const QStringList &extra = {},
                           const QMap<QString, QString> &variables = {});
    static QString text(const RecordUrl &url);
    bool pgCtl(const QStringList &arguments);

    // Declared before m_processes, so that destruction, which runs in reverse order, ends the
    // processes first and removes the folder they write into last.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the processes of the current row. The raw pointers from startStation stay valid while
    // this vector grows, because each QProcess sits behind its own unique_ptr, and they end when
    // init clears it.
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

namespace {

constexpr char PgVariable[] = "VELTRA_TEST_PG_URL";
constexpr int Ports = 4;
// The serial number is written at 0x1F0, offset 496, so it falls in the last 16 bytes of a
// 512-byte image.
constexpr qint64 ChipSize = 512;

// Builds the standard input for a number of rounds. The first round needs no input, each empty
// line asks for another and q ends the loop: 3 gives two newlines and then q, 1 gives q alone. The
// count must be at least 1.
QByteArray Rounds(int count)
{
    return QByteArray(count - 1, '\n') + "q\n";
}

// Call it once per process: waitForFinished returns false for a process already known to have
// ended. A process that was killed counts as not finished here, which is why the crash test waits
// by itself.
bool Finished(QProcess &process)
{
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
}

} // namespace

void tst_VeltraCliRecord::init()
{
    // The processes go before the folder: destroying a QProcess kills it and waits for its end, so
    // a station left over from a failed test is no longer writing when its folder is removed.
    m_processes.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    WriteFile(m_dir->filePath(QStringLiteral("image.bin")), Pattern(ChipSize, 5));
}

std::optional<RecordUrl> tst_VeltraCliRecord::freshRecord(const QString &backend)
{
    if (backend == QLatin1String("sqlite"))
        return RecordUrl::parse(QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("record.db")), nullptr);
    // The empty optional is the signal to skip; each caller tests it before it uses the URL,
    // because QSKIP has to run in the test function itself to leave it.
    if (qEnvironmentVariableIsEmpty(PgVariable))
        return std::nullopt;
    return RecordPeek::freshDatabase(*RecordUrl::parse(qEnvironmentVariable(PgVariable), nullptr));
}

// Spells the URL out with its password, since the child process has to log in with it. Messages
// are compared with display() instead.
QString tst_VeltraCliRecord::text(const RecordUrl &url)
{
    if (url.kind == RecordUrl::Kind::Sqlite)
        return QStringLiteral("sqlite:") + url.path;
    return QStringLiteral("postgresql://%1:%2@%3:%4/%5").arg(url.user, url.password, url.host).arg(url.port).arg(url.database);
}

// Starts the process and returns without waiting, so that stations started one after another
// overlap on the record. Starting the same name again in a test reuses the same folder, and with
// it the station's settings, data and chip files. The extra options go in before the program
// command.
QProcess *tst_VeltraCliRecord::startStation(const QString &name, const QString &record, int rounds, const QStringList &extra,
                                            const QMap<QString, QString> &variables)
{
    const QString home = m_dir->filePath(name);
    QDir().mkpath(home);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("HOME"), home);
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("--sim-instant"), QStringLiteral("-c"), QStringLiteral("TMS370C756A")};
    for (int port = 1; port <= Ports; ++port)
        arguments << QStringLiteral("-p") << QStringLiteral("simulator:%1").arg(port);
    // The program itself fills in {port}: simulator:1 gets chip-simulator-1.eeprom, so the four
    // boxes of a station never share a chip file.
    arguments << QStringLiteral("--sim-chip") << home + QStringLiteral("/chip-{port}.eeprom") << QStringLiteral("--serial-at") << QStringLiteral("0x1F0")
              << QStringLiteral("--serial-start") << QStringLiteral("1000") << QStringLiteral("--record") << record << QStringLiteral("--station") << name
              << QStringLiteral("--json") << extra;
    if (rounds > 1)
        arguments << QStringLiteral("--loop");
    arguments << QStringLiteral("program") << m_dir->filePath(QStringLiteral("image.bin"));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(CliProcess::Executable(), arguments);
    // QProcess buffers what is written before the child is running, and closeWriteChannel takes
    // effect only after that data has gone out, so no wait for the start is needed.
    process->write(Rounds(rounds));
    process->closeWriteChannel();
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

bool tst_VeltraCliRecord::pgCtl(const QStringList &arguments)
{
    const QString bin = qEnvironmentVariable("VELTRA_TEST_PG_BIN");
    const QString data = qEnvironmentVariable("VELTRA_TEST_PG_DATA");
    const QString owner = qEnvironmentVariable("VELTRA_TEST_PG_OWNER");
    QStringList command{bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), data};
    command += arguments;
    // PostgreSQL's server tools refuse to run as root, so when an owner is named the command runs
    // as that user through runuser.
    if (!owner.isEmpty())
        command = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), owner, QStringLiteral("--")} + command;
    QProcess process;
    // start takes the list by reference, so it sees the arguments without the program name
    // whichever of the two expressions is evaluated first.
    process.start(command.takeFirst(), command);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

void tst_VeltraCliRecord::stationsShareOneRecord_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("stations");
    QTest::newRow("sqlite, two processes on one file") << "sqlite" << 2;
    QTest::newRow("postgresql, three stations") << "postgresql" << 3;
}

// Stations in loops on one record, some chips failing their read-back: every
// chip in the record once, every passed chip with a number of its own, every
// number used in exactly one passed chip, none left reserved.
void tst_VeltraCliRecord::stationsShareOneRecord()
{
    QFETCH(QString, backend);
    QFETCH(int, stations);
    const auto url = freshRecord(backend);
    if (!url)
        QSKIP("VELTRA_TEST_PG_URL names no PostgreSQL server");
    constexpr int RoundCount = 3;
    QList<QProcess *> processes;
    // Each station gets its weak chip on another port: station0 on simulator:1, station1 on
    // simulator:2. The counts below expect exactly one failed chip per station.
    for (int i = 0; i < stations; ++i)
        processes << startStation(QStringLiteral("station%1").arg(i), text(*url), RoundCount, {},
                                  {{QStringLiteral("VELTRA_TEST_SIM_WEAK_CHIPS"), QStringLiteral("simulator:%1@2").arg(i + 1)}});
    for (QProcess *process : std::as_const(processes)) {
        QVERIFY(Finished(*process));
        // Status 1 is allowed because a chip fails its read-back in each station; 2 is the status
        // of a run refused for its record.
        QVERIFY2(process->exitCode() <= 1, process->readAllStandardError().constData());
    }
    RecordPeek peek(*url);
    // Two stations give 2 x 4 x 3 = 24 chips, 2 failed and 22 passed; three stations give 36, 3
    // and 33.
    const int chips = stations * Ports * RoundCount;
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), chips);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips WHERE result <> 'ok'")).toInt(), stations);
    const int passed = chips - stations;
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(DISTINCT serial) FROM chips WHERE result = 'ok'")).toInt(), passed);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'used'")).toInt(), passed);
    // A number given to a failed chip must have left the reserved state too, though it may not
    // count as used.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'reserved'")).toInt(), 0);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips c JOIN numbers n ON n.number = c.serial "
                                       "WHERE c.result = 'ok' AND n.state <> 'used'")).toInt(), 0);
}

void tst_VeltraCliRecord::refusedBeforeAnyByte_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");
    QTest::newRow("sqlite, newer schema") << "sqlite" << "newer schema" << "newer";
    QTest::newRow("postgresql, newer schema") << "postgresql" << "newer schema" << "newer";
    QTest::newRow("postgresql, wrong password") << "postgresql" << "wrong password" << "cannot be reached";
    QTest::newRow("postgresql, unknown database") << "postgresql" << "unknown database" << "cannot be reached";
    QTest::newRow("postgresql, no server on the port") << "postgresql" << "no server" << "cannot be reached";
}

// A record that cannot be used stops the run before any box gets a byte;
// the message names the server, never the password.
void tst_VeltraCliRecord::refusedBeforeAnyByte()
{
    QFETCH(QString, backend);
    QFETCH(QString, fault);
    QFETCH(QString, told);
    auto url = freshRecord(backend);
    if (!url)
        QSKIP("VELTRA_TEST_PG_URL names no PostgreSQL server");
    // The faults are set up before the station starts. A schema version of 99 goes into a record
    // that is otherwise empty; the other faults change only the URL, so the server and its new
    // database stay intact.
    if (fault == QLatin1String("newer schema")) {
        RecordPeek peek(*url);
        QVERIFY(peek.exec(QStringLiteral("CREATE TABLE veltra_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)")));
        QVERIFY(peek.exec(QStringLiteral("INSERT INTO veltra_meta VALUES ('schema_version', '99')")));
    } else if (fault == QLatin1String("wrong password")) {
        url->password = QStringLiteral("wrong-secret");
    } else if (fault == QLatin1String("unknown database")) {
        url->database = QStringLiteral("no_such_database");
    } else {
        url->port = 1;
    }
    QProcess *process = startStation(QStringLiteral("station"), text(*url), 1);
    QVERIFY(Finished(*process));
    const QByteArray err = process->readAllStandardError();
    const QByteArray out = process->readAllStandardOutput();
    QCOMPARE(process->exitCode(), 2);
    // Both streams are searched together, because with --json the outcome may be told on standard
    // output rather than standard error.
    QVERIFY2(QString::fromUtf8(out + err).contains(told), (out + err).constData());
    QVERIFY2(QString::fromUtf8(out + err).contains(url->display()), (out + err).constData());
    QVERIFY(!(out + err).contains("wrong-secret") && !(out + err).contains(":veltra@"));
    // A missing chip file is the evidence that the simulated box received nothing.
    for (int port = 1; port <= Ports; ++port)
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("station/chip-simulator-%1.eeprom").arg(port))));
}

void tst_VeltraCliRecord::killedStationsNumbersBecomeVoid_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("crashAt");
    QTest::addColumn<bool>("repair");
    QTest::newRow("sqlite, killed after a reservation, started again") << "sqlite" << "3:reserved" << false;
    QTest::newRow("sqlite, killed before a result, repaired") << "sqlite" << "2:programmed" << true;
    QTest::newRow("postgresql, killed after a reservation, repaired") << "postgresql" << "3:reserved" << true;
    QTest::newRow("postgresql, killed before a result, started again") << "postgresql" << "2:programmed" << false;
}

// A station killed mid-round leaves numbers reserved: they become void (with
// the station named) when it starts again or at repair, never go to a chip.
void tst_VeltraCliRecord::killedStationsNumbersBecomeVoid()
{
    QFETCH(QString, backend);
    QFETCH(QString, crashAt);
    QFETCH(bool, repair);
    const auto url = freshRecord(backend);
    if (!url)
        QSKIP("VELTRA_TEST_PG_URL names no PostgreSQL server");
    QProcess *killed = startStation(QStringLiteral("east"), text(*url), 2, {}, {{QStringLiteral("VELTRA_TEST_CRASH_AT"), crashAt}});
    QVERIFY(killed->waitForFinished(120000));
    // 137 is 128 + 9, the status a shell reports for a process ended by SIGKILL, and stands beside
    // a crash seen directly.
    QVERIFY(killed->exitStatus() == QProcess::CrashExit || killed->exitCode() == 137);
    RecordPeek peek(*url);
    // Taken before the repair or the restart, since both turn these numbers void; the final count
    // of void numbers must equal it.
    const int held = peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'reserved'")).toInt();
    QVERIFY(held >= 1);
    if (repair) {
        CliProcess cli;
        const CliProcess::Result result = cli.Run({QStringLiteral("record"), QStringLiteral("repair"), QStringLiteral("--record"), text(*url),
                                                   QStringLiteral("--station"), QStringLiteral("east")});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY2(result.out.contains("void now"), result.out.constData());
    }
    QProcess *again = startStation(QStringLiteral("east"), text(*url), 1);
    QVERIFY(Finished(*again));
    QCOMPARE(again->exitCode(), 0);
    const QByteArray err = again->readAllStandardError();
    // Exactly one of the two voids the numbers. Without a repair the restarted station does it and
    // says so; after a repair nothing is left for it to report.
    QCOMPARE(err.contains("void"), !repair);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'reserved'")).toInt(), 0);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'void' AND note LIKE '%station east%'")).toInt(), held);
    // A void number is in no passed chip, and no number in two.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips c JOIN numbers n ON n.number = c.serial WHERE n.state = 'void' AND c.result = 'ok'")).toInt(), 0);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips WHERE result = 'ok'")).toInt(),
             peek.value(QStringLiteral("SELECT COUNT(DISTINCT serial) FROM chips WHERE result = 'ok'")).toInt());
}

// The server stops (as a crash would) while a chip is held between its
// verify and its result: the chips finish, the held result waits in the
// journal with its number reserved, a round with the server down is refused
// before any byte, and once the server is back a sync writes each chip once.
void tst_VeltraCliRecord::serverStoppedMidRoundLosesNothing()
{
    const auto url = freshRecord(QStringLiteral("postgresql"));
    if (!url)
        QSKIP("VELTRA_TEST_PG_URL names no PostgreSQL server");
    const QString hold = m_dir->filePath(QStringLiteral("hold"));
    QDir().mkpath(hold);
    // The station creates a file named held in the folder when it reaches the hold and goes on
    // once a file named go appears, so the server can be stopped at a known point.
    QProcess *station = startStation(QStringLiteral("north"), text(*url), 1, {},
                                     {{QStringLiteral("VELTRA_TEST_HOLD_AT"), QStringLiteral("2:programmed:") + hold}});
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(hold + QStringLiteral("/held")), 60000);
    // The immediate mode ends the server without a clean shutdown, so the next start has to
    // recover from its write-ahead log.
    QVERIFY(pgCtl({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")}));
    WriteFile(hold + QStringLiteral("/go"), {});
    QVERIFY(Finished(*station));
    const QByteArray err = station->readAllStandardError();
    QVERIFY2(err.contains("journal"), err.constData());

    // Down before a round: nothing is sent.
    QProcess *refused = startStation(QStringLiteral("north"), text(*url), 1);
    QVERIFY(Finished(*refused));
    QCOMPARE(refused->exitCode(), 2);

    // With -w the command returns once the server accepts connections; without it the sync could
    // run too early.
    QVERIFY(pgCtl({QStringLiteral("-l"), QFileInfo(qEnvironmentVariable("VELTRA_TEST_PG_DATA")).absolutePath() + QStringLiteral("/server.log"),
                   QStringLiteral("-w"), QStringLiteral("start")}));
    CliProcess cli;
    const QString home = m_dir->filePath(QStringLiteral("north"));
    // The sync shares the station's data folder, so it finds the results that station kept back.
    cli.SetVariable(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    const QStringList sync{QStringLiteral("record"), QStringLiteral("sync"), QStringLiteral("--record"), text(*url)};
    const CliProcess::Result synced = cli.Run(sync);
    QCOMPARE(synced.exitCode, 0);
    QVERIFY2(!synced.out.startsWith("0 "), synced.out.constData());
    // A second sync reports 0, so the first one removed from the journal what it had written.
    QVERIFY(cli.Run(sync).out.startsWith("0 "));
    RecordPeek peek(*url);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM chips")).toInt(), Ports);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(DISTINCT serial) FROM chips")).toInt(), Ports);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM numbers WHERE state = 'used'")).toInt(), Ports);
}

QTEST_GUILESS_MAIN(tst_VeltraCliRecord)
#include "tst_veltracli_record.moc"
