#include "bootloadersimulator.h"
#include "read_write.h"

#include <QElapsedTimer>
#include <QTest>

#include <termios.h>

using namespace std::chrono_literals;

class tst_Read_write : public QObject
{
    Q_OBJECT

private slots:
    void openFailureNamesThePort_data();
    void openFailureNamesThePort();
    void earlierInputIsDiscarded();
    void query_data();
    void query();
    void unknownQuerySendsNothing();
    void writeLastsItsLineTime();
    void settingsRestoredOnDestruction();
    void blockedWriteGivesUp();
};

void tst_Read_write::openFailureNamesThePort_data()
{
    QTest::addColumn<bool>("held");

    QTest::newRow("no such device") << false;
    QTest::newRow("held by another owner") << true;
}

void tst_Read_write::openFailureNamesThePort()
{
    QFETCH(bool, held);
    BootLoaderSimulator box;
    QVERIFY(box.isReady());
    const QString device = held ? box.devicePath() : QStringLiteral("/dev/veltra-no-such-port");
    std::optional<IO_DLL_R_W> holder;
    if (held)
        holder.emplace(device);

    {
        IO_DLL_R_W refused(device);
        QCOMPARE(refused.GetErrorText(), QStringLiteral("Error Open Port ") + device);
    }

    // The refused object left the holder's port alone.
    if (holder) {
        QCOMPARE(holder->GetErrorText(), QString());
        QCOMPARE(holder->Query(IO_DLL_R_W::IdentifyCommand), QStringLiteral("VELTRA Programmer V1.9"));
    }
}

void tst_Read_write::earlierInputIsDiscarded()
{
    BootLoaderSimulator box;
    box.sendRaw("stale");
    QTest::qWait(20);
    IO_DLL_R_W port(box.devicePath());
    QCOMPARE(port.GetErrorText(), QString());
    QCOMPARE(port.ReadByte(), quint8(0));
}

void tst_Read_write::query_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("leftUnread");

    QTest::newRow("ended by zero byte") << QByteArray("BOOT370\0", 8) << QStringLiteral("BOOT370") << QByteArray();
    QTest::newRow("120 characters, no zero byte")
        << QByteArray(100, 'A') + QByteArray(20, 'B') << QString(100, QLatin1Char('A')) << QByteArray(20, 'B');
    QTest::newRow("silent box") << QByteArray() << QString() << QByteArray();
}

void tst_Read_write::query()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, expected);
    QFETCH(QByteArray, leftUnread);
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.bootModeAnswer = answer;
    BootLoaderSimulator box(behaviour);
    IO_DLL_R_W port(box.devicePath());

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(port.Query(IO_DLL_R_W::BootModeCommand), expected);
    if (answer.isEmpty())
        QVERIFY2(clock.elapsed() >= 95, "a silent box gets one whole read time-out");
    QCOMPARE(box.received(), QByteArray("\x05"));
    QByteArray rest;
    for (quint8 value = port.ReadByte(); value != 0; value = port.ReadByte())
        rest.append(static_cast<char>(value));
    QCOMPARE(rest, leftUnread);
}

void tst_Read_write::unknownQuerySendsNothing()
{
    BootLoaderSimulator box;
    IO_DLL_R_W port(box.devicePath());
    QCOMPARE(port.Query(7), QString());
    QCOMPARE(port.ReadByte(), quint8(0));
    QCOMPARE(box.received(), QByteArray());
}

// On a pseudo-terminal the bytes leave at once; the write still lasts as long
// as the block needs on a 9600-baud line, so that the echo's time-out starts late enough.
void tst_Read_write::writeLastsItsLineTime()
{
    BootLoaderSimulator box;
    IO_DLL_R_W port(box.devicePath());
    IO_DLL_R_W::Block block {};
    block.fill(0x55);
    QElapsedTimer clock;
    clock.start();
    port.WriteBlock(block);
    QVERIFY(clock.elapsed() >= 136);
    QCOMPARE(port.GetErrorText(), QString());
    QTRY_COMPARE(box.received().size(), 131);
}

void tst_Read_write::settingsRestoredOnDestruction()
{
    BootLoaderSimulator box;
    termios before = {};
    QCOMPARE(::tcgetattr(box.deviceFd(), &before), 0);
    ::cfsetspeed(&before, B19200);
    before.c_cflag = (before.c_cflag & ~CSIZE) | CS7 | PARENB;
    before.c_iflag |= INPCK;
    before.c_cc[VMIN] = 3;
    before.c_cc[VTIME] = 7;
    QCOMPARE(::tcsetattr(box.deviceFd(), TCSANOW, &before), 0);
    QCOMPARE(::tcgetattr(box.deviceFd(), &before), 0);

    {
        IO_DLL_R_W port(box.devicePath());
        QCOMPARE(port.GetErrorText(), QString());
        termios during = {};
        QCOMPARE(::tcgetattr(box.deviceFd(), &during), 0);
        QCOMPARE(::cfgetospeed(&during), speed_t(B9600));
        QCOMPARE(during.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8 | CRTSCTS));
        QCOMPARE(during.c_iflag & INPCK, tcflag_t(0));
    }

    termios after = {};
    QCOMPARE(::tcgetattr(box.deviceFd(), &after), 0);
    QCOMPARE(::cfgetospeed(&after), ::cfgetospeed(&before));
    QCOMPARE(after.c_cflag, before.c_cflag);
    QCOMPARE(after.c_iflag, before.c_iflag);
    QCOMPARE(after.c_lflag, before.c_lflag);
    QCOMPARE(after.c_cc[VMIN], before.c_cc[VMIN]);
    QCOMPARE(after.c_cc[VTIME], before.c_cc[VTIME]);
}

// A box that stops taking bytes: once the line's buffers are full a write
// waits no longer than the handshake limit, and the port says so.
void tst_Read_write::blockedWriteGivesUp()
{
    BootLoaderSimulator box;
    box.stopReading();
    IO_DLL_R_W::Timing timing;
    timing.waitForLineTime = false;
    timing.handshakeLimit = 200ms;
    IO_DLL_R_W port(box.devicePath(), timing);
    IO_DLL_R_W::Block block {};
    int written = 0;
    while (!port.HandshakeTimedOut() && written < 10000) {
        port.WriteBlock(block);
        ++written;
    }
    QVERIFY(port.HandshakeTimedOut());
    QVERIFY(!port.PortLost());
    QCOMPARE(port.GetErrorText(), QStringLiteral("Port Error"));
}

QTEST_GUILESS_MAIN(tst_Read_write)
#include "tst_read_write.moc"
