/*
 * Runs IO_DLL_R_W against a BootLoaderSimulator and checks opening, reading, writing, line
 * settings and time-outs. A test builds the box first and then opens the port on its devicePath(),
 * so the port is destroyed before the terminal pair goes away. Results are looked at from both
 * ends: what the port returns and reports, and what the box received or what the settings read
 * through deviceFd() show.
 */
#include "tests/updater/bootloadersimulator.h"
#include "updater/read_write.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <optional>

#include <termios.h>

using namespace std::chrono_literals;

class tst_Read_write : public QObject
{
    Q_OBJECT

private slots:
    void openFailureNamesThePort_data();
    void openFailureNamesThePort();
    void earlierInputIsDiscarded();
    void receivedZeroToldFromSilence_data();
    void receivedZeroToldFromSilence();
    void discardInputDropsWhatWaits();
    void lineSettingsOnTheDevice_data();
    void lineSettingsOnTheDevice();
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
    // Optional, so that only the held row opens a first port; declared out here, it outlives the
    // refused one.
    std::optional<IO_DLL_R_W> holder;
    if (held)
        holder.emplace(device);

    {
        // The inner scope destroys this object before the holder is checked, so its destructor is
        // tested along with its failed open.
        IO_DLL_R_W refused(device);
        QCOMPARE(refused.GetErrorText(), QStringLiteral("Error Open Port ") + device);
    }

    // The refused object left the holder's port alone.
    if (holder) {
        QCOMPARE(holder->GetErrorText(), QString());
        // A full exchange shows that the holder's descriptor and line settings still work.
        QCOMPARE(holder->Query(IO_DLL_R_W::IdentifyCommand), QStringLiteral("VELTRA Programmer V1.9"));
    }
}

void tst_Read_write::earlierInputIsDiscarded()
{
    BootLoaderSimulator box;
    // Sent before the port exists, so the bytes are already waiting when it opens.
    box.sendRaw("stale");
    QTest::qWait(20);
    IO_DLL_R_W port(box.devicePath());
    QCOMPARE(port.GetErrorText(), QString());
    // Silence reads as 0; a byte kept from "stale" would come back as 73h, its first letter.
    QCOMPARE(port.ReadByte(), quint8(0));
}

void tst_Read_write::receivedZeroToldFromSilence_data()
{
    QTest::addColumn<QByteArray>("sent");
    // -1: nothing came.
    QTest::addColumn<int>("received");

    // Built with a length, because an empty literal would hold no byte to send.
    QTest::newRow("00h") << QByteArray(1, '\0') << 0;
    // Above 7Fh, so a byte widened as a signed char would show up as a negative number.
    QTest::newRow("D5h") << QByteArray(1, '\xD5') << 0xD5;
    QTest::newRow("silence") << QByteArray() << -1;
}

// ReadByte() gives 0 for both, as the query needs; ReceiveByte() tells them apart.
void tst_Read_write::receivedZeroToldFromSilence()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, received);
    BootLoaderSimulator box;
    IO_DLL_R_W port(box.devicePath());

    // For the silence row this sends nothing, and both reads run into their time-out.
    box.sendRaw(sent);
    const std::optional<quint8> first = port.ReceiveByte();
    box.sendRaw(sent);
    const quint8 second = port.ReadByte();

    QCOMPARE(first.has_value(), received >= 0);
    if (first)
        QCOMPARE(int(*first), received);
    // The -1 that stands for silence becomes the 0 that ReadByte() gives for it.
    QCOMPARE(int(second), std::max(received, 0));
    // A read that times out is no port error.
    QCOMPARE(port.GetErrorText(), QString());
}

void tst_Read_write::discardInputDropsWhatWaits()
{
    BootLoaderSimulator box;
    IO_DLL_R_W port(box.devicePath());
    box.sendRaw("\x22\x33");
    QCOMPARE(port.ReceiveByte(), std::optional<quint8>(0x22));
    // Gives 33h time to reach the device, so that DiscardInput() has something to drop.
    QTest::qWait(20);

    port.DiscardInput();
    QCOMPARE(port.ReceiveByte(), std::nullopt);
    // Shows that only what was waiting is dropped and later bytes still come through.
    box.sendRaw("\x44");
    QCOMPARE(port.ReceiveByte(), std::optional<quint8>(0x44));
    QCOMPARE(port.GetErrorText(), QString());
}

void tst_Read_write::lineSettingsOnTheDevice_data()
{
    QTest::addColumn<bool>("cooked");

    QTest::newRow("found raw") << false;
    QTest::newRow("found at 19200, 2 stop bits, parity check, line editing, XON/XOFF") << true;
}

// What the device really runs with while the port is open: 9600 baud both
// ways, 1 stop bit, no parity checking, CTS handshake, and every byte passed
// through unchanged in both directions. A pseudo-terminal always keeps 8 data
// bits and no parity generation (it clears PARENB itself), so those two
// cannot show a fault here.
void tst_Read_write::lineSettingsOnTheDevice()
{
    QFETCH(bool, cooked);
    BootLoaderSimulator box;
    termios found = {};
    QCOMPARE(::tcgetattr(box.deviceFd(), &found), 0);
    // The settings belong to the device and not to one descriptor, so the port finds them when it
    // opens.
    if (cooked) {
        ::cfsetspeed(&found, B19200);
        found.c_cflag |= CSTOPB;
        // Several of these would change data on the way: ISTRIP clears the top bit and turns D5h
        // into 55h, and ICRNL turns 0Dh into 0Ah.
        found.c_iflag |= INPCK | ISTRIP | ICRNL | IXON | IXOFF;
        found.c_oflag |= OPOST | ONLCR;
        // ICANON would hold bytes back until a line end, and ISIG would turn some control bytes
        // into signals.
        found.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
        QCOMPARE(::tcsetattr(box.deviceFd(), TCSANOW, &found), 0);
    }

    IO_DLL_R_W port(box.devicePath());
    QCOMPARE(port.GetErrorText(), QString());
    termios line = {};
    QCOMPARE(::tcgetattr(box.deviceFd(), &line), 0);

    QCOMPARE(::cfgetospeed(&line), speed_t(B9600));
    QCOMPARE(::cfgetispeed(&line), speed_t(B9600));
    QCOMPARE(line.c_cflag & CSTOPB, tcflag_t(0));
    // Compared with both bits and not with zero, so that one of them alone does not pass.
    QCOMPARE(line.c_cflag & (CRTSCTS | CREAD), tcflag_t(CRTSCTS | CREAD));
    QCOMPARE(line.c_iflag & (INPCK | ISTRIP | ICRNL | INLCR | IGNCR | IXON | IXOFF), tcflag_t(0));
    // With OPOST off no output processing takes place, so ONLCR needs no check of its own.
    QCOMPARE(line.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
}

void tst_Read_write::query_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("leftUnread");

    // The length 8 takes in the zero byte behind the seven letters.
    QTest::newRow("ended by zero byte") << QByteArray("BOOT370\0", 8) << QStringLiteral("BOOT370") << QByteArray();
    // The query ends after 100 characters even without a zero byte. The change from A to B marks
    // the place: the 20 B must still be there to read.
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
    // Only a lower limit, as a busy machine may take longer.
    if (answer.isEmpty())
        QVERIFY2(clock.elapsed() >= 95, "a silent box gets one whole read time-out");
    // Exactly one command byte went out, and it was not repeated after silence.
    QCOMPARE(box.received(), QByteArray("\x05"));
    QByteArray rest;
    // Ends on the first 0, which here means silence; the expected remainder holds no zero byte.
    for (quint8 value = port.ReadByte(); value != 0; value = port.ReadByte())
        rest.append(static_cast<char>(value));
    QCOMPARE(rest, leftUnread);
}

void tst_Read_write::unknownQuerySendsNothing()
{
    BootLoaderSimulator box;
    IO_DLL_R_W port(box.devicePath());
    QCOMPARE(port.Query(7), QString());
    // Besides showing that no answer came, this read gives the box time to take in a byte sent by
    // mistake before received() is looked at.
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
    // 131 bytes of 10 bits at 9600 baud last 136.46 ms, and elapsed() gives whole milliseconds.
    QVERIFY(clock.elapsed() >= 136);
    QCOMPARE(port.GetErrorText(), QString());
    // The box reads on its own thread and may lag behind the write, so the count is polled: the
    // header and 130 data bytes.
    QTRY_COMPARE(box.received().size(), 131);
}

void tst_Read_write::settingsRestoredOnDestruction()
{
    BootLoaderSimulator box;
    termios before = {};
    QCOMPARE(::tcgetattr(box.deviceFd(), &before), 0);
    ::cfsetspeed(&before, B19200);
    // The character size is a field of several bits, so it is cleared before CS7 goes in.
    before.c_cflag = (before.c_cflag & ~CSIZE) | CS7 | PARENB;
    before.c_iflag |= INPCK;
    // Unusual values, so that restored settings can be told from common defaults.
    before.c_cc[VMIN] = 3;
    before.c_cc[VTIME] = 7;
    QCOMPARE(::tcsetattr(box.deviceFd(), TCSANOW, &before), 0);
    // Read back, because the terminal may not keep all that was asked for; the comparison at the
    // end needs what it really took.
    QCOMPARE(::tcgetattr(box.deviceFd(), &before), 0);

    {
        // The inner scope ends the port's life, and its destructor puts the settings back before
        // they are read again.
        IO_DLL_R_W port(box.devicePath());
        QCOMPARE(port.GetErrorText(), QString());
        termios during = {};
        QCOMPARE(::tcgetattr(box.deviceFd(), &during), 0);
        QCOMPARE(::cfgetospeed(&during), speed_t(B9600));
        // One comparison for four settings: 8 data bits and the handshake are on, parity and the
        // second stop bit are off.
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
    // Otherwise each block would last its 136 ms of line time, and filling the buffers would take
    // far too long.
    timing.waitForLineTime = false;
    timing.handshakeLimit = 200ms;
    IO_DLL_R_W port(box.devicePath(), timing);
    IO_DLL_R_W::Block block {};
    int written = 0;
    // The limit of 10000 blocks ends the test with a failure instead of an endless loop if the
    // time-out is never reported.
    while (!port.HandshakeTimedOut() && written < 10000) {
        port.WriteBlock(block);
        ++written;
    }
    QVERIFY(port.HandshakeTimedOut());
    // A blocked handshake is kept apart from a lost port, although the error text speaks only of a
    // port error.
    QVERIFY(!port.PortLost());
    QCOMPARE(port.GetErrorText(), QStringLiteral("Port Error"));
}

// Creates a QCoreApplication without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(tst_Read_write)
#include "tst_read_write.moc"
