// veltra-cli end to end on a pseudo-terminal, with a box model of the tests'
// own on the far side: what goes over the line, each way a box or a line can
// fail, and the exit status and line of each. Most runs shrink the protocol's
// waits by the test-only time scale; the few marked run on the wall clock.
#include "tests/cli/cliprocess.h"
#include "tests/cli/ptyboxmodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPort>
#include <csignal>
#include <QtTest>

// Runs veltra-cli as a child process against a simulated programmer box on a pseudo-terminal and
// checks both ends: the exit status, output and files on one side, the bytes the box took and its
// chip contents on the other. A test sets the box's chip and faults first, then starts the
// program, then compares. Qt Test calls init and cleanup around each test and each data row, so no
// chip, fault or file carries over. The expected statuses are 0 for success, 1 when the box or its
// answer is at fault, 3 when the port is, and 4 after a caught signal.
class tst_VeltraCliPty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readTakesTheChip();
    void programSendsTheImageThenVerifies();
    void wireLogMatchesTheLine();
    void boxVerifyMismatchOnTheWallClock();
    void strayBytesBeforeTheGoAreDropped();
    void bytesBeyondTheChipAreReported();
    void incompleteReadLeavesTheEarlierFile();
    void incompleteReadKeptOnlyWhenAsked_data();
    void incompleteReadKeptOnlyWhenAsked();
    void incompleteBackupNeverStartsTheOperation_data();
    void incompleteBackupNeverStartsTheOperation();
    void silentBox_data();
    void silentBox();
    void hangUpMidRead();
    void hangUpMidProgram();
    void busyPort();
    void caughtSignals_data();
    void caughtSignals();
    void updateSendsTheFirmware();
    void updateGivesUpAWrongEcho();
    void updateNeedsTheBootLoader();

private:
    // Blocks until the program has ended. Chip and faults must be set on m_box before the call,
    // since the whole exchange is over when it returns.
    CliProcess::Result Run(const QStringList &arguments, bool wallClock = false);

    // Made new by init for each test or row; the tests take the paths of their files from it.
    std::unique_ptr<CliProcess> m_cli;
    // Null while a _data function runs, because Qt Test calls that before init. Rows therefore
    // cannot hold the device path.
    std::unique_ptr<PtyBoxModel> m_box;
};

namespace {

// Scales the waits to a twentieth: a wait of 200 ms becomes 10 ms.
constexpr char TimeScale[] = "0.05";

// A firmware dump of `count` bytes, i & FFh each.
QString WriteFirmware(const QString &path, int count)
{
    // The declared size is padded to six digits, so 300 is written as 000300. The count must be at
    // least 1: the closing brace is written with the last byte, and a dump of none would stay
    // open.
    QByteArray text = "// test firmware\nconst unsigned char FlashDump[" + QByteArray::number(count).rightJustified(6, '0') + "]={";
    for (int i = 0; i < count; ++i)
        text += QByteArray("0x") + QByteArray::number(i & 0xFF, 16).rightJustified(2, '0') + (i + 1 < count ? "," : "};\n");
    return WriteFile(path, text);
}

// The bytes a dump from WriteFirmware stands for, by the same i & FFh rule: byte 255 is FFh and
// byte 256 is 00h again. The two must change together, or the update tests compare against the
// wrong image.
QByteArray FirmwareBytes(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i & 0xFF));
    return bytes;
}

// Splits at each space and knows no quoting, so an argument that itself holds a space cannot be
// written this way.
QStringList Words(const char *line)
{
    return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

void tst_VeltraCliPty::init()
{
    m_cli = std::make_unique<CliProcess>();
    m_box = std::make_unique<PtyBoxModel>();
    // A QVERIFY that fails here returns from init before the box is started. A missing
    // pseudo-terminal is a skip instead, as it says nothing about the program.
    QVERIFY(m_cli->isValid());
    if (!m_box->Start())
        QSKIP("no pseudo-terminal to be had");
}

void tst_VeltraCliPty::cleanup()
{
    // The box goes first, in the reverse of the order in which init made the two.
    m_box.reset();
    m_cli.reset();
}

CliProcess::Result tst_VeltraCliPty::Run(const QStringList &arguments, bool wallClock)
{
    // The variable is set on every call, also for the wall clock, where a scale of 1 leaves the
    // waits at their full length.
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), wallClock ? QStringLiteral("1") : QString::fromLatin1(TimeScale));
    // The common options go in front, so that the command word and its file stay last, as each
    // test wrote them. Even with -q, results, warnings and errors are expected in the output.
    return m_cli->Run(QStringList{QStringLiteral("-q"), QStringLiteral("-p"), m_box->DevicePath()} + arguments);
}

void tst_VeltraCliPty::readTakesTheChip()
{
    m_box->SetChip(Pattern(512, 1));
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("read"), out});
    // Standard error is compared before the exit status, so that a failing run shows the program's
    // own message and not just a number.
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(ReadFile(out), Pattern(512, 1));
    // The read takes three bytes: "x" for this chip of 512 bytes, "r" for the read and "c" as the
    // go. The tests with a chip of 256 bytes expect "y" in the first place.
    QCOMPARE(m_box->ReceivedBytes(), QByteArray("xrc"));
    QCOMPARE(result.out, QByteArray("read 512 bytes of the TMS370C756A into ") + out.toLocal8Bit() + "\n");
}

void tst_VeltraCliPty::programSendsTheImageThenVerifies()
{
    const QString file = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256, 2));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("program"), file});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // The verify is a command of its own, sent after the last data byte. Comparing the whole
    // stream also proves that nothing was sent between the two or after them.
    QCOMPARE(m_box->ReceivedBytes(), QByteArray("ypc") + Pattern(256, 2) + QByteArray("yvc"));
    // Only the 256 bytes of this chip are compared; what the model holds beyond them is not the
    // test's concern.
    QCOMPARE(m_box->Chip().left(256), Pattern(256, 2));
}

// What the log says went out is what the box took, and what came back is the chip.
void tst_VeltraCliPty::wireLogMatchesTheLine()
{
    m_box->SetChip(Pattern(256, 4));
    const QString log = m_cli->FilePath(QStringLiteral("wire.jsonl"));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C702"), QStringLiteral("--wire-log"), log, QStringLiteral("read"), m_cli->FilePath(QStringLiteral("out.bin"))});
    QCOMPARE(result.exitCode, 0);
    QByteArray tx;
    QByteArray rx;
    QList<double> times;
    for (const QByteArray &line : ReadFile(log).split('\n')) {
        // Splitting leaves an empty piece after the last newline. Parsed, it would give an empty
        // object, and as everything that is not "tx" goes to rx, a zero byte would be added to the
        // received data.
        if (line.isEmpty())
            continue;
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        const char byte = char(record.value(QStringLiteral("byte")).toInt());
        (record.value(QStringLiteral("dir")).toString() == QLatin1String("tx") ? tx : rx).append(byte);
        times.append(record.value(QStringLiteral("t")).toDouble());
    }
    // These three compares also fix the number of records, 3 sent and 256 received, so the fixed
    // indexes into times below are in range.
    QCOMPARE(tx, m_box->ReceivedBytes());
    QCOMPARE(tx, QByteArray("yrc"));
    QCOMPARE(rx, Pattern(256, 4));
    // Protocol times, whatever the scale: 10 ms after each command byte. The
    // box's bytes are logged as the port read them, after "c" and in order.
    QVERIFY(times.at(1) - times.at(0) >= 10.0);
    QVERIFY(times.at(2) - times.at(1) >= 10.0);
    // Starts at 3, the first byte from the chip, and compares it with the "c" at index 2.
    for (qsizetype i = 3; i < times.size(); ++i)
        QVERIFY2(times.at(i) >= times.at(i - 1), qPrintable(QString::number(i)));
}

// Bytes that came before "c" are no part of the image. They wait in the
// line before the program starts, so that no timing decides when they come.
void tst_VeltraCliPty::strayBytesBeforeTheGoAreDropped()
{
    m_box->SetChip(Pattern(256, 7));
    // Were these three bytes kept, the file would begin with 65h 11h 22h and the chip's image
    // would be shifted by three.
    m_box->SendUnasked(QByteArray("\x65\x11\x22"));
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C758A"), QStringLiteral("read"), out});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(ReadFile(out), Pattern(256, 7));
}

// The box sent 600 bytes for a chip of 256: the read is refused, the earlier
// file kept, and the wire log holds all 600 bytes that came.
void tst_VeltraCliPty::bytesBeyondTheChipAreReported()
{
    PtyBoxModel::Faults faults;
    // 256 bytes of the chip and 344 more make the 600 that come over the line.
    faults.extraAnswerBytes = 344;
    m_box->SetFaults(faults);
    m_box->SetChip(Pattern(256, 8));
    const QString out = WriteFile(m_cli->FilePath(QStringLiteral("out.bin")), "earlier");
    const QString log = m_cli->FilePath(QStringLiteral("wire.jsonl"));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C758A"), QStringLiteral("--wire-log"), log, QStringLiteral("read"), out});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: read: the box sent 344 bytes more than the TMS370C758A holds. The file \"%1\" was not written.").arg(out)});
    QCOMPARE(ReadFile(out), QByteArray("earlier"));
    QByteArray rx;
    for (const QByteArray &line : ReadFile(log).split('\n')) {
        // An empty line needs no skip here: it parses to an empty object, whose "dir" is not "rx".
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record.value(QStringLiteral("dir")).toString() == QLatin1String("rx"))
            rx.append(char(record.value(QStringLiteral("byte")).toInt()));
    }
    // The model's surplus bytes are A5h each. They must be in the log in full although the read
    // was refused.
    QCOMPARE(rx, Pattern(256, 8) + QByteArray(344, char(0xA5)));
}

void tst_VeltraCliPty::boxVerifyMismatchOnTheWallClock()
{
    QByteArray chip = Pattern(256, 6);
    // The image is handed over before byte 3 is changed. In the other order the chip and the image
    // last programmed would be equal and there would be no mismatch to find.
    m_box->SetLastProgrammed(chip);
    // Inverting all eight bits makes the byte differ whatever the pattern put there.
    chip[3] = char(~chip.at(3));
    m_box->SetChip(chip);
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C758A"), QStringLiteral("verify")}, true);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: verify: Verify ERROR: the TMS370C758A differs from the image last programmed, first at offset 3 (0x003)")});
    // 10 + 10 + 10 + 200 ms and four passes of 75 ms: the verify ends at the mismatch.
    QVERIFY2(result.milliseconds >= 530, qPrintable(QString::number(result.milliseconds)));
    // Offset 3 is reached in the fourth pass, so a pass checks one byte. Going through all 256
    // would take 256 x 75 ms, about 19 s, so staying under 5 s shows that the loop ended early.
    QVERIFY2(result.milliseconds < 5000, qPrintable(QString::number(result.milliseconds)));
}

void tst_VeltraCliPty::incompleteReadLeavesTheEarlierFile()
{
    PtyBoxModel::Faults faults;
    faults.stopAfter = 100;
    m_box->SetFaults(faults);
    const QString out = WriteFile(m_cli->FilePath(QStringLiteral("out.bin")), "earlier");
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C036"), QStringLiteral("read"), out});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: read: Only 100 of the 256 bytes came from the box; the rest of the image is not the chip's. The file \"%1\" was not written.").arg(out)});
    QCOMPARE(ReadFile(out), QByteArray("earlier"));
    // The wildcard also finds a temporary file left beside the target, such as out.bin.abc, which
    // a look at out.bin alone would miss.
    QCOMPARE(QDir(m_cli->Folder()).entryList({QStringLiteral("out.bin*")}, QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.bin")});
}

void tst_VeltraCliPty::incompleteReadKeptOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("kept");
    // -y answers the size question of program, never this one.
    QTest::newRow("-y") << "-y" << false;
    QTest::newRow("--yes") << "--yes" << false;
    QTest::newRow("--keep-incomplete") << "--keep-incomplete" << true;
}

// Each row meets the same short answer, 100 bytes of 256; only the flag decides between a refused
// read and a kept file with status 0.
void tst_VeltraCliPty::incompleteReadKeptOnlyWhenAsked()
{
    QFETCH(QString, flag);
    QFETCH(bool, kept);
    PtyBoxModel::Faults faults;
    faults.stopAfter = 100;
    m_box->SetFaults(faults);
    m_box->SetChip(Pattern(256, 8));
    const QString out = WriteFile(m_cli->FilePath(QStringLiteral("out.bin")), "earlier");
    const CliProcess::Result result = Run({flag, QStringLiteral("-c"), QStringLiteral("TMS370C036"), QStringLiteral("read"), out});
    QCOMPARE(result.exitCode, kept ? 0 : 1);
    // The passes after the last byte take 20h while the receive flag stays up.
    QCOMPARE(ReadFile(out), kept ? Pattern(100, 8) + QByteArray(156, ' ') : QByteArray("earlier"));
}

void tst_VeltraCliPty::incompleteBackupNeverStartsTheOperation_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The letter of the operation that must not reach the box: "p" for program, "b" for the bulk
    // erase.
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("program -y") << Words("-y program image.bin") << QByteArray("p");
    QTest::newRow("program --accept-size-mismatch") << Words("--accept-size-mismatch program image.bin") << QByteArray("p");
    QTest::newRow("erase -y") << Words("-y erase") << QByteArray("b");
    QTest::newRow("erase") << Words("erase") << QByteArray("b");
}

// A backup of 50 real bytes and 206 blanks is no backup: nothing is kept and
// the chip is not touched, whatever the flags.
void tst_VeltraCliPty::incompleteBackupNeverStartsTheOperation()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, command);
    PtyBoxModel::Faults faults;
    faults.stopAfter = 50;
    m_box->SetFaults(faults);
    m_box->SetChip(Pattern(256, 3));
    // The rows name image.bin without a folder, which works because the program runs in the folder
    // that FilePath points into. Its pattern differs from the chip's, so a program that did start
    // would show in the chip.
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256, 4));
    const QString folder = m_cli->FilePath(QStringLiteral("backups"));
    const CliProcess::Result result = Run(QStringList{QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("--backup"), folder} + arguments);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines().size(), 1);
    QVERIFY2(result.errLines().first().startsWith(QStringLiteral("veltra-cli: backup: Only 50 of the 256 bytes came from the box")), result.err.constData());
    QVERIFY2(result.errLines().first().endsWith(QStringLiteral("did not start.")), result.err.constData());
    // The read for the backup is all that goes out; neither the operation's command nor any data
    // follows it.
    QCOMPARE(m_box->ReceivedBytes(), QByteArray("yrc"));
    QVERIFY(!m_box->ReceivedBytes().contains(command));
    QCOMPARE(m_box->Chip().left(256), Pattern(256, 3));
    // The list is empty both when the folder was made and left empty and when it was never made;
    // either will do.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_VeltraCliPty::silentBox_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The %1 is filled in by silentBox, as the device path is not known when the rows are built.
    QTest::addColumn<QString>("line");
    // The port is named first: the box on it said nothing.
    QTest::newRow("read") << Words("-c TMS370C756A read out.bin")
                          << "veltra-cli: read: %1: The box did not answer: none of the 512 bytes came. The file \"out.bin\" was not written.";
    QTest::newRow("verify") << Words("-c TMS370C756A verify")
                            << "veltra-cli: verify: %1: The box did not answer the verify, so the chip was not checked. Check the cable, the adapter and the power supply of the box.";
    QTest::newRow("verify against") << Words("-c TMS370C756A verify --against image.bin")
                                    << "veltra-cli: verify: %1: The box did not answer: none of the 512 bytes came.";
}

// On the wall clock: a box that says nothing ends the loop after the first 200 ms.
void tst_VeltraCliPty::silentBox()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    PtyBoxModel::Faults faults;
    faults.silent = true;
    m_box->SetFaults(faults);
    // Only the "verify against" row reads this file; at 512 bytes it fits the chip, so the silent
    // box is the only thing left to complain of.
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    const CliProcess::Result result = Run(arguments, true);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines(), QStringList{line.arg(m_box->DevicePath())});
    // No earlier file is written in this test, so any out.bin found here would have come from the
    // failed read.
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("out.bin"))));
    // The box's silence has to end the loop early: the verify alone, at 75 ms for each of 512
    // bytes, would otherwise take over 38 s.
    QVERIFY2(result.milliseconds < 5000, qPrintable(QString::number(result.milliseconds)));
}

void tst_VeltraCliPty::hangUpMidRead()
{
    PtyBoxModel::Faults faults;
    // The line drops after 40 of the 512 bytes. Unlike a box that merely stops sending, this is a
    // failure of the port: status 3 instead of 1, and a message that names the port and no
    // operation.
    faults.hangUpAfterSent = 40;
    m_box->SetFaults(faults);
    const QString out = WriteFile(m_cli->FilePath(QStringLiteral("out.bin")), "earlier");
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("read"), out});
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: the port failed while reading (unplugged or hung up?) (Error reading comm port)").arg(m_box->DevicePath())});
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(ReadFile(out), QByteArray("earlier"));
}

void tst_VeltraCliPty::hangUpMidProgram()
{
    PtyBoxModel::Faults faults;
    // The image has 512 bytes, so the line drops while data is still being sent.
    faults.hangUpAfterReceived = 100;
    m_box->SetFaults(faults);
    const QString file = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("program"), file});
    QCOMPARE(result.errLines().size(), 1);
    // The text is compared only up to "while", so the test holds whether the program notices the
    // loss when writing or when reading.
    QVERIFY2(result.errLines().first().startsWith(QStringLiteral("veltra-cli: %1: the port failed while").arg(m_box->DevicePath())), result.err.constData());
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(ReadFile(file), Pattern(512));
}

void tst_VeltraCliPty::busyPort()
{
    // QSerialPort opens a port for exclusive access. The holder lives to the end of the test, so
    // the port is taken during the whole run.
    QSerialPort holder(m_box->DevicePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("erase")});
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(result.errLines().size(), 1);
    QVERIFY2(result.errLines().first().startsWith(QStringLiteral("veltra-cli: %1: the port is held by another program").arg(m_box->DevicePath())), result.err.constData());
    // An erase cannot be undone, so not even the letter that selects the chip may have gone out.
    QVERIFY(m_box->ReceivedBytes().isEmpty());
}

void tst_VeltraCliPty::caughtSignals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("signalNumbers");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QByteArray>("sent");
    // The count expected in the JSON result: bytes read, checked or programmed before the stop,
    // and 0 for operations that carry no data.
    QTest::addColumn<int>("bytes");

    const QString stopping = QStringLiteral("veltra-cli: interrupted; stopping where the box allows it");
    const auto unstoppable = [](const char *operation) {
        return QStringLiteral("veltra-cli: interrupted; the box must not be interrupted during %1, which finishes first, then veltra-cli stops")
            .arg(QLatin1String(operation));
    };
    // The stream ends with the image. A "yvc" after it, as in an undisturbed program run, would
    // fail the compare.
    const QByteArray program = QByteArray("ypc") + Pattern(256, 2);
    // READ and VERIFY stop between passes: the passes up to the 10 % line.
    QTest::newRow("read, INT") << Words("-c TMS370C756A read out.bin") << QList<int>{SIGINT} << stopping << QByteArray("xrc") << 52;
    QTest::newRow("read, TERM") << Words("-c TMS370C756A read out.bin") << QList<int>{SIGTERM} << stopping << QByteArray("xrc") << 52;
    QTest::newRow("read, HUP") << Words("-c TMS370C756A read out.bin") << QList<int>{SIGHUP} << stopping << QByteArray("xrc") << 52;
    // The 10 % line comes with the first whole byte at or above a tenth: 25.6 of 256 gives 26
    // here, and 51.2 of 512 gives 52 in the read rows.
    QTest::newRow("verify, INT") << Words("-c TMS370C742A verify") << QList<int>{SIGINT} << stopping << QByteArray("yvc") << 26;
    // PROGRAM's data, CLEAR WPO and BULK ERASE run to their end; no verify follows.
    QTest::newRow("program, INT") << Words("-c TMS370C742A program image.bin") << QList<int>{SIGINT} << unstoppable("PROGRAM") << program << 256;
    QTest::newRow("program, TERM") << Words("-c TMS370C742A program image.bin") << QList<int>{SIGTERM} << unstoppable("PROGRAM") << program << 256;
    QTest::newRow("program, HUP") << Words("-c TMS370C742A program image.bin") << QList<int>{SIGHUP} << unstoppable("PROGRAM") << program << 256;
    // The second signal must neither cut the data short nor bring a second notice.
    QTest::newRow("program, Ctrl-C twice") << Words("-c TMS370C742A program image.bin") << QList<int>{SIGINT, SIGINT} << unstoppable("PROGRAM") << program << 256;
    QTest::newRow("program, three signals") << Words("-c TMS370C742A program image.bin") << QList<int>{SIGINT, SIGTERM, SIGHUP} << unstoppable("PROGRAM") << program << 256;
    // The erase and clear-wpo streams are two bytes long, with no "c" after the command.
    QTest::newRow("erase, INT") << Words("-c TMS370C756A erase") << QList<int>{SIGINT} << unstoppable("BULK ERASE") << QByteArray("xb") << 0;
    QTest::newRow("clear-wpo, HUP") << Words("-c TMS370C756A clear-wpo") << QList<int>{SIGHUP} << unstoppable("CLEAR WPO") << QByteArray("xw") << 0;
}

// The signals come while the program is held at its first line on standard
// error (the pipe is full): at the 10 % line of a READ, VERIFY or PROGRAM,
// at the line that tells CLEAR WPO or BULK ERASE has begun. Where it is held
// is known, not guessed from a time.
void tst_VeltraCliPty::caughtSignals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, signalNumbers);
    QFETCH(QString, notice);
    QFETCH(QByteArray, sent);
    QFETCH(int, bytes);
    m_box->SetChip(Pattern(512, 1));
    // Agrees with the first 256 bytes of the chip, so the verify row cannot end in a mismatch
    // before its signal comes.
    m_box->SetLastProgrammed(Pattern(256, 1));
    const QString out = WriteFile(m_cli->FilePath(QStringLiteral("out.bin")), "earlier");
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256, 2));
    // Set by hand because Run is not used: it would pass -q, and this test needs the progress
    // lines to hold the program at.
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), QString::fromLatin1(TimeScale));
    // The function is asked with the program's process id whether it is stuck writing to standard
    // error; the signals are sent once that holds.
    const CliProcess::Result result = m_cli->RunSignalled(QStringList{QStringLiteral("--json"), QStringLiteral("-p"), m_box->DevicePath()} + arguments,
                                                          [](qint64 pid) { return CliProcess::BlockedWritingError(pid); }, signalNumbers);
    QVERIFY(result.finished);
    // A status of its own shows that the program caught the signal and ended by itself, instead of
    // being killed by it.
    QCOMPARE(result.exitCode, 4);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("interrupted"));
    QCOMPARE(json.value(QStringLiteral("exit_status")).toInt(), 4);
    QCOMPARE(json.value(QStringLiteral("bytes")).toInt(), bytes);
    // Answered once, at once; the last line says what was done.
    QCOMPARE(result.errLines().count(notice), 1);
    // The name of the signal is left open, since a row may send three different ones.
    QVERIFY2(result.errLines().last().startsWith(QStringLiteral("veltra-cli: interrupted by SIG")), result.err.constData());
    QCOMPARE(m_box->ReceivedBytes(), sent);
    QCOMPARE(ReadFile(out), QByteArray("earlier"));
    QCOMPARE(QDir(m_cli->Folder()).entryList({QStringLiteral("out.bin*")}, QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.bin")});
    // An interrupted program must leave the chip with the whole image, not a part of it.
    if (sent.startsWith("ypc"))
        QCOMPARE(m_box->Chip().left(256), Pattern(256, 2));
    if (sent == "xb")
        QCOMPARE(m_box->Chip(), QByteArray(512, char(0xFF)));
}

void tst_VeltraCliPty::updateSendsTheFirmware()
{
    // Without this the model does not answer as a boot loader, and the update ends as in
    // updateNeedsTheBootLoader.
    m_box->SetBootLoader(true);
    const QString firmware = WriteFirmware(m_cli->FilePath(QStringLiteral("veltrauf.hex")), 300);
    const CliProcess::Result result = Run({QStringLiteral("--json"), QStringLiteral("update"), firmware}, true);
    // Two whole blocks; the 40 bytes beyond them are not sent, and that is said.
    const QString warning = QStringLiteral("the dump declares 300 bytes; the last 40 do not fill a 130-byte block and are not sent");
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: warning: ") + warning});
    QCOMPARE(result.exitCode, 0);
    // Two blocks of 130 bytes make 260; the expected bytes wrap to 00h at byte 256, inside the
    // second block.
    QCOMPARE(m_box->Firmware(), FirmwareBytes(260));
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("operation")).toString(), QStringLiteral("update"));
    QCOMPARE(json.value(QStringLiteral("bytes")).toInt(), 260);
    // The same text goes to both places: after a prefix on standard error, and bare in the JSON.
    QCOMPARE(json.value(QStringLiteral("warnings")).toArray(), QJsonArray{warning});
}

void tst_VeltraCliPty::updateGivesUpAWrongEcho()
{
    m_box->SetBootLoader(true);
    PtyBoxModel::Faults faults;
    faults.wrongEcho = true;
    m_box->SetFaults(faults);
    // 260 bytes fill two blocks exactly, so no warning about a remainder joins the one error line
    // expected below.
    const QString firmware = WriteFirmware(m_cli->FilePath(QStringLiteral("veltrauf.hex")), 260);
    const CliProcess::Result result = Run({QStringLiteral("update"), firmware}, true);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: the box answered the block at byte 0 with a wrong echo 10 times; update given up").arg(m_box->DevicePath())});
    QCOMPARE(result.exitCode, 1);
    // The update ends at the first block, and a block whose echo was never right must not count as
    // firmware.
    QVERIFY(m_box->Firmware().isEmpty());
}

void tst_VeltraCliPty::updateNeedsTheBootLoader()
{
    const QString firmware = WriteFirmware(m_cli->FilePath(QStringLiteral("veltrauf.hex")), 260);
    // The boot loader is left off, as in each new model, so the update has to end when the box is
    // identified, with status 1 since the port itself works.
    const CliProcess::Result result = Run({QStringLiteral("update"), firmware}, true);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: Wrong Programmer ID").arg(m_box->DevicePath())});
    QCOMPARE(result.exitCode, 1);
}

// The guiless main makes a QCoreApplication, so the tests need no display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_VeltraCliPty)
#include "tst_veltracli_pty.moc"
