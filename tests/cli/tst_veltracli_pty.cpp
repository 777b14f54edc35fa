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
#include <QtTest>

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
    void incompleteReadLeavesTheEarlierFile();
    void incompleteReadKeptWithYes();
    void silentBox_data();
    void silentBox();
    void hangUpMidRead();
    void hangUpMidProgram();
    void busyPort();
    void interruptStopsARead();
    void updateSendsTheFirmware();
    void updateGivesUpAWrongEcho();
    void updateNeedsTheBootLoader();

private:
    CliProcess::Result Run(const QStringList &arguments, bool wallClock = false);

    std::unique_ptr<CliProcess> m_cli;
    std::unique_ptr<PtyBoxModel> m_box;
};

namespace {

constexpr char TimeScale[] = "0.05";

// A firmware dump of `count` bytes, i & FFh each.
QString WriteFirmware(const QString &path, int count)
{
    QByteArray text = "// test firmware\nconst unsigned char FlashDump[" + QByteArray::number(count).rightJustified(6, '0') + "]={";
    for (int i = 0; i < count; ++i)
        text += QByteArray("0x") + QByteArray::number(i & 0xFF, 16).rightJustified(2, '0') + (i + 1 < count ? "," : "};\n");
    return WriteFile(path, text);
}

QByteArray FirmwareBytes(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i & 0xFF));
    return bytes;
}

QStringList Words(const char *line)
{
    return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

void tst_VeltraCliPty::init()
{
    m_cli = std::make_unique<CliProcess>();
    m_box = std::make_unique<PtyBoxModel>();
    QVERIFY(m_cli->isValid());
    if (!m_box->Start())
        QSKIP("no pseudo-terminal to be had");
}

void tst_VeltraCliPty::cleanup()
{
    m_box.reset();
    m_cli.reset();
}

CliProcess::Result tst_VeltraCliPty::Run(const QStringList &arguments, bool wallClock)
{
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), wallClock ? QStringLiteral("1") : QString::fromLatin1(TimeScale));
    return m_cli->Run(QStringList{QStringLiteral("-q"), QStringLiteral("-p"), m_box->DevicePath()} + arguments);
}

void tst_VeltraCliPty::readTakesTheChip()
{
    m_box->SetChip(Pattern(512, 1));
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("read"), out});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(ReadFile(out), Pattern(512, 1));
    QCOMPARE(m_box->ReceivedBytes(), QByteArray("xrc"));
    QCOMPARE(result.out, QByteArray("read 512 bytes of the TMS370C756A into ") + out.toLocal8Bit() + "\n");
}

void tst_VeltraCliPty::programSendsTheImageThenVerifies()
{
    const QString file = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(256, 2));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C742A"), QStringLiteral("program"), file});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(m_box->ReceivedBytes(), QByteArray("ypc") + Pattern(256, 2) + QByteArray("yvc"));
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
        if (line.isEmpty())
            continue;
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        const char byte = char(record.value(QStringLiteral("byte")).toInt());
        (record.value(QStringLiteral("dir")).toString() == QLatin1String("tx") ? tx : rx).append(byte);
        times.append(record.value(QStringLiteral("t")).toDouble());
    }
    QCOMPARE(tx, m_box->ReceivedBytes());
    QCOMPARE(tx, QByteArray("yrc"));
    QCOMPARE(rx, Pattern(256, 4));
    // Protocol times, whatever the scale: 10 ms after each command byte, 75 ms a pass.
    QVERIFY(times.at(1) - times.at(0) >= 10.0);
    QVERIFY(times.at(2) - times.at(1) >= 10.0);
    QVERIFY(times.at(3) - times.at(2) >= 10.0 + 200.0 + 75.0);
    for (qsizetype i = 4; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= 75.0, qPrintable(QString::number(i)));
}

void tst_VeltraCliPty::boxVerifyMismatchOnTheWallClock()
{
    QByteArray chip = Pattern(256, 6);
    m_box->SetLastProgrammed(chip);
    chip[3] = char(~chip.at(3));
    m_box->SetChip(chip);
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C758A"), QStringLiteral("verify")}, true);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: verify: Verify ERROR: the TMS370C758A differs from the image last programmed, first at offset 3 (0x003)")});
    // 10 + 10 + 10 + 200 ms and four passes of 75 ms: the verify ends at the mismatch.
    QVERIFY2(result.milliseconds >= 530, qPrintable(QString::number(result.milliseconds)));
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
    QCOMPARE(QDir(m_cli->Folder()).entryList({QStringLiteral("out.bin*")}, QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.bin")});
}

void tst_VeltraCliPty::incompleteReadKeptWithYes()
{
    PtyBoxModel::Faults faults;
    faults.stopAfter = 100;
    m_box->SetFaults(faults);
    m_box->SetChip(Pattern(256, 8));
    const QString out = m_cli->FilePath(QStringLiteral("out.bin"));
    const CliProcess::Result result = Run({QStringLiteral("-y"), QStringLiteral("-c"), QStringLiteral("TMS370C036"), QStringLiteral("read"), out});
    QCOMPARE(result.exitCode, 0);
    // The passes after the last byte take 20h while the receive flag stays up.
    QCOMPARE(ReadFile(out), Pattern(100, 8) + QByteArray(156, ' '));
}

void tst_VeltraCliPty::silentBox_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("read") << Words("-c TMS370C756A read out.bin")
                          << "veltra-cli: read: The box did not answer: none of the 512 bytes came. The file \"out.bin\" was not written.";
    QTest::newRow("verify") << Words("-c TMS370C756A verify")
                            << "veltra-cli: verify: The box did not answer the verify, so the chip was not checked. Check the cable, the adapter and the power supply of the box.";
    QTest::newRow("verify against") << Words("-c TMS370C756A verify --against image.bin")
                                    << "veltra-cli: verify: The box did not answer: none of the 512 bytes came.";
}

// On the wall clock: a box that says nothing ends the loop after the first 200 ms.
void tst_VeltraCliPty::silentBox()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    PtyBoxModel::Faults faults;
    faults.silent = true;
    m_box->SetFaults(faults);
    WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    const CliProcess::Result result = Run(arguments, true);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errLines(), QStringList{line});
    QVERIFY(!QFile::exists(m_cli->FilePath(QStringLiteral("out.bin"))));
    QVERIFY2(result.milliseconds < 5000, qPrintable(QString::number(result.milliseconds)));
}

void tst_VeltraCliPty::hangUpMidRead()
{
    PtyBoxModel::Faults faults;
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
    faults.hangUpAfterReceived = 100;
    m_box->SetFaults(faults);
    const QString file = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(512));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("program"), file});
    QCOMPARE(result.errLines().size(), 1);
    QVERIFY2(result.errLines().first().startsWith(QStringLiteral("veltra-cli: %1: the port failed while").arg(m_box->DevicePath())), result.err.constData());
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(ReadFile(file), Pattern(512));
}

void tst_VeltraCliPty::busyPort()
{
    QSerialPort holder(m_box->DevicePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const CliProcess::Result result = Run({QStringLiteral("-c"), QStringLiteral("TMS370C756A"), QStringLiteral("erase")});
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(result.errLines().size(), 1);
    QVERIFY2(result.errLines().first().startsWith(QStringLiteral("veltra-cli: %1: the port is held by another program").arg(m_box->DevicePath())), result.err.constData());
    QVERIFY(m_box->ReceivedBytes().isEmpty());
}

// Ctrl-C during the passes: the read stops at the next one and leaves the
// earlier file, and nothing beside it.
void tst_VeltraCliPty::interruptStopsARead()
{
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), QString::fromLatin1(TimeScale));
    const QString out = WriteFile(m_cli->FilePath(QStringLiteral("out.bin")), "earlier");
    const QStringList arguments{QStringLiteral("-q"), QStringLiteral("-p"), m_box->DevicePath(), QStringLiteral("-c"),
                                QStringLiteral("TMS370C756A"), QStringLiteral("read"), out};
    const CliProcess::Result result = m_cli->RunInterrupted(arguments, 700);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: read: READ was stopped before the box had finished. No file was changed.")});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(ReadFile(out), QByteArray("earlier"));
    QCOMPARE(QDir(m_cli->Folder()).entryList({QStringLiteral("out.bin*")}, QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.bin")});
}

void tst_VeltraCliPty::updateSendsTheFirmware()
{
    m_box->SetBootLoader(true);
    const QString firmware = WriteFirmware(m_cli->FilePath(QStringLiteral("veltrauf.hex")), 300);
    const CliProcess::Result result = Run({QStringLiteral("--json"), QStringLiteral("update"), firmware}, true);
    // Two whole blocks; the 40 bytes beyond them are not sent, and that is said.
    const QString warning = QStringLiteral("the dump declares 300 bytes; the last 40 do not fill a 130-byte block and are not sent");
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: warning: ") + warning});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(m_box->Firmware(), FirmwareBytes(260));
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(QStringLiteral("operation")).toString(), QStringLiteral("update"));
    QCOMPARE(json.value(QStringLiteral("bytes")).toInt(), 260);
    QCOMPARE(json.value(QStringLiteral("warnings")).toArray(), QJsonArray{warning});
}

void tst_VeltraCliPty::updateGivesUpAWrongEcho()
{
    m_box->SetBootLoader(true);
    PtyBoxModel::Faults faults;
    faults.wrongEcho = true;
    m_box->SetFaults(faults);
    const QString firmware = WriteFirmware(m_cli->FilePath(QStringLiteral("veltrauf.hex")), 260);
    const CliProcess::Result result = Run({QStringLiteral("update"), firmware}, true);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: the box answered the block at byte 0 with a wrong echo 10 times; update given up").arg(m_box->DevicePath())});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(m_box->Firmware().isEmpty());
}

void tst_VeltraCliPty::updateNeedsTheBootLoader()
{
    const QString firmware = WriteFirmware(m_cli->FilePath(QStringLiteral("veltrauf.hex")), 260);
    const CliProcess::Result result = Run({QStringLiteral("update"), firmware}, true);
    QCOMPARE(result.errLines(), QStringList{QStringLiteral("veltra-cli: %1: Wrong Programmer ID").arg(m_box->DevicePath())});
    QCOMPARE(result.exitCode, 1);
}

QTEST_GUILESS_MAIN(tst_VeltraCliPty)
#include "tst_veltracli_pty.moc"
