// veltra-cli end to end against its simulated programmer: each command, each
// exit status and its line, --json and --wire-log. The protocol's waits run
// on the virtual clock (--sim-instant) except in the few real-clock cases.
#include "safety/fileidentity.h"
#include "tests/cli/cliprocess.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/platformfiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Runs the program as a child process once or more per test and judges it from outside: exit
// status, both output streams and the files it leaves. The chip file is the state that links the
// commands of one test, so a program, a read and a verify see the same chip though each is a
// process of its own. Many tests also use that file as a witness: if it is missing or unchanged,
// nothing was sent to the box.
class tst_VeltraCliSimulator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void versionAndHelp();
    void usageErrors_data();
    void usageErrors();
    void chipsListsTheEight();
    void chipsJson();
    void portsListsTheEntries();
    void programReadVerifyRoundTrip();
    void verifyAgainstListsEveryDifference();
    void verifyAgainstDiagnosesAnErasedChip();
    void boxVerifyNamesTheFirstDifference();
    void jsonOutcome();
    void wireLogOfARead();
    void wireLogOfAProgramAndItsVerify();
    void wireLogOfClearWpoAndErase_data();
    void wireLogOfClearWpoAndErase();
    void sizeMismatchNeedsYes();
    void backupBeforeErase();
    void readKeepsAnEarlierFileWhenItCannotWrite();
    void missingPortIsASerialFailure();
    void noBoxWithDsrOff_data();
    void noBoxWithDsrOff();
    void intelHexRoundTrip();
    void badTextImageIsAFileProblem();
    void realClockClearWpo();
    void filesThatClash_data();
    void filesThatClash();
    void specialFilesAreNeverReplaced_data();
    void specialFilesAreNeverReplaced();
    void standardStreams();
    void closedStandardDescriptors();
    void privateFiles();
    void backupFolder_data();
    void backupFolder();
    void wireLogWriteFailureIsAWarning_data();
    void wireLogWriteFailureIsAWarning();
    void fullDiskSendsNothing_data();
    void fullDiskSendsNothing();
    void endlessInputIsReadAsFarAsItIsUsed_data();
    void endlessInputIsReadAsFarAsItIsUsed();
    void fullStandardOutputIsAFailure_data();
    void fullStandardOutputIsAFailure();
    void usageErrorsInJson_data();
    void usageErrorsInJson();
    void formatInAnyCase();
    void messagesNameWhatIsWrong_data();
    void messagesNameWhatIsWrong();
    void rawSimulatedChip_data();
    void rawSimulatedChip();
    void instantSimulatorTellsRealSeconds();

private:
    // Runs one command on the instant simulator with the test's chip file. Tests that need other
    // streams, another port or the wall clock call Run on m_cli directly.
    CliProcess::Result Sim(QStringList arguments);
    // The file need not exist: the simulator makes it when a command reaches the box, and several
    // tests rely on its absence after a refusal.
    QString SimChip() const { return m_cli->FilePath(QStringLiteral("chip.eeprom")); }

    // Made anew by init, so that neither settings, environment variables nor a programmed chip
    // pass from one data row to the next.
    std::unique_ptr<CliProcess> m_cli;
};

namespace {

// Reads a log of one JSON object per line, in the order of the lines. The newline at the end of
// the file leaves an empty last piece, which is skipped. A line that is not valid JSON becomes an
// empty object, and since it has no direction, Bytes and Times leave it out.
QList<QJsonObject> WireLog(const QString &path)
{
    QList<QJsonObject> records;
    for (const QByteArray &line : ReadFile(path).split('\n')) {
        if (!line.isEmpty())
            records.append(QJsonDocument::fromJson(line).object());
    }
    return records;
}

// Collects the bytes of one direction, tx for those sent to the box and rx for those received. The
// log holds each byte as a number from 0 to 255, and the cast to char keeps its bit pattern.
QByteArray Bytes(const QList<QJsonObject> &records, const char *direction)
{
    QByteArray bytes;
    for (const QJsonObject &record : records) {
        if (record.value(QStringLiteral("dir")).toString() == QLatin1String(direction))
            bytes.append(char(record.value(QStringLiteral("byte")).toInt()));
    }
    return bytes;
}

// Uses the same filter and order as Bytes, so entry i here is the time of byte i there. The times
// are in milliseconds on the log's own scale, where the first byte sent is at 0.
QList<double> Times(const QList<QJsonObject> &records, const char *direction)
{
    QList<double> times;
    for (const QJsonObject &record : records) {
        if (record.value(QStringLiteral("dir")).toString() == QLatin1String(direction))
            times.append(record.value(QStringLiteral("t")).toDouble());
    }
    return times;
}

} // namespace

void tst_VeltraCliSimulator::init()
{
    m_cli = std::make_unique<CliProcess>();
    // A QVERIFY that fails in init makes Qt Test skip the test function for that row, so no test
    // runs without its folder.
    QVERIFY(m_cli->isValid());
}

CliProcess::Result tst_VeltraCliSimulator::Sim(QStringList arguments)
{
    // The options are added after the command and its file names, which works because the program
    // accepts options in any position. The list is taken by value, so the caller's own list stays
    // as it was.
    arguments << QStringLiteral("-p") << QStringLiteral("simulator") << QStringLiteral("--sim-instant")
              << QStringLiteral("--sim-chip") << SimChip() << QStringLiteral("-q");
    return m_cli->Run(arguments);
}

void tst_VeltraCliSimulator::versionAndHelp()
{
    const CliProcess::Result version = m_cli->Run({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith("veltra-cli "));
    QVERIFY(version.err.isEmpty());
    const CliProcess::Result help = m_cli->Run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("Exit status:"));
    // Help for a command needs neither a port nor a chip, although its usage line shows both.
    const CliProcess::Result readHelp = m_cli->Run({QStringLiteral("read"), QStringLiteral("--help")});
    QCOMPARE(readHelp.exitCode, 0);
    QVERIFY(readHelp.out.startsWith("Usage: veltra-cli -p PORT -c CHIP read"));
}

void tst_VeltraCliSimulator::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    // The system's own words for a file that is not there.
    QFile missing(QStringLiteral("veltra-no-such-file"));
    // The open is meant to fail: it is done only to learn how this system words the error. The
    // rows below are written with the English text, and the lambda swaps in the system's own.
    missing.open(QIODevice::ReadOnly);
    const QString notThere = missing.errorString();
    // Splitting at single spaces keeps empty parts, so an argument cannot contain a space, and a
    // space at the end of the text yields one empty argument.
    const auto row = [&notThere](const char *name, const char *arguments, const char *line) {
        QTest::newRow(name) << QString::fromLatin1(arguments).split(QLatin1Char(' '))
                            << QString::fromLatin1(line).replace(QLatin1String("No such file or directory"), notThere);
    };
    row("bad option", "chips --bogus", "veltra-cli: unknown option '--bogus' (see 'veltra-cli --help')");
    row("no command", "-q", "veltra-cli: no command given (see 'veltra-cli --help')");
    row("missing file", "-p simulator -c TMS370C756A read", "veltra-cli: read: missing FILE (see 'veltra-cli --help')");
    row("unknown chip", "-p simulator -c TMS999 read x.bin", "veltra-cli: TMS999: unknown chip ('veltra-cli chips' lists them)");
    // The chip may be given without its last letter or in lower case; the message shows the full
    // name, TMS374C003 becoming TMS374C003A.
    row("TMS374 verify", "-p simulator -c TMS374C003 verify", "veltra-cli: TMS374C003A: Command not support TMS374C003; TMS374C013");
    row("TMS374 erase", "-p simulator -c tms374c013a erase", "veltra-cli: TMS374C013A: Command not support TMS374C003; TMS374C013");
    row("TMS374 clear-wpo", "-p simulator -c TMS374C013 clear-wpo", "veltra-cli: TMS374C013A: Command not support TMS374C003; TMS374C013");
    row("unreadable program file", "-p simulator -c TMS370C756A program none.bin", "veltra-cli: none.bin: No such file or directory");
    row("program a folder", "-p simulator -c TMS370C756A program .", "veltra-cli: .: is a folder");
    row("read into a missing folder", "-p simulator -c TMS370C756A read no/such/x.bin", "veltra-cli: no/such/x.bin: no such folder");
    row("verify against a missing file", "-p simulator -c TMS370C756A verify --against=none.bin", "veltra-cli: none.bin: No such file or directory");
    row("update on the simulator", "-p simulator update fw.hex", "veltra-cli: update: the simulated programmer has no boot loader; give a serial port");
    // The port is no programmer either, but the firmware file is what gets reported, so that file
    // is looked at first.
    row("update of a missing firmware", "-p /dev/null update none.hex", "veltra-cli: none.hex: cannot read the file");
    row("Comm entry mapped to nothing", "-p Comm1 -c TMS370C756A erase", "veltra-cli: Comm1 is mapped to no device in the settings");
    // The last word is empty: program ''.
    row("program an empty name", "-p simulator -c TMS370C756A program ", "veltra-cli: program: FILE is an empty name (see 'veltra-cli --help')");
}

void tst_VeltraCliSimulator::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    // This row alone needs a settings file, in which Comm1 is present but empty. That differs from
    // an entry that is absent, which falls back to a default device as the ports test shows.
    if (QTest::currentDataTag() == QLatin1String("Comm entry mapped to nothing")) {
        VELTRA_POSIX_ONLY("settings as a file the test can write");
        QDir().mkpath(m_cli->FilePath(QStringLiteral("config/Bytewell")));
        WriteFile(m_cli->FilePath(QStringLiteral("config/Bytewell/Bytewell.conf")), "[Ports]\nComm1=\n");
    }
    const QByteArray chipBefore = ReadFile(SimChip());
    const CliProcess::Result result = m_cli->Run(arguments);
    // The whole list is compared, so a second line on standard error fails the test even when the
    // first is right.
    QCOMPARE(result.errLines(), QStringList{line});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    // Nothing reached the box.
    QCOMPARE(ReadFile(SimChip()), chipBefore);
}

void tst_VeltraCliSimulator::chipsListsTheEight()
{
    const CliProcess::Result result = m_cli->Run({QStringLiteral("chips")});
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = QString::fromLatin1(result.outText()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading line and eight chips, so index 1 is the first chip and index 8 the last.
    // simplified() folds the padding between columns into single spaces, which keeps the test
    // independent of column widths.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.at(1).simplified(), QStringLiteral("TMS370CX56A TMS370C756A x 512 Kovar AD-1"));
    QCOMPARE(lines.at(6).simplified(), QStringLiteral("TMS375C006 TMS375C006 x 512 Kovar AD-5"));
    QCOMPARE(lines.at(8).simplified(), QStringLiteral("TMS374C013 TMS374C013A t 256 Kovar AD-7"));
}

void tst_VeltraCliSimulator::chipsJson()
{
    const CliProcess::Result result = m_cli->Run({QStringLiteral("chips"), QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const QJsonArray chips = QJsonDocument::fromJson(result.out).array();
    QCOMPARE(chips.size(), 8);
    // The JSON array has no heading, so its indexes start at the first chip: index 2 is the third
    // one.
    QCOMPARE(chips.at(2).toObject().value(QStringLiteral("chip")).toString(), QStringLiteral("TMS370C742A"));
    QCOMPARE(chips.at(2).toObject().value(QStringLiteral("bytes")).toInt(), 256);
}

void tst_VeltraCliSimulator::portsListsTheEntries()
{
    VELTRA_POSIX_ONLY("the settings written as a file");
    QDir().mkpath(m_cli->FilePath(QStringLiteral("config/Bytewell")));
    // Only Comm2 is set. The list must still have all eight entries, with Comm1 showing the
    // platform's default device and Comm2 the value from the file.
    WriteFile(m_cli->FilePath(QStringLiteral("config/Bytewell/Bytewell.conf")), "[Ports]\nComm2=simulator\n");
    const CliProcess::Result result = m_cli->Run({QStringLiteral("ports"), QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject entries = QJsonDocument::fromJson(result.out).object().value(QStringLiteral("entries")).toObject();
    QCOMPARE(entries.size(), 8);
    QCOMPARE(entries.value(QStringLiteral("Comm1")).toString(), PlatformFiles::DefaultSerialDevice(1));
    QCOMPARE(entries.value(QStringLiteral("Comm2")).toString(), QStringLiteral("simulator"));
    const CliProcess::Result text = m_cli->Run({QStringLiteral("ports")});
    QVERIFY(text.out.contains("Comm2  simulator"));
}

void tst_VeltraCliSimulator::programReadVerifyRoundTrip()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    // Programs under the family name in lower case and reads back under the chip's name: both must
    // lead to the same chip.
    const CliProcess::Result program = Sim({QStringLiteral("-c"), QStringLiteral("tms370cx56a"), QStringLiteral("program"), image});
    QCOMPARE(program.err, QByteArray());
    QCOMPARE(program.exitCode, 0);
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    const CliProcess::Result read = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("read"), out});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(ReadFile(out), Pattern(512));
    // Without --against the box compares the chip with the image it was last given. That image
    // came from an earlier process, so the simulator has to carry the box's memory from one run to
    // the next.
    const CliProcess::Result verify = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("verify")});
    QCOMPARE(verify.exitCode, 0);
    QVERIFY(verify.out.startsWith("Verify OK"));
    const CliProcess::Result against = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("verify"), QStringLiteral("--against"), image});
    QCOMPARE(against.exitCode, 0);
}

void tst_VeltraCliSimulator::verifyAgainstListsEveryDifference()
{
    QByteArray chip = Pattern(256);
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), chip);
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("program"), image}).exitCode, 0);
    // Two bytes of the copy are changed after the chip was programmed, at offsets 18 and 255. The
    // second is the last byte of the chip, so a comparison that stopped one byte early would miss
    // it.
    chip[0x12] = char(0xAB);
    chip[0xFF] = char(0x00);
    const QString other = WriteFile(m_cli->FilePath(QStringLiteral("other.bin")), chip);
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("verify"), QStringLiteral("--against"), other});
    QCOMPARE(result.exitCode, 1);
    const QStringList lines = QString::fromLatin1(result.outText()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The expected chip bytes come from the pattern itself. arg() writes two hexadecimal digits in
    // lower case, toUpper() then raises the whole line, and the replace turns the 0X of the offset
    // back into 0x. The cast to quint8 keeps a byte of 80h or more from being formatted as a
    // negative number.
    QCOMPARE(lines, QStringList({QStringLiteral("OFFSET  CHIP  FILE"),
                                 QStringLiteral("0x0012  %1    AB").arg(quint8(Pattern(256).at(0x12)), 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x")),
                                 QStringLiteral("0x00FF  %1    00").arg(quint8(Pattern(256).at(0xFF)), 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"))}));
    // Standard error sums up what standard output lists: the number of differences and the first
    // offset, in decimal and in hexadecimal.
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: verify: the TMS370C742A differs from %1 at 2 of 256 offsets, first at offset 18 (0x012)").arg(other)});
}

void tst_VeltraCliSimulator::verifyAgainstDiagnosesAnErasedChip()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    // An erased chip reads FFh throughout. The diagnosis has to name this one cause besides
    // listing the differing bytes, as the last line of standard output and at the end of the error
    // line.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS375C006"), QStringLiteral("erase")}).exitCode, 0);
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS375C006"), QStringLiteral("verify"), QStringLiteral("--against"), image});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.outText().endsWith("diagnosis: the chip reads erased where the file has data\n"));
    QVERIFY(result.errLines().first().endsWith(QLatin1String(": the chip reads erased where the file has data")));
}

void tst_VeltraCliSimulator::boxVerifyNamesTheFirstDifference()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256));
    // With --no-verify the image goes to the box and the chip but is not compared yet, so the
    // later verify is the first one.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C036"), QStringLiteral("program"), QStringLiteral("--no-verify"), image}).exitCode, 0);
    // The chip loses its contents; the box still holds the image it programmed.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C036"), QStringLiteral("erase")}).exitCode, 0);
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C036"), QStringLiteral("verify"), QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 1);
    // The erased chip holds FFh at offset 0 where the image does not, so the first difference is
    // at the very start. Offset 0 is a real result here and must not be taken for "no difference".
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: verify: Verify ERROR: the TMS370C036 differs from the image last programmed, first at offset 0 (0x000)")});
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("first_difference")).toInt(), 0);
    // The box carried the comparison out and rejected it, so the JSON result is "refused" with
    // exit status 1, unlike the "usage" and "no-box" results of other tests.
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("refused"));
}

void tst_VeltraCliSimulator::jsonOutcome()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256, 3));
    const CliProcess::Result result = Sim({QStringLiteral("--json"), QStringLiteral("-c"), QStringLiteral("TMS370C758A"), QStringLiteral("program"), image});
    QCOMPARE(result.exitCode, 0);
    // One newline in all the output means one object on one line, which a script can read line by
    // line.
    QCOMPARE(result.out.count('\n'), 1);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("operation")).toString(), QStringLiteral("program"));
    QCOMPARE(json.value(QStringLiteral("chip")).toString(), QStringLiteral("TMS370C758A"));
    QCOMPARE(json.value(QStringLiteral("port")).toString(), QStringLiteral("simulator"));
    QCOMPARE(json.value(QStringLiteral("bytes")).toInt(), 256);
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
    // The sum is 0.06 + 0.512 + 11.7 + 0.23 + 19.2 = 31.702 simulated seconds. An exact figure can
    // be expected only because the waits run on the virtual clock.
    QCOMPARE(json.value(QStringLiteral("exit_status")).toInt(), 0);
    // 10 + 10 + 40 ms, 256 bytes 2 ms apart, 11.7 s, then the verify's 10 + 10 + 10 + 200 ms and 256 passes.
    QCOMPARE(json.value(QStringLiteral("seconds")).toDouble(), 0.06 + 0.512 + 11.7 + 0.23 + 256 * 0.075);
    QVERIFY(!json.value(QStringLiteral("message")).toString().isEmpty());
}

void tst_VeltraCliSimulator::wireLogOfARead()
{
    const QString log = m_cli->FilePath(QStringLiteral("wire.jsonl"));
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    // Erasing first makes the bytes to come known without an image: 256 times FFh.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("erase")}).exitCode, 0);
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("--wire-log"), log, QStringLiteral("read"), out});
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> records = WireLog(log);
    QCOMPARE(Bytes(records, "tx"), QByteArray("yrc"));
    // Each of the three command letters goes out 10 ms after the one before it.
    QCOMPARE(Times(records, "tx"), QList<double>({0.0, 10.0, 20.0}));
    QCOMPARE(Bytes(records, "rx"), QByteArray(256, char(0xFF)));
    const QList<double> rx = Times(records, "rx");
    // Each byte when the port read it off the line: the box answers 5 ms
    // after "c", one byte time (1.042 ms at 9600 baud) apart.
    QCOMPARE(rx.first(), 20.0 + 5.0 + 1.042);
    for (qsizetype i = 1; i < rx.size(); ++i)
        QCOMPARE(rx.at(i) - rx.at(i - 1), 1.042);
    // QJsonObject returns its keys sorted, so this checks which fields a record has and not the
    // order in which the log writes them.
    QCOMPARE(records.first().keys(), QStringList({QStringLiteral("byte"), QStringLiteral("dir"), QStringLiteral("t")}));
}

void tst_VeltraCliSimulator::wireLogOfAProgramAndItsVerify()
{
    const QString log = m_cli->FilePath(QStringLiteral("wire.jsonl"));
    const QByteArray image = Pattern(512, 9);
    const QString file = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), image);
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("--wire-log=") + log, QStringLiteral("program"), file});
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> records = WireLog(log);
    // One log covers the whole command. Entries 0 to 2 are the program letters, 3 to 514 the image
    // and 515 to 517 the letters of the verify that follows by itself.
    QCOMPARE(Bytes(records, "tx"), QByteArray("xpc") + image + QByteArray("xvc"));
    const QList<double> tx = Times(records, "tx");
    // The first image byte waits 40 ms after the last letter, from 20 to 60 ms, while the letters
    // themselves are 10 ms apart.
    QCOMPARE(tx.mid(0, 4), QList<double>({0.0, 10.0, 20.0, 60.0}));
    // Starts at the second image byte, index 4, because the gap before the first one is the longer
    // pause checked above, and ends at index 514, the last image byte.
    for (qsizetype i = 4; i < 3 + 512; ++i)
        QCOMPARE(tx.at(i) - tx.at(i - 1), 2.0);
    // The verify starts once the programming wait of 26 x 900 ms is over.
    QCOMPARE(tx.at(515), 60.0 + 512 * 2.0 + 26 * 900.0);
    // The 512 zero bytes are all that comes back, one for each byte of the chip; nothing else is
    // received during the programming.
    QCOMPARE(Bytes(records, "rx"), QByteArray(512, 0x00));
}

void tst_VeltraCliSimulator::wireLogOfClearWpoAndErase_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QByteArray>("bytes");
    // The first letter depends on the chip and the second on the command, so the two rows differ
    // in both.
    QTest::newRow("clear-wpo") << "clear-wpo" << "TMS370C756A" << QByteArray("xw");
    QTest::newRow("erase") << "erase" << "TMS370C702" << QByteArray("yb");
}

void tst_VeltraCliSimulator::wireLogOfClearWpoAndErase()
{
    QFETCH(QString, command);
    QFETCH(QString, chip);
    QFETCH(QByteArray, bytes);
    const QString log = m_cli->FilePath(QStringLiteral("wire.jsonl"));
    const CliProcess::Result result = Sim({QStringLiteral("-c"), chip, QStringLiteral("--wire-log"), log, command, QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> records = WireLog(log);
    QCOMPARE(Bytes(records, "tx"), bytes);
    QCOMPARE(Times(records, "tx"), QList<double>({0.0, 10.0}));
    QVERIFY(Bytes(records, "rx").isEmpty());
    // Two steps of 10 ms and the box's own 500 ms make 0.52 s. The box sends no answer to these
    // commands, so the wait is the only end they have.
    QCOMPARE(QJsonDocument::fromJson(result.out).object().value(QStringLiteral("seconds")).toDouble(), 0.52);
}

// A box whose DSR is off takes nothing: every command says so, exit 1 and
// the JSON result "no-box", and nothing reaches the simulated chip.
void tst_VeltraCliSimulator::noBoxWithDsrOff_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("label");
    QTest::newRow("read") << QStringList{QStringLiteral("read"), QStringLiteral("out.bin")} << "read";
    QTest::newRow("program") << QStringList{QStringLiteral("program"), QStringLiteral("image.bin")} << "program";
    QTest::newRow("verify") << QStringList{QStringLiteral("verify")} << "verify";
    QTest::newRow("clear-wpo") << QStringList{QStringLiteral("clear-wpo")} << "clear-wpo";
    QTest::newRow("erase") << QStringList{QStringLiteral("erase")} << "erase";
}

void tst_VeltraCliSimulator::noBoxWithDsrOff()
{
    QFETCH(QStringList, command);
    QFETCH(QString, label);
    const QByteArray chip = Pattern(256, 5);
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), chip);
    // The chip is programmed while the box still answers, so that an erase or a program getting
    // through later would show as a change in the chip file.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C758A"), QStringLiteral("program"), image}).exitCode, 0);
    const QByteArray simulated = ReadFile(SimChip());
    // Only read and program have a file name, their second word; it is turned into a path in the
    // test's folder. The other commands have one word and are left alone.
    if (command.size() > 1)
        command[1] = m_cli->FilePath(command.at(1));

    // Set after the first command, because the variable applies to each process started from here
    // on.
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_SIM_DSR"), QStringLiteral("off"));
    const CliProcess::Result result = Sim(QStringList{QStringLiteral("--json"), QStringLiteral("-c"), QStringLiteral("TMS370C758A")} + command);

    QCOMPARE(result.exitCode, 1);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("no-box"));
    QCOMPARE(json.value(QStringLiteral("exit_status")).toInt(), 1);
    QCOMPARE(json.value(QStringLiteral("message")).toString(),
             QStringLiteral("%1: no box answers on simulator (DSR is off): is it connected and powered?").arg(label));
    // Three files are checked for three ways to go wrong: the chip must not be written, a read
    // must not leave an empty out.bin, and the image must stay as it was.
    QCOMPARE(ReadFile(SimChip()), simulated);
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("out.bin"))));
    QCOMPARE(ReadFile(image), chip);
}

void tst_VeltraCliSimulator::sizeMismatchNeedsYes()
{
    const QString file = WriteFile(m_cli->FilePath(QStringLiteral("short.bin")), Pattern(300));
    const QString log = m_cli->FilePath(QStringLiteral("wire.jsonl"));
    const CliProcess::Result refused = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("program"), file});
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(refused.errLines(), QStringList{QStringLiteral("veltra-cli: %1 is 300 bytes, but the TMS370C756A holds 512 (--yes programs it all the same)").arg(file)});
    // The size is checked before the box is opened, so the refused command has not even created
    // the chip file.
    QVERIFY(!QFile::exists(SimChip()));
    const CliProcess::Result accepted = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("--yes"), QStringLiteral("--wire-log"), log, QStringLiteral("program"), file});
    QCOMPARE(accepted.exitCode, 0);
    // The bytes past the end of the file go out as FFh.
    QCOMPARE(Bytes(WireLog(log), "tx").mid(3, 512), Pattern(300) + QByteArray(212, char(0xFF)));
}

void tst_VeltraCliSimulator::backupBeforeErase()
{
    const QString file = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256, 5));
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("program"), file}).exitCode, 0);
    const QString folder = m_cli->FilePath(QStringLiteral("backups"));
    // The folder does not exist yet; the command makes it, reads the chip into it and only then
    // erases.
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("erase"), QStringLiteral("--backup"), folder, QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const QStringList backups = QDir(folder).entryList({QStringLiteral("*.bin")}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    // The name is built from the chip, eight digits and six digits. The test cannot know the time
    // of the run, so it checks the shape of the name and takes the real one from the folder.
    QVERIFY(QRegularExpression(QStringLiteral("^TMS370C742A-\\d{8}-\\d{6}\\.bin$")).match(backups.first()).hasMatch());
    // The backup must hold the contents from before the erase, while the read at the end must find
    // only FFh; together they fix the order of the two steps.
    QCOMPARE(ReadFile(QDir(folder).filePath(backups.first())), Pattern(256, 5));
    QCOMPARE(QJsonDocument::fromJson(result.out).object().value(QStringLiteral("backup")).toString(), QDir(folder).filePath(backups.first()));
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("read"), out}).exitCode, 0);
    QCOMPARE(ReadFile(out), QByteArray(256, char(0xFF)));
}

void tst_VeltraCliSimulator::readKeepsAnEarlierFileWhenItCannotWrite()
{
    const QString folder = m_cli->FilePath(QStringLiteral("locked"));
    QDir().mkpath(folder);
    const QString out = WriteFile(QDir(folder).filePath(QStringLiteral("out.bin")), "earlier");
    // The folder keeps its execute permission, without which the file inside could not be reached
    // at all and another error would be reported. Only creating or replacing files is barred.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(folder).isWritable())
        QSKIP("the user may write into a read-only folder (root)");
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("read"), out});
    // The write permission is given back before the first comparison, because a failing QCOMPARE
    // leaves the function at once and the folder could then not be emptied.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: the folder is not writable").arg(out)});
    QCOMPARE(ReadFile(out), QByteArray("earlier"));
}

void tst_VeltraCliSimulator::missingPortIsASerialFailure()
{
    const QString missing = PlatformFiles::MissingSerialDevice();
    // Run is called directly, because Sim would add the simulator as a second port. Status 3 sets
    // a failing port apart from the wrong usage and file problems that end with 2.
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-p"), missing, QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("clear-wpo")});
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: no such serial port (Error Comm: Port Number Invalid)").arg(missing)});
}

void tst_VeltraCliSimulator::intelHexRoundTrip()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256, 11));
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("program"), image}).exitCode, 0);
    const QString hex = m_cli->FilePath(QStringLiteral("chip.hex"));
    const CliProcess::Result read = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("read"), hex, QStringLiteral("--format=ihex")});
    QCOMPARE(read.exitCode, 0);
    const QByteArray text = ReadFile(hex);
    // The first record carries 16 bytes (10h) at address 0000 with type 00, and the file ends with
    // the end-of-file record of the format.
    QVERIFY(text.startsWith(":10000000"));
    QVERIFY(text.trimmed().endsWith(":00000001FF"));
    // The same text back as the image of a program and of a verify --against.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("erase")}).exitCode, 0);
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("program"), hex, QStringLiteral("--format"), QStringLiteral("ihex")}).exitCode, 0);
    const CliProcess::Result against = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("verify"), QStringLiteral("--against"), hex, QStringLiteral("--format=ihex")});
    QCOMPARE(against.exitCode, 0);
    // Raw is the default whatever the extension: the text itself differs from the chip.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("verify"), QStringLiteral("--against"), hex}).exitCode, 1);
}

void tst_VeltraCliSimulator::badTextImageIsAFileProblem()
{
    const QString hex = WriteFile(m_cli->FilePath(QStringLiteral("bad.hex")), ":10000000ZZ\n");
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("program"), hex, QStringLiteral("--format=ihex")});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.errLines().size(), 1);
    // Only the start of the message is compared: the file, the line and the word column. The
    // column number and the reason after it are left open.
    QVERIFY2(result.errLines().first().startsWith(QStringLiteral("veltra-cli: %1: line 1, column ").arg(hex)), result.err.constData());
    QVERIFY(!QFile::exists(SimChip()));
}

// On the wall clock: the box's 500 ms, with the progress lines of a non-terminal.
void tst_VeltraCliSimulator::realClockClearWpo()
{
    // Sim is not used, since its --sim-instant would take the waits away, and without -q the
    // progress is written as well.
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-p"), QStringLiteral("simulator"), QStringLiteral("--sim-chip"), SimChip(), QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("clear-wpo"), QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const double seconds = QJsonDocument::fromJson(result.out).object().value(QStringLiteral("seconds")).toDouble();
    // The lower limit is the protocol's 10 + 10 + 500 ms. The upper one leaves almost a second for
    // a slow machine and still catches a wait that was made twice or more.
    QVERIFY2(seconds >= 0.52 && seconds < 1.5, qPrintable(QString::number(seconds)));
    // Measured from outside around the whole process, so it also catches a program that reports
    // the time without having waited.
    QVERIFY(result.milliseconds >= 520);
    // Offset 512 lies just past a raw image of this chip, so the simulator has written its own,
    // longer file.
    QCOMPARE(ReadFile(SimChip()).at(512), char(0x00));
}

void tst_VeltraCliSimulator::filesThatClash_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("appendOutput");
    const auto words = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    QTest::newRow("wire log is the image") << words("--wire-log same.bin program same.bin") << "FILE and --wire-log are the same file (same.bin)" << false;
    QTest::newRow("wire log is the file compared") << words("verify --against same.bin --wire-log same.bin") << "--against and --wire-log are the same file (same.bin)" << false;
    if (PlatformFiles::HasSymbolicLinks())
        QTest::newRow("through a symbolic link") << words("--wire-log link.bin program same.bin") << "FILE and --wire-log are the same file (same.bin)" << false;
    // A hard link has no target to follow: both names are equal entries for one file, so comparing
    // resolved paths would not find this clash.
    QTest::newRow("through a hard link") << words("--wire-log hard.bin program same.bin") << "FILE and --wire-log are the same file (same.bin)" << false;
    QTest::newRow("spelled another way") << words("--wire-log sub/../same.bin program same.bin") << "FILE and --wire-log are the same file (same.bin)" << false;
    // Here new.bin does not exist yet, so the two cannot be compared as files and the clash has to
    // be found from their names.
    QTest::newRow("read into the wire log") << words("--wire-log new.bin read new.bin") << "FILE and --wire-log are the same file (new.bin)" << false;
    QTest::newRow("simulated chip is the image") << words("--sim-chip same.bin program same.bin") << "FILE and --sim-chip are the same file (same.bin)" << false;
    QTest::newRow("standard output appends to the image") << words("program same.bin") << "FILE and standard output are the same file (same.bin)" << true;
}

// Nothing the command writes may be a file it reads, however it is named:
// exit 2 naming both, the file as it was and nothing sent.
void tst_VeltraCliSimulator::filesThatClash()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QFETCH(bool, appendOutput);
    const QString same = WriteFile(m_cli->FilePath(QStringLiteral("same.bin")), Pattern(512));
    if (PlatformFiles::HasSymbolicLinks())
        QVERIFY(PlatformFiles::SymbolicLink(same, m_cli->FilePath(QStringLiteral("link.bin"))));
    QVERIFY(PlatformFiles::HardLink(same, m_cli->FilePath(QStringLiteral("hard.bin"))));
    QDir().mkpath(m_cli->FilePath(QStringLiteral("sub")));
    QStringList full{QStringLiteral("-q"), QStringLiteral("-p"), QStringLiteral("simulator"), QStringLiteral("--sim-instant"), QStringLiteral("-c"), QStringLiteral("TMS370C756A")};
    // A row that brings its own --sim-chip keeps it; in the others the usual chip file is added,
    // and its absence afterwards shows that nothing was sent.
    if (!arguments.contains(QStringLiteral("--sim-chip")))
        full << QStringLiteral("--sim-chip") << SimChip();
    CliProcess::Streams streams;
    if (appendOutput) {
        // The file is opened for appending, since opening it to overwrite would empty it before
        // the program had started and leave nothing to protect.
        streams.outputFile = same;
        streams.appendOutput = true;
    }
    const CliProcess::Result result = m_cli->Run(full + arguments, streams);
    // The name in the message is that of the file read, same.bin, even where the log was given as
    // a link or by another path.
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1; nothing was sent to the box").arg(line)});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(ReadFile(same), Pattern(512));
    QVERIFY(!QFile::exists(SimChip()));
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("new.bin"))));
}

void tst_VeltraCliSimulator::specialFilesAreNeverReplaced_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");
    const QString special = QStringLiteral("is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output");
    if (PlatformFiles::IsPosix())
        QTest::newRow("/dev/full") << "/dev/full" << special;
    QTest::newRow("null device") << PlatformFiles::NullDevice() << special;
    if (PlatformFiles::HasFifos())
        QTest::newRow("a fifo") << "fifo" << special;
#ifdef Q_OS_WIN
    // Windows reserves such names for devices in every folder, whether or not the port exists.
    QTest::newRow("a serial port's name") << "COM7" << special;
#endif
    QTest::newRow("a folder") << "." << "is a folder";
}

void tst_VeltraCliSimulator::specialFilesAreNeverReplaced()
{
    QFETCH(QString, path);
    QFETCH(QString, problem);
    // The data function runs before init has made the folder for the row, so the row holds only a
    // word and the fifo is made here.
    if (path == QLatin1String("fifo")) {
        path = m_cli->FilePath(path);
        QVERIFY(PlatformFiles::MakeFifo(path));
    }
    // The kind is compared before and after, since writing by replacement would leave a regular
    // file where the fifo or device had been, with no error to show for it.
    const FileIdentity::Kind before = FileIdentity::kindOf(path);
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("read"), path});
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: %2").arg(path, problem)});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(FileIdentity::kindOf(path), before);
    // The target is checked before the chip is read, so no time is spent on a read whose result
    // could not be kept.
    QVERIFY(!QFile::exists(SimChip()));
}

// "-": the image from standard input, or to standard output; the outcome
// line then goes to standard error.
void tst_VeltraCliSimulator::standardStreams()
{
    CliProcess::Streams streams;
    streams.input = Pattern(256, 7);
    const QStringList chip{QStringLiteral("-c"), QStringLiteral("TMS370C742A")};
    const CliProcess::Result program = m_cli->Run(QStringList{QStringLiteral("-q"), QStringLiteral("-p"), QStringLiteral("simulator"), QStringLiteral("--sim-instant"), QStringLiteral("--sim-chip"), SimChip()} + chip + QStringList{QStringLiteral("program"), QStringLiteral("-")}, streams);
    QCOMPARE(program.exitCode, 0);
    // The image comes in on standard input, so standard output is free and the outcome line stays
    // there, naming the input in words and not as "-".
    QCOMPARE(program.outText(), QByteArray("programmed 256 bytes of standard input into the TMS370C742A; Verify OK\n"));
    const CliProcess::Result read = Sim(chip + QStringList{QStringLiteral("read"), QStringLiteral("-")});
    QCOMPARE(read.exitCode, 0);
    // All of standard output is compared: one extra line, or a newline translated on the way,
    // would spoil a file made by redirecting it.
    QCOMPARE(read.out, Pattern(256, 7));
    QCOMPARE(read.errLines(), QStringList{QStringLiteral("read 256 bytes of the TMS370C742A into standard output")});
    const CliProcess::Result hex = Sim(chip + QStringList{QStringLiteral("read"), QStringLiteral("-"), QStringLiteral("--format=ihex")});
    QVERIFY(hex.out.startsWith(":10000000"));
    // Another seed than the one programmed, so the comparison must fail and its message must name
    // standard input as the other side.
    streams.input = Pattern(256, 8);
    const CliProcess::Result against = m_cli->Run(QStringList{QStringLiteral("-q"), QStringLiteral("-p"), QStringLiteral("simulator"), QStringLiteral("--sim-instant"), QStringLiteral("--sim-chip"), SimChip()} + chip + QStringList{QStringLiteral("verify"), QStringLiteral("--against"), QStringLiteral("-")}, streams);
    QCOMPARE(against.exitCode, 1);
    QVERIFY2(against.errLines().last().contains(QLatin1String("differs from standard input")), against.err.constData());
    // The data and the JSON object would both go to standard output, where a reader could not part
    // them, so the pair is refused as a usage error.
    const CliProcess::Result clash = Sim(chip + QStringList{QStringLiteral("read"), QStringLiteral("-"), QStringLiteral("--json")});
    QCOMPARE(clash.exitCode, 2);
    QCOMPARE(QJsonDocument::fromJson(clash.out).object().value(QStringLiteral("result")).toString(), QStringLiteral("usage"));
}

// Started with standard output and error closed, the progress goes nowhere
// rather than into the first file opened.
void tst_VeltraCliSimulator::closedStandardDescriptors()
{
    VELTRA_POSIX_ONLY("/bin/sh to start the program with its descriptors closed");
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512, 2));
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("program"), image}).exitCode, 0);
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    QProcess shell;
    // The shell takes the first word after its script as $0 and the rest as "$@", so names with
    // spaces pass unchanged. exec replaces the shell, which makes the exit code the program's own.
    // POSIX gives a newly opened file the lowest free descriptor, so with 0, 1 and 2 closed the
    // output file could receive the progress text. That is why -q is left out here.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" <&- >&- 2>&-"), CliProcess::Executable(),
                                            QStringLiteral("-p"), QStringLiteral("simulator"), QStringLiteral("--sim-instant"), QStringLiteral("--sim-chip"), SimChip(),
                                            QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("read"), out});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(ReadFile(out), Pattern(512, 2));
}

// A chip's contents are for its owner only, whatever the umask.
void tst_VeltraCliSimulator::privateFiles()
{
    VELTRA_POSIX_ONLY("a creation mask and permission bits (Windows files take their folder's access list)");
    const QString folder = m_cli->FilePath(QStringLiteral("backups"));
    const QString log = m_cli->FilePath(QStringLiteral("wire.jsonl"));
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    const QString earlier = WriteFile(m_cli->FilePath(QStringLiteral("earlier.bin")), "earlier");
    QFile::setPermissions(earlier, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // A mask of 0 takes no permission away, so tight permissions on the new files can come only
    // from the program. The child inherits the mask, and it is put back before the comparisons.
    const int mask = PlatformFiles::SetCreationMask(0);
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("--wire-log"), log, QStringLiteral("erase"), QStringLiteral("--backup"), folder}).exitCode, 0);
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("read"), out}).exitCode, 0);
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("read"), earlier}).exitCode, 0);
    PlatformFiles::SetCreationMask(mask);
    // Qt reports the rights of the current user beside those of the owner, so for files of one's
    // own both sets appear. The value stands for mode 0600, and for 0700 with the two execute
    // flags added for the folder.
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QStringList backups = QDir(folder).entryList({QStringLiteral("*.bin")}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(QFile::permissions(folder), owner | QFile::ExeOwner | QFile::ExeUser);
    QCOMPARE(QFile::permissions(QDir(folder).filePath(backups.first())), owner);
    QCOMPARE(QFile::permissions(log), owner);
    QCOMPARE(QFile::permissions(out), owner);
    // A file that was there keeps the permissions its owner gave it.
    QCOMPARE(QFile::permissions(earlier), owner | QFile::ReadGroup | QFile::ReadOther);
}

void tst_VeltraCliSimulator::backupFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("status");
    QTest::newRow("a new folder") << "new" << "" << 0;
    QTest::newRow("a regular file") << "file.bin" << "veltra-cli: file.bin: is not a folder" << 2;
    // Neither a nor a/b exists, so two folders would have to be made; the message tells that the
    // parent is missing as well.
    QTest::newRow("two folders deep") << "a/b" << "veltra-cli: a/b: no such folder, nor the folder it would be made in" << 2;
}

// --backup makes at most the last folder.
void tst_VeltraCliSimulator::backupFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, line);
    QFETCH(int, status);
    WriteFile(m_cli->FilePath(QStringLiteral("file.bin")), "file");
    // The folder is given as a relative name and looked for below in the test's folder, which is
    // the child's working folder.
    const CliProcess::Result result = Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("erase"), QStringLiteral("--backup"), folder});
    QCOMPARE(result.exitCode, status);
    QCOMPARE(result.errLines(), line.isEmpty() ? QStringList() : QStringList{line});
    QCOMPARE(QFileInfo(m_cli->FilePath(folder)).isDir(), status == 0);
    // The refused two-level name must not leave its first half behind.
    QVERIFY(!QFileInfo::exists(m_cli->FilePath(QStringLiteral("a"))));
    QCOMPARE(ReadFile(m_cli->FilePath(QStringLiteral("file.bin"))), QByteArray("file"));
    // The chip file exists exactly when the command was accepted: a backup folder that cannot be
    // used stops the erase before it starts.
    QCOMPARE(QFile::exists(SimChip()), status == 0);
}

void tst_VeltraCliSimulator::wireLogWriteFailureIsAWarning_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("erase") << QStringList{QStringLiteral("erase")} << "the box erased the TMS370C756A";
    QTest::newRow("program and verify") << QStringList{QStringLiteral("program"), QStringLiteral("image.bin")}
                                        << "programmed 512 bytes of image.bin into the TMS370C756A; Verify OK";
}

// The log is beside the operation: the operation's own result stands.
void tst_VeltraCliSimulator::wireLogWriteFailureIsAWarning()
{
    VELTRA_POSIX_ONLY("/dev/full, a device that is always full");
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    // The device takes the open and fails each write with "No space left on device". As a wire log
    // it is allowed, while the output file of a read refuses it beforehand.
    const CliProcess::Result result = Sim(QStringList{QStringLiteral("--json"), QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("--wire-log"), QStringLiteral("/dev/full")} + arguments);
    QCOMPARE(result.exitCode, 0);
    const QString warning = QStringLiteral("/dev/full: the wire log could not be written to its end (No space left on device)");
    // The warning appears twice, as a line on standard error and in the JSON array, so a script
    // that reads only the object learns of the incomplete log too.
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: warning: ") + warning});
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
    QCOMPARE(json.value(QStringLiteral("message")).toString(), message);
    QCOMPARE(json.value(QStringLiteral("warnings")).toArray(), QJsonArray{warning});
}

void tst_VeltraCliSimulator::fullStandardOutputIsAFailure_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--json erase") << QStringList{QStringLiteral("--json"), QStringLiteral("erase")};
    QTest::newRow("erase") << QStringList{QStringLiteral("erase")};
    QTest::newRow("--json usage error") << QStringList{QStringLiteral("--json"), QStringLiteral("erase"), QStringLiteral("--bogus")};
}

void tst_VeltraCliSimulator::fullStandardOutputIsAFailure()
{
    VELTRA_POSIX_ONLY("/dev/full, a device that is always full");
    QFETCH(QStringList, arguments);
    CliProcess::Streams streams;
    streams.outputFile = QStringLiteral("/dev/full");
    const CliProcess::Result result = m_cli->Run(QStringList{QStringLiteral("-q"), QStringLiteral("-p"), QStringLiteral("simulator"), QStringLiteral("--sim-instant"), QStringLiteral("--sim-chip"), SimChip(), QStringLiteral("-c"), QStringLiteral("TMS370C756A")} + arguments, streams);
    // Status 2 although the erase succeeded, because a caller that reads the output would
    // otherwise take a lost result for a good one. Standard error is the stream that still works.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errLines().last().startsWith(QStringLiteral("veltra-cli: standard output could not be written (No space left on device)")), result.err.constData());
    // What happened to the chip is still told.
    if (!arguments.contains(QStringLiteral("--bogus")))
        QVERIFY2(result.errLines().last().endsWith(QStringLiteral("the erase itself ended: ok (the box erased the TMS370C756A)")), result.err.constData());
}

void tst_VeltraCliSimulator::usageErrorsInJson_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");
    const auto words = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    QTest::newRow("no chip") << words("--json -p simulator erase") << "erase" << "erase: no chip given (-c CHIP)";
    // --json stands last here, after the mistake could already be known, and must still decide the
    // form of the message.
    QTest::newRow("no port") << words("read x.bin -c TMS370C756A --json") << "read" << "read: no port given (-p PORT)";
    // The command is found although an unknown option precedes it, so the object can name the
    // operation. An unknown command leaves that field empty.
    QTest::newRow("unknown option before --json") << words("--bogus --json chips") << "chips" << "unknown option '--bogus'";
    QTest::newRow("unknown command") << words("--json burn") << "" << "unknown command 'burn'";
    QTest::newRow("two chips") << words("--json -p simulator -c TMS370C756A -c TMS370C742A erase") << "erase" << "option '-c' given twice, as 'TMS370C756A' and as 'TMS370C742A'";
    QTest::newRow("unknown chip") << words("--json -p simulator -c TMS999 erase") << "erase" << "TMS999: unknown chip ('veltra-cli chips' lists them)";
}

// With --json every outcome is one JSON object, a usage error too.
void tst_VeltraCliSimulator::usageErrorsInJson()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, operation);
    QFETCH(QString, message);
    // Sim is not used, since the port it adds would hide the missing port that one of the rows is
    // about.
    const CliProcess::Result result = m_cli->Run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out.count('\n'), 1);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("usage"));
    QCOMPARE(json.value(QStringLiteral("exit_status")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("operation")).toString(), operation);
    QCOMPARE(json.value(QStringLiteral("message")).toString(), message);
}

void tst_VeltraCliSimulator::formatInAnyCase()
{
    const QString hex = m_cli->FilePath(QStringLiteral("chip.hex"));
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("read"), hex, QStringLiteral("--format=IHEX")}).exitCode, 0);
    QVERIFY(ReadFile(hex).startsWith(":10000000"));
    // The text read with the upper-case spelling is compared using a mixed one, so both must
    // select the same format. If the option fell back to raw, the verify would end with 1.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("verify"), QStringLiteral("--against"), hex, QStringLiteral("--format"), QStringLiteral("IHex")}).exitCode, 0);
}

// Each message names what is wrong, once: "@" stands for the test's folder,
// MISSING for a serial device that is not there.
void tst_VeltraCliSimulator::messagesNameWhatIsWrong_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("notSaid");
    // An empty text in the third column asks for nothing, as every message contains it; such rows
    // test only the status and the words that must not appear.
    QTest::newRow("a numbered simulator alone")
        << "-p simulator:1 --sim-instant -c TMS370C756A read @out.bin" << 0 << "" << "no such serial port";
    // MISSING2 becomes the missing device's path with a 2 added, a second port that is not there.
    // With two ports the output name needs {port}, so that each would write its own file.
    QTest::newRow("two missing ports, each named once")
        << "-q -p MISSING -p MISSING2 -c TMS370C756A read @o-{port}.bin" << 3 << "veltra-cli: MISSING: no such serial port"
        << "MISSING: MISSING";
    // The job asks for the box's verify and the command line declines it. The command line wins,
    // and the two are not reported as a conflict.
    QTest::newRow("--no-verify in place of the job's verify")
        << "-q run @job.json --no-verify" << 0 << "" << "contradict";
    QTest::newRow("simulator 0 is the port's fault")
        << "-p simulator:0 --sim-instant -c TMS370C756A erase" << 2 << "port 'simulator:0'" << "--sim-instant";
}

void tst_VeltraCliSimulator::messagesNameWhatIsWrong()
{
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QString, notSaid);
    const QString missing = PlatformFiles::MissingSerialDevice();
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512, 2));
    // The names in the job are relative, and the job brings its own port, chip and chip file, so
    // the command line has to add none of these.
    WriteFile(m_cli->FilePath(QStringLiteral("job.json")),
              R"({"operation": "program", "chip": "TMS370C756A", "ports": "simulator", "image": "image.bin",
                  "sim_chip": "job.eeprom", "sim_instant": true, "verify": "box"})");
    // The line is split before the words are replaced, so a folder or device path that contains a
    // space remains one argument.
    QStringList arguments = line.split(QLatin1Char(' '));
    for (QString &argument : arguments) {
        argument.replace(QLatin1String("MISSING"), missing);
        if (argument.startsWith(QLatin1Char('@')))
            argument = m_cli->FilePath(argument.mid(1));
    }
    said.replace(QLatin1String("MISSING"), missing);
    notSaid.replace(QLatin1String("MISSING"), missing);
    const CliProcess::Result result = m_cli->Run(arguments);
    QVERIFY2(result.exitCode == exitCode, result.err.constData());
    QVERIFY2(result.err.contains(said.toUtf8()), result.err.constData());
    QVERIFY2(!result.err.contains(notSaid.toUtf8()), result.err.constData());
}

// A raw image of the chip's size is the chip, and stays a raw image of it;
// another size that is not the simulator's own file is refused untouched.
void tst_VeltraCliSimulator::rawSimulatedChip_data()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("512 bytes, 512-byte chip") << "TMS370C756A" << 512 << true;
    QTest::newRow("256 bytes, 256-byte chip") << "TMS370C742A" << 256 << true;
    // The size has to fit the chip that was named: the 256 bytes accepted for the TMS370C742A are
    // refused for a chip of 512.
    QTest::newRow("256 bytes, 512-byte chip") << "TMS370C756A" << 256 << false;
    QTest::newRow("300 bytes") << "TMS370C756A" << 300 << false;
    QTest::newRow("empty") << "TMS370C756A" << 0 << false;
}

void tst_VeltraCliSimulator::rawSimulatedChip()
{
    QFETCH(QString, chip);
    QFETCH(int, size);
    QFETCH(bool, taken);
    const QByteArray contents = Pattern(size, 3);
    WriteFile(SimChip(), contents);
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    const CliProcess::Result read = Sim({QStringLiteral("-c"), chip, QStringLiteral("read"), out});
    // The refused sizes end here. The file must be byte for byte what it was, since it may be
    // something unrelated that was named by mistake.
    if (!taken) {
        QCOMPARE(read.exitCode, 2);
        QVERIFY2(read.err.contains("neither a raw image"), read.err.constData());
        QCOMPARE(ReadFile(SimChip()), contents);
        return;
    }
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(ReadFile(out), contents);
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(size, 8));
    QCOMPARE(Sim({QStringLiteral("-c"), chip, QStringLiteral("program"), image}).exitCode, 0);
    // The comparison covers the length as well: after programming, the file is still exactly the
    // chip's size, so the simulator has not turned it into its own format.
    QCOMPARE(ReadFile(SimChip()), Pattern(size, 8));
}

// Without the box's waits the simulated minute of a program and its verify
// never passed: the log of a run tells the real seconds.
void tst_VeltraCliSimulator::instantSimulatorTellsRealSeconds()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512, 8));
    const QString log = m_cli->FilePath(QStringLiteral("log.jsonl"));
    const CliProcess::Result result = Sim({QStringLiteral("--log"), log, QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("program"), image});
    QCOMPARE(result.exitCode, 0);
    // Simulated, PROGRAM and the box's VERIFY of 512 bytes take over 60 s.
    const double seconds = QJsonDocument::fromJson(ReadFile(log)).object().value(QStringLiteral("seconds")).toDouble();
    // By the figures of the JSON test, 512 bytes would take 0.06 + 1.024 + 23.4 + 0.23 + 38.4 =
    // 63.114 s. A log that copied the simulated time would therefore exceed the limit. The seconds
    // in the --json object do tell the simulated time; the two differ on purpose.
    QVERIFY2(seconds < 60.0, qPrintable(QString::number(seconds)));
}

// Creates a QCoreApplication without a window system, so the suite runs on a machine with no
// display. The test functions defined further down belong to the same translation unit and are
// found as usual.
QTEST_GUILESS_MAIN(tst_VeltraCliSimulator)
// A disk with room for less than the file a command must replace: the
// command fails with the system's reason, the earlier file is as it was,
// and a command whose backup or serial-number state could not be written
// sends nothing to the box (the simulated chip is untouched).
void tst_VeltraCliSimulator::fullDiskSendsNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("kept");
    // The chip's 512 bytes do not fit into 300. The earlier file is itself exactly 300 bytes long,
    // so one cut off at the limit would have the same size, and only comparing the contents tells
    // them apart.
    QTest::newRow("read over an earlier file") << QStringList{"read", "@DIR/earlier.bin"} << 300 << "earlier.bin";
    QTest::newRow("backup before an erase") << QStringList{"erase", "--backup", "@DIR/backups"} << 300 << "";
    QTest::newRow("serial-number state file") << QStringList{"program", "@DIR/image.bin", "--serial-at", "0x1F0", "--serial-state",
                                                             "@DIR/serial.json"}
                                              << 600 << "serial.json";
}

void tst_VeltraCliSimulator::fullDiskSendsNothing()
{
#ifdef Q_OS_UNIX
    QFETCH(QStringList, arguments);
    QFETCH(int, room);
    QFETCH(QString, kept);
    const QString folder = m_cli->Folder();
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    WriteFile(m_cli->FilePath(QStringLiteral("earlier.bin")), Pattern(300, 5));
    // A state file longer than the room, which the program's own copy of
    // its image (512 bytes) fits in.
    QStringList returned;
    for (int number = 1; number <= 60; ++number)
        returned << QStringLiteral("\"%1\"").arg(number);
    WriteFile(m_cli->FilePath(QStringLiteral("serial.json")),
              QStringLiteral(R"({"next": "1000", "step": "1", "in_use": [], "returned": [%1]})").arg(returned.join(QLatin1Char(','))).toUtf8());
    // Done without the limit, so that the chip has known contents which an erase or a program
    // slipping through would change.
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("program"), m_cli->FilePath(QStringLiteral("image.bin"))}).exitCode, 0);
    const QByteArray chip = ReadFile(SimChip());
    const QByteArray before = kept.isEmpty() ? QByteArray() : ReadFile(m_cli->FilePath(kept));
    for (QString &argument : arguments)
        argument.replace(QLatin1String("@DIR"), folder);
    CliProcess::Result result;
    {
        // The limit lives only as long as this block, so the comparisons and the files of later
        // tests are not bound by it. Resource limits pass to child processes, which is how it
        // reaches the command. It applies to each file by itself, not to the sum of them.
        const FileSizeLimit limit{rlim_t(room)};
        result = Sim(QStringList{QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("-y")} + arguments);
    }
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 2);
    // The system's wording for a write past the file-size limit, where a disk that is really full
    // would say "No space left on device".
    QVERIFY2(result.err.contains("File too large"), result.err.constData());
    QCOMPARE(ReadFile(SimChip()), chip);
    if (!kept.isEmpty())
        QCOMPARE(ReadFile(m_cli->FilePath(kept)), before);
    // Hidden files are listed too, so a half-written temporary file would be noticed. In the rows
    // without a backup the folder does not exist and the list is empty anyway.
    QCOMPARE(QDir(m_cli->FilePath(QStringLiteral("backups"))).entryList(QDir::Files | QDir::Hidden), QStringList());
#else
    QSKIP("needs a file-size limit to make the disk fail");
#endif
}

// An input that never ends (/dev/zero) is read only as far as the command
// can use it: the chip's size and one byte more, a job file's largest
// size. The command ends with its verdict instead of running out of memory;
// the time limit of the run only guards the suite.
void tst_VeltraCliSimulator::endlessInputIsReadAsFarAsItIsUsed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("standardInput");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("program") << QStringList{"-c", "TMS370C756A", "program", "/dev/zero"} << false << 2
                             << "/dev/zero is more than 512 bytes, but the TMS370C756A holds 512";
    QTest::newRow("program from standard input") << QStringList{"-c", "TMS370C756A", "program", "-"} << true << 2
                                                 << "standard input is more than 512 bytes";
    QTest::newRow("program as Intel HEX") << QStringList{"-c", "TMS370C756A", "--format", "ihex", "program", "/dev/zero"} << false << 2
                                          << "longer than any text image of the TMS370C756A";
    // For a verify, an input that is too long is an answer and not a mistake: it differs from the
    // chip, so the status is 1 where program refuses with 2.
    QTest::newRow("verify against") << QStringList{"-c", "TMS370C756A", "verify", "--against", "/dev/zero"} << false << 1 << "";
    QTest::newRow("verify against standard input") << QStringList{"-c", "TMS370C756A", "verify", "--against", "-"} << true << 1 << "";
    QTest::newRow("job file") << QStringList{"run", "/dev/zero"} << false << 2 << "longer than a job file can be";
}

void tst_VeltraCliSimulator::endlessInputIsReadAsFarAsItIsUsed()
{
    VELTRA_POSIX_ONLY("/dev/zero, an input that never ends");
    QFETCH(QStringList, arguments);
    QFETCH(bool, standardInput);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // A chip that holds the pattern, so that no comparison matches zeros.
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    QCOMPARE(Sim({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("program"), m_cli->FilePath(QStringLiteral("image.bin"))}).exitCode, 0);
    const QByteArray chip = ReadFile(SimChip());
    arguments << QStringLiteral("-p") << QStringLiteral("simulator") << QStringLiteral("--sim-instant")
              << QStringLiteral("--sim-chip") << SimChip() << QStringLiteral("-q");
    // A shell-like redirection is needed for the rows that read "-"; the others name the device as
    // a file. Both are given 30 s, far more than a bounded read takes.
    const CliProcess::Result result = standardInput ? m_cli->RunWithInputFile(arguments, QStringLiteral("/dev/zero"), 30000)
                                                    : m_cli->Run(arguments, 30000);
    // Checked first, because after a timeout the exit code and the error text would say nothing
    // about the command's own verdict.
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
    QCOMPARE(ReadFile(SimChip()), chip);
}

#include "tst_veltracli_simulator.moc"
