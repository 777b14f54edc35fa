// veltra-cli's production runs end to end on numbered simulated programmers
// (on the virtual clock): serial numbers, the state file, the chip log,
// rounds, a run cut off at a chosen point and started again, job files.
#include "tests/cli/cliprocess.h"
#include "production/imagesums.h"
#include "production/serialnumber.h"
#include "tests/support/platformfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>
#include <csignal>
#ifdef Q_OS_UNIX
#include <QDirIterator>
#include <sys/syscall.h>
#endif

class tst_VeltraCliProduction : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void hundredChipsFiveFailVerify();
    void cutOffAndStartedAgain_data();
    void cutOffAndStartedAgain();
    void numberThatDoesNotFitSendsNothing();
    void jobFileWithCommandLineOverride();
    void jobFileUnknownKey();
    void readOnSeveralPortsNamesFilesByPort();
    void ctrlCBetweenRoundsEndsWithTheTable();
    void secondRunOnTheStateFileIsRefused();
    void ctrlCDuringProgramGivesTheNumberUp();
    void answersAtThePrompt_data();
    void answersAtThePrompt();
    void backupsOfSeveralPortsKeepApart();
    void standardInputGoesToEveryPort();
    void jobFileIsNeverWritten_data();
    void jobFileIsNeverWritten();
    void namesOfLaterRoundsAreChecked();
    void existingFileNeedsOverwrite();
    void logThatCannotBeWrittenStopsTheRun();

private:
    QStringList ProductionArguments(int ports) const;
    QList<QJsonObject> LogLines() const;

    std::unique_ptr<CliProcess> m_cli;
};

namespace {

constexpr quint64 Start = 1000;
constexpr qint64 ChipSize = 512;

SerialLayout Layout()
{
    SerialLayout layout;
    layout.offset = 0x1F0;
    layout.width = 4;
    layout.encoding = SerialEncoding::BcdBigEndian;
    return layout;
}

QByteArray Rounds(int count)
{
    return QByteArray(count - 1, '\n') + "q\n";
}

QString Field(const QJsonObject &line, const char *key)
{
    return line.value(QLatin1String(key)).toString();
}

} // namespace

void tst_VeltraCliProduction::init()
{
    m_cli = std::make_unique<CliProcess>();
    QVERIFY(m_cli->isValid());
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(ChipSize, 3));
}

QStringList tst_VeltraCliProduction::ProductionArguments(int ports) const
{
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("--sim-instant"), QStringLiteral("-c"), QStringLiteral("TMS370C756A")};
    for (int port = 1; port <= ports; ++port)
        arguments << QStringLiteral("-p") << QStringLiteral("simulator:%1").arg(port);
    return arguments + QStringList{QStringLiteral("--sim-chip"), m_cli->FilePath(QStringLiteral("chip-{port}.eeprom")),
                                   QStringLiteral("--serial-at"), QStringLiteral("0x1F0"),
                                   QStringLiteral("--serial-encoding"), QStringLiteral("bcd-be"),
                                   QStringLiteral("--serial-state"), m_cli->FilePath(QStringLiteral("serial.json")),
                                   QStringLiteral("--serial-start"), QString::number(Start),
                                   QStringLiteral("--log"), m_cli->FilePath(QStringLiteral("log.jsonl")),
                                   QStringLiteral("--loop"), QStringLiteral("program"), m_cli->FilePath(QStringLiteral("image.bin"))};
}

QList<QJsonObject> tst_VeltraCliProduction::LogLines() const
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : ReadFile(m_cli->FilePath(QStringLiteral("log.jsonl"))).split('\n')) {
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

// 25 rounds on four simulators; five chips keep a worn cell, fail their
// read-back and hand their numbers on: 95 chips hold 95 consecutive numbers.
void tst_VeltraCliProduction::hundredChipsFiveFailVerify()
{
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_SIM_WEAK_CHIPS"),
                       QStringLiteral("simulator:1@3,simulator:2@7,simulator:3@10,simulator:4@15,simulator:1@20"));
    const CliProcess::Result result = m_cli->Run(ProductionArguments(4), {Rounds(25), {}, false}, 120000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 1);

    const QList<QJsonObject> lines = LogLines();
    QCOMPARE(lines.size(), 100);
    QList<quint64> used;
    QSet<quint64> failed;
    QHash<QString, quint64> lastOfPort;
    for (const QJsonObject &line : lines) {
        const quint64 serial = Field(line, "serial").toULongLong();
        QCOMPARE(Field(line, "operation"), QStringLiteral("program"));
        if (Field(line, "result") == QLatin1String("ok")) {
            used.append(serial);
            lastOfPort[Field(line, "port")] = serial;
            // What the log says was written is the image with that number.
            const QByteArray written = *Layout().stamp(Pattern(ChipSize, 3), ChipSize, serial);
            QCOMPARE(Field(line, "crc32"), ImageSums::crc32Text(written));
            QCOMPARE(Field(line, "sum16"), ImageSums::sum16Text(written));
        } else {
            QCOMPARE(Field(line, "result"), QStringLiteral("refused"));
            failed.insert(serial);
        }
    }
    QCOMPARE(failed.size(), 5);
    std::sort(used.begin(), used.end());
    QList<quint64> consecutive;
    for (quint64 serial = Start; serial < Start + 95; ++serial)
        consecutive.append(serial);
    QCOMPARE(used, consecutive);
    // A failed chip's number went to a later chip.
    for (const quint64 serial : failed)
        QVERIFY(used.contains(serial));

    const QJsonObject state = QJsonDocument::fromJson(ReadFile(m_cli->FilePath(QStringLiteral("serial.json")))).object();
    QCOMPARE(Field(state, "next"), QString::number(Start + 95));
    QCOMPARE(state.value(QStringLiteral("in_use")).toArray().size(), 0);
    QCOMPARE(state.value(QStringLiteral("returned")).toArray().size(), 0);
    // Each chip in its socket now holds its port's last number.
    for (int port = 1; port <= 4; ++port) {
        const QString name = QStringLiteral("simulator:%1").arg(port);
        const QByteArray chip = ReadFile(m_cli->FilePath(QStringLiteral("chip-simulator-%1.eeprom").arg(port))).left(ChipSize);
        QCOMPARE(Layout().decode(chip.mid(0x1F0, 4)), std::optional<quint64>(lastOfPort.value(name)));
    }
}

// A power cut at a chosen (seeded) chip and moment: once its number is noted
// in use, or once the chip is programmed and verified but before its number
// is used up. Started again, the run gives no number twice and leaves none
// out without a log line.
void tst_VeltraCliProduction::cutOffAndStartedAgain_data()
{
    QTest::addColumn<int>("reservation");
    QTest::addColumn<QString>("phase");
    QRandomGenerator random(20261216);
    for (int i = 0; i < 4; ++i) {
        const int reservation = int(random.bounded(1, 17));
        const QString phase = random.bounded(2) == 0 ? QStringLiteral("reserved") : QStringLiteral("programmed");
        QTest::addRow("%d:%s", reservation, qPrintable(phase)) << reservation << phase;
    }
}

void tst_VeltraCliProduction::cutOffAndStartedAgain()
{
    QFETCH(int, reservation);
    QFETCH(QString, phase);
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_CRASH_AT"), QStringLiteral("%1:%2").arg(reservation).arg(phase));
    const CliProcess::Result cut = m_cli->Run(ProductionArguments(4), {Rounds(5), {}, false}, 60000);
    QVERIFY(cut.finished);
    // Killed, not ended; Windows has no KILL to send oneself, and the cut
    // ends the process at once with status 137 there.
    QCOMPARE(cut.exitCode, PlatformFiles::IsPosix() ? -1 : 137);
    const qsizetype before = LogLines().size();
    QVERIFY(before < 20);

    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_CRASH_AT"), QString());
    const CliProcess::Result again = m_cli->Run(ProductionArguments(4), {Rounds(3), {}, false}, 60000);
    QVERIFY(again.finished);
    QCOMPARE(again.exitCode, 0);

    QSet<quint64> used;
    QSet<quint64> skipped;
    for (const QJsonObject &line : LogLines()) {
        const quint64 serial = Field(line, "serial").toULongLong();
        if (Field(line, "result") == QLatin1String("skipped")) {
            skipped.insert(serial);
            continue;
        }
        QCOMPARE(Field(line, "result"), QStringLiteral("ok"));
        QVERIFY2(!used.contains(serial), qPrintable(QStringLiteral("%1 given twice").arg(serial)));
        used.insert(serial);
    }
    // No failures: the N-th number taken out was Start + N - 1, and it was under way.
    const quint64 cutNumber = Start + quint64(reservation) - 1;
    QVERIFY(skipped.contains(cutNumber));
    // A number may be logged as used and then as skipped (cut off between
    // its line and the state file), but never in two chips.
    QVERIFY(again.err.contains(QByteArray("serial number ") + QByteArray::number(cutNumber) + " skipped"));
    // Every number up to the last one given out is in a chip or in a log line.
    const quint64 last = *std::max_element(used.begin(), used.end());
    for (quint64 serial = Start; serial <= last; ++serial)
        QVERIFY2(used.contains(serial) || skipped.contains(serial), qPrintable(QString::number(serial)));
    QCOMPARE(used.size(), qsizetype(before) + 12);
}

void tst_VeltraCliProduction::numberThatDoesNotFitSendsNothing()
{
    QStringList arguments = ProductionArguments(2);
    arguments.removeOne(QStringLiteral("--loop"));
    arguments << QStringLiteral("--serial-width") << QStringLiteral("2");
    arguments[arguments.indexOf(QString::number(Start))] = QStringLiteral("9999");
    const CliProcess::Result result = m_cli->Run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.contains("serial number 10000 does not fit 2 bytes of bcd-be (largest 9999)"));
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("chip-simulator-1.eeprom"))));
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("chip-simulator-2.eeprom"))));
    // No state file stays behind, so a corrected start number counts.
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("serial.json"))));
    arguments[arguments.indexOf(QStringLiteral("9999"))] = QStringLiteral("9998");
    const CliProcess::Result corrected = m_cli->Run(arguments);
    QCOMPARE(corrected.exitCode, 0);
    // The two ports take their numbers in whichever order their threads come.
    const QSet<QByteArray> stamped{ReadFile(m_cli->FilePath(QStringLiteral("chip-simulator-1.eeprom"))).mid(0x1F0, 2),
                                   ReadFile(m_cli->FilePath(QStringLiteral("chip-simulator-2.eeprom"))).mid(0x1F0, 2)};
    QCOMPARE(stamped, (QSet<QByteArray>{QByteArray("\x99\x98"), QByteArray("\x99\x99")}));

    arguments = ProductionArguments(1);
    arguments[arguments.indexOf(QStringLiteral("0x1F0"))] = QStringLiteral("510");
    const CliProcess::Result outside = m_cli->Run(arguments);
    QCOMPARE(outside.exitCode, 2);
    QVERIFY(outside.err.contains("does not fit the chip's 512 bytes"));
}

// The job names its files beside itself; -p on the command line takes the
// place of the job's ports.
void tst_VeltraCliProduction::jobFileWithCommandLineOverride()
{
    const QString job = WriteFile(m_cli->FilePath(QStringLiteral("job.json")), R"({
        "operation": "program", "chip": "TMS370C742A", "ports": ["simulator:1", "simulator:2"],
        "image": "image.bin", "sim_chip": "job-{port}.eeprom", "sim_instant": true, "yes": true,
        "log": "job.csv", "serial": {"at": 16, "width": 3, "encoding": "ascii-dec", "state": "job-serial.json", "start": 7}})");
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-q"), QStringLiteral("run"), job, QStringLiteral("-p"),
                                                  QStringLiteral("simulator:3"), QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject outcome = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(outcome.value(QStringLiteral("port")).toString(), QStringLiteral("simulator:3"));
    QCOMPARE(outcome.value(QStringLiteral("serial")).toString(), QStringLiteral("7"));
    QCOMPARE(outcome.value(QStringLiteral("verify")).toString(), QStringLiteral("read-back"));
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("job-simulator-1.eeprom"))));
    QCOMPARE(ReadFile(m_cli->FilePath(QStringLiteral("job-simulator-3.eeprom"))).mid(16, 3), QByteArray("007"));
    const QList<QByteArray> csv = ReadFile(m_cli->FilePath(QStringLiteral("job.csv"))).split('\n');
    QCOMPARE(csv.size(), 3);
    QVERIFY(csv.at(1).contains(",simulator:3,TMS370C742A,program,7,"));
}

void tst_VeltraCliProduction::jobFileUnknownKey()
{
    const QString job = WriteFile(m_cli->FilePath(QStringLiteral("job.json")), R"({"operation": "erase", "chip": "x", "port": "Comm1"})");
    const CliProcess::Result result = m_cli->Run({QStringLiteral("run"), job});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.contains("unknown key \"port\""));
}

void tst_VeltraCliProduction::readOnSeveralPortsNamesFilesByPort()
{
    for (int port = 1; port <= 3; ++port) {
        QByteArray storage = Pattern(ChipSize, port) + QByteArray(1, '\xFF') + QByteArray(ChipSize, '\xFF');
        WriteFile(m_cli->FilePath(QStringLiteral("chip-simulator-%1.eeprom").arg(port)), storage);
    }
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-q"), QStringLiteral("--sim-instant"), QStringLiteral("-c"),
                                                  QStringLiteral("TMS370C756A"), QStringLiteral("--ports"),
                                                  QStringLiteral("simulator:1,simulator:2,simulator:3"), QStringLiteral("--sim-chip"),
                                                  m_cli->FilePath(QStringLiteral("chip-{port}.eeprom")), QStringLiteral("--json"),
                                                  QStringLiteral("read"), m_cli->FilePath(QStringLiteral("out-{port}.bin"))});
    QCOMPARE(result.exitCode, 0);
    const QJsonArray ports = QJsonDocument::fromJson(result.out).object().value(QStringLiteral("ports")).toArray();
    QCOMPARE(ports.size(), 3);
    for (int port = 1; port <= 3; ++port) {
        QCOMPARE(ReadFile(m_cli->FilePath(QStringLiteral("out-simulator-%1.bin").arg(port))), Pattern(ChipSize, port));
        const QJsonObject entry = ports.at(port - 1).toObject();
        QCOMPARE(entry.value(QStringLiteral("port")).toString(), QStringLiteral("simulator:%1").arg(port));
        QCOMPARE(entry.value(QStringLiteral("crc32")).toString(), ImageSums::crc32Text(Pattern(ChipSize, port)));
    }
}

// Waits at the prompt after round 1 (seen on standard error), then Ctrl-C:
// the run ends at once, with status 0 and the table of the round that ran.
void tst_VeltraCliProduction::ctrlCBetweenRoundsEndsWithTheTable()
{
#ifdef Q_OS_UNIX
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_cli->FilePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_cli->FilePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("HOME"), m_cli->Folder());
    process.setProcessEnvironment(environment);
    QStringList arguments = ProductionArguments(2);
    arguments.removeOne(QStringLiteral("-q"));
    process.start(CliProcess::Executable(), arguments);
    QVERIFY(process.waitForStarted());
    QByteArray err;
    while (!err.contains("Round 1 done. Put the next chips in and press Enter; q and Enter to stop")) {
        QVERIFY2(process.waitForReadyRead(60000), err.constData());
        process.setReadChannel(QProcess::StandardError);
        err += process.readAllStandardError();
    }
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QStringList out = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(out.size(), 5); // two round lines, the header, two ports
    QVERIFY(out.at(2).startsWith(QLatin1String("ROUND  PORT")));
    QVERIFY(out.at(3).startsWith(QLatin1String("1      simulator:1")));
    QVERIFY(out.at(4).startsWith(QLatin1String("1      simulator:2")));
    QCOMPARE(LogLines().size(), 2);
#else
    QSKIP("sends SIGINT");
#endif
}

namespace {

#ifdef Q_OS_UNIX
// Some thread of the process waits inside a write to its standard error.
bool AnyThreadWritingError(qint64 pid)
{
    QDirIterator tasks(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        const QList<QByteArray> call = ReadFile(tasks.next() + QStringLiteral("/syscall")).split(' ');
        if (call.size() > 1 && call.at(0).toLong() == SYS_write && call.at(1) == "0x2")
            return true;
    }
    return false;
}
#endif

} // namespace

// A second run on the state file while the first waits between its rounds is
// refused, naming the first; the first goes on, and no number is in two chips.
void tst_VeltraCliProduction::secondRunOnTheStateFileIsRefused()
{
#ifdef Q_OS_UNIX
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_cli->FilePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_cli->FilePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("HOME"), m_cli->Folder());
    first.setProcessEnvironment(environment);
    QStringList arguments = ProductionArguments(2);
    arguments.removeOne(QStringLiteral("-q"));
    first.start(CliProcess::Executable(), arguments);
    QVERIFY(first.waitForStarted());
    first.setReadChannel(QProcess::StandardError);
    QByteArray err;
    while (!err.contains("Round 1 done.")) {
        QVERIFY2(first.waitForReadyRead(60000), err.constData());
        err += first.readAllStandardError();
    }
    QStringList second = ProductionArguments(2);
    second.replaceInStrings(QStringLiteral("simulator:1"), QStringLiteral("simulator:3"));
    second.replaceInStrings(QStringLiteral("simulator:2"), QStringLiteral("simulator:4"));
    second[second.indexOf(m_cli->FilePath(QStringLiteral("log.jsonl")))] = m_cli->FilePath(QStringLiteral("second.jsonl"));
    const CliProcess::Result refused = m_cli->Run(second, {Rounds(2), {}, false});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains(QStringLiteral("is in use by another run: process %1").arg(first.processId()).toUtf8()), refused.err.constData());
    first.write("\nq\n");
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QList<QByteArray> lines = ReadFile(m_cli->FilePath(QStringLiteral("log.jsonl"))).split('\n')
                              + ReadFile(m_cli->FilePath(QStringLiteral("second.jsonl"))).split('\n');
    QSet<QString> used;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        const QString serial = Field(QJsonDocument::fromJson(line).object(), "serial");
        QVERIFY2(!used.contains(serial), qPrintable(serial + QStringLiteral(" in two chips")));
        used.insert(serial);
    }
    QCOMPARE(used.size(), 4);
    // The lock went with the run.
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("serial.json.lock"))));
#else
    QSKIP("reads the prompt of a running process");
#endif
}

// Ctrl-C while the box takes the data: the PROGRAM ends, the verify is not
// run. The chip may hold its number, so the number is never handed out again:
// logged as given up, with the port, and neither in use nor returned.
void tst_VeltraCliProduction::ctrlCDuringProgramGivesTheNumberUp()
{
#ifdef Q_OS_UNIX
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), QStringLiteral("0.05"));
    QStringList arguments = ProductionArguments(1);
    arguments.removeOne(QStringLiteral("-q"));
    arguments.removeOne(QStringLiteral("--sim-instant"));
    arguments.removeOne(QStringLiteral("--loop"));
    const CliProcess::Result result = m_cli->RunSignalled(arguments, AnyThreadWritingError, {SIGINT}, 120000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 4);
    const QList<QJsonObject> lines = LogLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(Field(lines.at(0), "result"), QStringLiteral("interrupted"));
    QCOMPARE(Field(lines.at(1), "result"), QStringLiteral("skipped"));
    QCOMPARE(Field(lines.at(1), "port"), QStringLiteral("simulator:1"));
    QCOMPARE(Field(lines.at(1), "serial"), QString::number(Start));
    const QJsonObject state = QJsonDocument::fromJson(ReadFile(m_cli->FilePath(QStringLiteral("serial.json")))).object();
    QCOMPARE(Field(state, "next"), QString::number(Start + 1));
    QCOMPARE(state.value(QStringLiteral("in_use")).toArray(), QJsonArray());
    QCOMPARE(state.value(QStringLiteral("returned")).toArray(), QJsonArray());
#else
    QSKIP("sends SIGINT");
#endif
}

// Between rounds only an empty line starts the next one; q, quit and exit
// end the run, anything else is asked again.
void tst_VeltraCliProduction::answersAtThePrompt_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("rounds");
    QTest::newRow("n") << QByteArray("n\n") << 1;
    QTest::newRow("quit") << QByteArray("quit\n\n") << 1;
    QTest::newRow("EXIT") << QByteArray("EXIT\n\n") << 1;
    QTest::newRow("yes, asked again") << QByteArray("yes\n\nq\n") << 2;
    QTest::newRow("blanks") << QByteArray("  \nq\n") << 2;
}

void tst_VeltraCliProduction::answersAtThePrompt()
{
    QFETCH(QByteArray, input);
    QFETCH(int, rounds);
    const CliProcess::Result result = m_cli->Run(ProductionArguments(1), {input, {}, false});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(LogLines().size(), rounds);
}

// Two ports backed up in the same second: a backup each, named by its port,
// each holding its own chip.
void tst_VeltraCliProduction::backupsOfSeveralPortsKeepApart()
{
    for (int port = 1; port <= 2; ++port)
        WriteFile(m_cli->FilePath(QStringLiteral("chip-simulator-%1.eeprom").arg(port)), Pattern(ChipSize, 10 + port));
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-q"), QStringLiteral("--sim-instant"), QStringLiteral("-c"), QStringLiteral("TMS370C756A"),
                                                  QStringLiteral("--ports"), QStringLiteral("simulator:1,simulator:2"), QStringLiteral("--sim-chip"),
                                                  m_cli->FilePath(QStringLiteral("chip-{port}.eeprom")), QStringLiteral("--backup"),
                                                  m_cli->FilePath(QStringLiteral("backups")), QStringLiteral("erase")});
    QCOMPARE(result.exitCode, 0);
    const QDir backups(m_cli->FilePath(QStringLiteral("backups")));
    for (int port = 1; port <= 2; ++port) {
        const QStringList names = backups.entryList({QStringLiteral("TMS370C756A-*-on-simulator_%1.bin").arg(port)}, QDir::Files);
        QCOMPARE(names.size(), 1);
        QCOMPARE(ReadFile(backups.filePath(names.first())), Pattern(ChipSize, 10 + port));
    }
}

void tst_VeltraCliProduction::standardInputGoesToEveryPort()
{
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-q"), QStringLiteral("--sim-instant"), QStringLiteral("-c"), QStringLiteral("TMS370C756A"),
                                                  QStringLiteral("--ports"), QStringLiteral("simulator:1,simulator:2,simulator:3"), QStringLiteral("--sim-chip"),
                                                  m_cli->FilePath(QStringLiteral("chip-{port}.eeprom")), QStringLiteral("program"), QStringLiteral("-")},
                                                 {Pattern(ChipSize, 7), {}, false});
    QCOMPARE(result.exitCode, 0);
    for (int port = 1; port <= 3; ++port)
        QCOMPARE(ReadFile(m_cli->FilePath(QStringLiteral("chip-simulator-%1.eeprom").arg(port))).left(ChipSize), Pattern(ChipSize, 7));
}

// The job must be there to run again: no file the run writes may be it.
void tst_VeltraCliProduction::jobFileIsNeverWritten_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("role");
    const QString base = QStringLiteral(R"("chip": "TMS370C756A", "ports": "simulator:1", "sim_instant": true, )");
    QTest::newRow("log") << base + R"("operation": "program", "image": "image.bin", "sim_chip": "c.eeprom", "log": "job.json")" << "--log";
    QTest::newRow("wire log") << base + R"("operation": "program", "image": "image.bin", "sim_chip": "c.eeprom", "wire_log": "job.json")" << "--wire-log";
    QTest::newRow("simulated chip") << base + R"("operation": "program", "image": "image.bin", "sim_chip": "job.json")" << "--sim-chip";
    QTest::newRow("read image") << base + R"("operation": "read", "image": "job.json", "sim_chip": "c.eeprom")" << "FILE";
    QTest::newRow("read image, with a log") << base + R"("operation": "read", "image": "job.json", "sim_chip": "c.eeprom", "log": "l.jsonl")" << "FILE";
}

void tst_VeltraCliProduction::jobFileIsNeverWritten()
{
    QFETCH(QString, job);
    QFETCH(QString, role);
    // Of a size a simulated chip's own file may have, so that only the clash can refuse it.
    const QByteArray text = QStringLiteral("{%1}").arg(job).toUtf8().leftJustified(600, ' ');
    const QString path = WriteFile(m_cli->FilePath(QStringLiteral("job.json")), text);
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-q"), QStringLiteral("run"), path});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("the job file") && result.err.contains(role.toUtf8()), result.err.constData());
    QCOMPARE(ReadFile(path), text);
}

// The names of round 2 are checked before round 2: a read file that would
// be the log ends the run with the log as it was.
void tst_VeltraCliProduction::namesOfLaterRoundsAreChecked()
{
    WriteFile(m_cli->FilePath(QStringLiteral("chip-simulator-1.eeprom")), Pattern(ChipSize, 4));
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-q"), QStringLiteral("--sim-instant"), QStringLiteral("-c"), QStringLiteral("TMS370C756A"),
                                                  QStringLiteral("-p"), QStringLiteral("simulator:1"), QStringLiteral("--sim-chip"),
                                                  m_cli->FilePath(QStringLiteral("chip-{port}.eeprom")), QStringLiteral("--log"),
                                                  m_cli->FilePath(QStringLiteral("r2.bin")), QStringLiteral("--loop"), QStringLiteral("read"),
                                                  m_cli->FilePath(QStringLiteral("r{round}.bin"))},
                                                 {Rounds(3), {}, false});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("is written twice by the command"), result.err.constData());
    QCOMPARE(ReadFile(m_cli->FilePath(QStringLiteral("r1.bin"))), Pattern(ChipSize, 4));
    // The log holds round 1's line and round 2's refusal, nothing else.
    const QList<QByteArray> lines = ReadFile(m_cli->FilePath(QStringLiteral("r2.bin"))).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(Field(QJsonDocument::fromJson(lines.at(0)).object(), "result"), QStringLiteral("ok"));
    QCOMPARE(Field(QJsonDocument::fromJson(lines.at(1)).object(), "result"), QStringLiteral("usage"));
}

// A production run replaces no file unless told: a second session's
// dump-1.bin keeps the first's.
void tst_VeltraCliProduction::existingFileNeedsOverwrite()
{
    WriteFile(m_cli->FilePath(QStringLiteral("chip-simulator-1.eeprom")), Pattern(ChipSize, 4));
    const QString earlier = WriteFile(m_cli->FilePath(QStringLiteral("dump-1.bin")), "earlier session");
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("--sim-instant"), QStringLiteral("-c"), QStringLiteral("TMS370C756A"),
                          QStringLiteral("-p"), QStringLiteral("simulator:1"), QStringLiteral("--sim-chip"),
                          m_cli->FilePath(QStringLiteral("chip-{port}.eeprom")), QStringLiteral("--loop"), QStringLiteral("read"),
                          m_cli->FilePath(QStringLiteral("dump-{round}.bin"))};
    const CliProcess::Result refused = m_cli->Run(arguments, {Rounds(1), {}, false});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains("a production run replaces no file without --overwrite"), refused.err.constData());
    QCOMPARE(ReadFile(earlier), QByteArray("earlier session"));
    const CliProcess::Result replaced = m_cli->Run(arguments << QStringLiteral("--overwrite"), {Rounds(1), {}, false});
    QCOMPARE(replaced.exitCode, 0);
    QCOMPARE(ReadFile(earlier), Pattern(ChipSize, 4));
}

// A log line the disk does not take: the chips in hand are told with their
// numbers, and no further round gives out a number.
void tst_VeltraCliProduction::logThatCannotBeWrittenStopsTheRun()
{
    VELTRA_POSIX_ONLY("/dev/full, a device that is always full");
    QStringList arguments = ProductionArguments(2);
    arguments[arguments.indexOf(m_cli->FilePath(QStringLiteral("log.jsonl")))] = QStringLiteral("/dev/full");
    arguments.prepend(QStringLiteral("--json"));
    const CliProcess::Result result = m_cli->Run(arguments, {Rounds(3), {}, false}, 60000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 2);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("rounds")).toInt(), 1);
    const QJsonArray ports = json.value(QStringLiteral("ports")).toArray();
    QCOMPARE(ports.size(), 2);
    QSet<QString> serials;
    for (const QJsonValue &port : ports) {
        const QJsonObject outcome = port.toObject();
        QCOMPARE(Field(outcome, "result"), QStringLiteral("not-logged"));
        serials.insert(Field(outcome, "serial"));
        QVERIFY2(result.err.contains(QByteArray("holds serial number ") + Field(outcome, "serial").toUtf8()), result.err.constData());
    }
    QCOMPARE(serials, (QSet<QString>{QString::number(Start), QString::number(Start + 1)}));
    QVERIFY2(result.err.contains("No space left on device"), result.err.constData());
    // The two chips hold their numbers: used up, and none given out after them.
    const QJsonObject state = QJsonDocument::fromJson(ReadFile(m_cli->FilePath(QStringLiteral("serial.json")))).object();
    QCOMPARE(Field(state, "next"), QString::number(Start + 2));
    QCOMPARE(state.value(QStringLiteral("in_use")).toArray().size(), 0);
}

QTEST_GUILESS_MAIN(tst_VeltraCliProduction)
#include "tst_veltracli_production.moc"
