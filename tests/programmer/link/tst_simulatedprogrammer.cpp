/*
 * Plays the program's side of the line against a simulated programmer and checks its answers, its
 * chip contents and its faults. A command is a family letter followed by an action letter and, for
 * reading, programming and verifying, a confirming "c", as in "yrc". Every data row gets a new
 * virtual clock and an opened box from init(). Answers arrive only while that clock moves, so
 * Send() writes and then lets time pass before TakeAll() collects the bytes. The last two tests
 * set a second programmer on the storage of the first to show that the chip outlives the object.
 */
#include "link/clock.h"
#include "window/devicefactory.h"
#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "link/simulatedprogrammer.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The bytes start 3, 10, 17 and wrap at 256: i = 37 gives 262, stored as 6. As 7 is odd, 256 bytes
// in a row are all different, so a shifted or missing byte shows. Pattern(256) equals the first
// half of Pattern(512).
QByteArray Pattern(qint64 size)
{
    QByteArray bytes;
    for (qint64 i = 0; i < size; ++i)
        bytes.append(char(i * 7 + 3));
    return bytes;
}

} // namespace

class tst_SimulatedProgrammer : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readAnswer_data();
    void readAnswer();
    void answerIsPacedOneByteTimeApart();
    void programStoresImage();
    void verifyStatus_data();
    void verifyStatus();
    void wpoAndErase();
    void abortDropsCommand();
    void closingEndsSession();
    void failures_data();
    void failures();
    void storagePersistsChip();
    void simulatorProfileKeepsChipBetweenRuns();

private:
    // Sends the bytes and lets the given time pass.
    void Send(const QByteArray &bytes, int waitMs = 10);
    QByteArray TakeAll();

    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<SimulatedProgrammer> m_box;
};

void tst_SimulatedProgrammer::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_box = std::make_unique<SimulatedProgrammer>(*m_clock);
    m_box->Open(LineSettings{}, 512);
}

void tst_SimulatedProgrammer::Send(const QByteArray &bytes, int waitMs)
{
    m_box->Write(bytes);
    m_clock->Delay(float(waitMs));
}

QByteArray tst_SimulatedProgrammer::TakeAll()
{
    // Takes only what has arrived by now; bytes still due come later, as the clock moves on.
    return m_box->Read(m_box->BytesAvailable());
}

void tst_SimulatedProgrammer::readAnswer_data()
{
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<qint64>("stopAfter");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<qint64>("expected");

    // A stopAfter of -1 sets no limit, so the family alone decides the length of the answer.
    QTest::newRow("x sends 512") << QByteArray("x") << qint64(-1) << false << qint64(512);
    QTest::newRow("y sends 256") << QByteArray("y") << qint64(-1) << false << qint64(256);
    QTest::newRow("t sends 256") << QByteArray("t") << qint64(-1) << false << qint64(256);
    QTest::newRow("stops after 17") << QByteArray("y") << qint64(17) << false << qint64(17);
    QTest::newRow("silent") << QByteArray("x") << qint64(-1) << true << qint64(0);
}

void tst_SimulatedProgrammer::readAnswer()
{
    QFETCH(QByteArray, family);
    QFETCH(qint64, stopAfter);
    QFETCH(bool, silent);
    QFETCH(qint64, expected);

    m_box->SetEeprom(Pattern(512));
    m_box->StopAfter(stopAfter);
    m_box->SetSilent(silent);
    Send(family + "rc", 1000);
    // A short answer must still be the start of the chip: 17 means its first 17 bytes, and 0 an
    // empty array.
    QCOMPARE(TakeAll(), Pattern(512).left(expected));
}

void tst_SimulatedProgrammer::answerIsPacedOneByteTimeApart()
{
    QList<Clock::Microseconds> arrivals;
    // Notes the virtual time of each signal. The size check below thus also demands one signal for
    // each byte.
    connect(m_box.get(), &SerialDevice::DataArrived, this, [&] { arrivals << m_clock->Now(); });
    Send("yrc", 1000);
    QCOMPARE(arrivals.size(), 256);
    // This compares with an absolute time, which works because "yrc" goes out before the new clock
    // has moved.
    QCOMPARE(arrivals.first(), SimulatedProgrammer::DefaultAnswerDelay + SimulatedBox::ByteTime);
    for (int i = 1; i < arrivals.size(); ++i)
        QCOMPARE(arrivals.at(i) - arrivals.at(i - 1), SimulatedBox::ByteTime);
}

void tst_SimulatedProgrammer::programStoresImage()
{
    QByteArray image;
    for (int i = 0; i < 256; ++i)
        image.append(char(i));
    Send("ypc");
    for (const char byte : image)
        Send(QByteArray(1, byte), 2);
    QCOMPARE(m_box->Eeprom().left(256), image);
    // The y family programs only 256 bytes, so the upper half keeps the 0xFF of an unwritten chip.
    QCOMPARE(m_box->Eeprom().mid(256), QByteArray(256, char(0xFF)));
    QCOMPARE(m_box->LastProgrammed(), image);
    // Back to the preamble: a read now returns the programmed bytes.
    Send("yrc", 1000);
    QCOMPARE(TakeAll(), image);
}

void tst_SimulatedProgrammer::verifyStatus_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<qint64>("mismatchAt");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray chip = Pattern(256);
    QByteArray differsAt9 = chip;
    // Index 8 is the ninth cell. Its value 8 * 7 + 3 = 59 is inverted and so certainly differs.
    // Eight matching cells give eight zero bytes, then "e" ends the answer.
    differsAt9[8] = char(~chip.at(8));
    QTest::newRow("matching chip") << chip << qint64(0) << QByteArray(256, '\0');
    QTest::newRow("cell 9 differs") << differsAt9 << qint64(0) << QByteArray(8, '\0') + "e";
    // Passes count from 1 and 0 means no forced fault. Failing at pass 5 leaves four zero bytes
    // before the "e", although the chip matches.
    QTest::newRow("told to fail at pass 5") << chip << qint64(5) << QByteArray(4, '\0') + "e";
    QTest::newRow("nothing programmed") << QByteArray() << qint64(0) << QByteArray("e");
}

void tst_SimulatedProgrammer::verifyStatus()
{
    QFETCH(QByteArray, reference);
    QFETCH(qint64, mismatchAt);
    QFETCH(QByteArray, expected);

    m_box->SetEeprom(Pattern(256));
    // Verifying compares the chip with the last programmed image, so a row can make them differ
    // without programming anything.
    m_box->SetLastProgrammed(reference);
    m_box->MismatchAtPass(mismatchAt);
    Send("yvc", 1000);
    QCOMPARE(TakeAll(), expected);
}

void tst_SimulatedProgrammer::wpoAndErase()
{
    m_box->SetEeprom(Pattern(512));
    QCOMPARE(m_box->Wpo(), quint8(0xFF));
    Send("xw", 500);
    QCOMPARE(m_box->Wpo(), quint8(0x00));
    // Setting Wpo must leave the chip contents alone; only the erase that follows fills them with
    // 0xFF.
    QCOMPARE(m_box->Eeprom(), Pattern(512));
    Send("xb", 500);
    QCOMPARE(m_box->Eeprom(), QByteArray(512, char(0xFF)));
    // Neither command sends anything back.
    QCOMPARE(m_box->BytesAvailable(), 0);
}

void tst_SimulatedProgrammer::abortDropsCommand()
{
    Send("ype");
    // After "e" the box waits for a family code again: "c" alone does nothing.
    Send("c", 1000);
    QCOMPARE(m_box->BytesAvailable(), 0);
    Send("zz");
    QCOMPARE(m_box->Eeprom(), QByteArray(512, char(0xFF)));
    // A full command still works after the abort and the stray letters, so neither has left the
    // box in the middle of a command.
    Send("yrc", 1000);
    QCOMPARE(m_box->BytesAvailable(), 256);
}

void tst_SimulatedProgrammer::closingEndsSession()
{
    // After 50 ms part of the answer has arrived, so the session is closed in the middle of it.
    Send("xrc", 50);
    QVERIFY(m_box->BytesAvailable() > 0);
    m_box->Close();
    m_box->Open(LineSettings{}, 512);
    m_clock->Delay(1000);
    // Nothing of the earlier answer reaches the new session.
    QCOMPARE(m_box->BytesAvailable(), 0);
    // The 50 ms passed in Send() are 50000 microseconds. Neither the reopening nor the later delay
    // may move this time.
    QCOMPARE(m_box->LastClosedAt(), Clock::Microseconds(50000));
}

void tst_SimulatedProgrammer::failures_data()
{
    QTest::addColumn<bool>("afterReceived");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("code");

    // The two bytes of "yr" reach the count, so the box fails before the command is confirmed.
    QTest::newRow("after the command") << true << qint64(2) << 8019;
    QTest::newRow("after 40 answer bytes") << false << qint64(40) << 8020;
    QTest::newRow("any code") << false << qint64(1) << 8999;
}

void tst_SimulatedProgrammer::failures()
{
    QFETCH(bool, afterReceived);
    QFETCH(qint64, count);
    QFETCH(int, code);

    QSignalSpy failed(m_box.get(), &SerialDevice::Failed);
    QVERIFY(failed.isValid());
    if (afterReceived)
        m_box->FailAfterReceived(count, code);
    else
        m_box->FailAfterSent(count, code);
    m_box->Write("yr");
    // Even with the count reached, Write() itself does not close the port; the failure comes as
    // the clock moves.
    QVERIFY(m_box->IsOpen());
    m_clock->Delay(10);
    // Where the failure counts received bytes, the port is closed by now and must not be written
    // to. The other rows need the "c" to start the answer whose bytes are counted.
    if (m_box->IsOpen()) {
        m_box->Write("c");
        m_clock->Delay(1000);
    }
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), code);
    QVERIFY(!m_box->IsOpen());
    // A failure after the command comes before "c" could be sent.
    QCOMPARE(qint64(m_box->Received().size()), afterReceived ? qint64(2) : qint64(3));
}

void tst_SimulatedProgrammer::storagePersistsChip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("chip.eeprom"));
    // The file does not exist yet; the box starts with an unwritten chip and creates it.
    m_box->SetStorageFile(file);
    Send("xpc", 40);
    for (const char byte : Pattern(512))
        Send(QByteArray(1, byte), 2);
    Send("xw", 500);
    m_box->Close();

    SimulatedProgrammer later(*m_clock);
    // This box is never opened: setting the file is enough to bring back the chip, the last image
    // and Wpo.
    later.SetStorageFile(file);
    QCOMPARE(later.Eeprom(), Pattern(512));
    QCOMPARE(later.LastProgrammed(), Pattern(512));
    QCOMPARE(later.Wpo(), quint8(0x00));
}

// Two runs of the program with a profile whose ports lead to the simulator:
// what the first programmed, the second reads back.
void tst_SimulatedProgrammer::simulatorProfileKeepsChipBetweenRuns()
{
    IsolatedSettings profile;
    QVERIFY(profile.isValid());
    // Has to be stored before the factory is asked for port 2, as this entry leads that port to
    // the simulator.
    Global::Settings()->setValue(QStringLiteral("Ports/Comm2"), QStringLiteral("simulator"));

    const auto firstRun = MakeDeviceFactory(*m_clock)(2);
    QVERIFY(firstRun);
    firstRun->Open(LineSettings{}, 512);
    firstRun->Write("ypc");
    m_clock->Delay(40);
    // The whole image goes out in one write and the port is closed with no time passing, so the
    // box must have stored it by then.
    firstRun->Write(Pattern(256));
    firstRun->Close();

    const auto secondRun = MakeDeviceFactory(*m_clock)(2);
    // The first device still exists here. Two different objects mean that the image can only have
    // come through the storage.
    QVERIFY(secondRun && secondRun != firstRun);
    secondRun->Open(LineSettings{}, 512);
    secondRun->Write("yrc");
    m_clock->Delay(1000);
    QCOMPARE(secondRun->Read(512), Pattern(256));
    QVERIFY(QFileInfo(Global::Settings()->fileName()).absolutePath().startsWith(profile.Folder()));
}

QTEST_GUILESS_MAIN(tst_SimulatedProgrammer)
#include "tst_simulatedprogrammer.moc"
