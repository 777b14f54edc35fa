/*
 * Runs CommPort against a simulated box on a virtual clock, so bytes travel in simulated time and
 * no serial hardware is needed. Before each test init builds a new clock, box and port, with a
 * device factory that knows port number 3 alone. A typical test opens the port, writes, lets the
 * clock run with Delay and then looks at LatestEvent and Read; without the Delay no echo has
 * arrived yet. Errors come as SerialFailure exceptions, which CodeOf turns into numbers that the
 * data tables can list beside the calls.
 */
#include "link/clock.h"
#include "link/commport.h"
#include "link/serialfailure.h"
#include "link/simulatedbox.h"

#include <QtTest>
#include <functional>

namespace {

// A box that answers every byte with the same byte.
class EchoBox final : public SimulatedBox
{
public:
    using SimulatedBox::SimulatedBox;

protected:
    void OnByteFromPc(char byte) override { SendToPc(QByteArray(1, byte)); }
};

using PortCall = std::function<void(CommPort &)>;

// The serial error code a call throws, or 0.
int CodeOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const SerialFailure &failure) {
        return failure.code();
    }
    return 0;
}

} // namespace

// Makes the type known to Qt's meta type system for use as a data column. The macro has to stand
// at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(PortCall)

class tst_CommPort : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void thresholdZeroRaisesNoReceiveEvent();
    void thresholdOneRaisesReceiveEventOnArrival();
    void freshOpenStartsWithoutEvent();
    void readLength_data();
    void readLength();
    void lineFailureThrownByNextCall_data();
    void lineFailureThrownByNextCall();
    void lineFailureThrownByClose();
    void closedPortCalls_data();
    void closedPortCalls();
    void openPortCalls_data();
    void openPortCalls();
    void lineSettings_data();
    void lineSettings();
    void noDeviceForPortNumber();

private:
    void Configure(CommPort &port);

    // The box is built on a reference to this clock, so the clock has to go last. Both cleanup and
    // the order of these members destroy the port first, then the box, then the clock.
    std::unique_ptr<VirtualClock> m_clock;
    std::shared_ptr<EchoBox> m_box;
    std::unique_ptr<CommPort> m_port;
    // The numbers the device factory was asked for, in call order.
    QList<int> m_requestedPorts;
};

void tst_CommPort::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_box = std::make_shared<EchoBox>(*m_clock);
    m_requestedPorts.clear();
    m_port = std::make_unique<CommPort>([this](int number) -> std::shared_ptr<SerialDevice> {
        m_requestedPorts << number;
        // A null device stands for a port number that does not exist; Open then fails with
        // PortNumberInvalid.
        return number == 3 ? m_box : nullptr;
    });
    Configure(*m_port);
}

void tst_CommPort::cleanup()
{
    m_port.reset();
    m_box.reset();
    m_clock.reset();
}

void tst_CommPort::Configure(CommPort &port)
{
    // This has to happen before Open: the port number and both buffer sizes are refused while the
    // port is open.
    port.SetPortNumber(3);
    port.SetSettings(QStringLiteral("9600,N,8,1"));
    port.SetReceiveThreshold(0);
    port.SetReadLength(1);
    port.SetOutBufferSize(512);
    port.SetInBufferSize(512);
}

void tst_CommPort::thresholdZeroRaisesNoReceiveEvent()
{
    m_port->Open();
    m_port->Write("x");
    m_clock->Delay(10);
    // The echo does arrive; a threshold of 0 silences the event, not the data.
    QCOMPARE(m_port->ReceivedCount(), 1);
    QCOMPARE(m_port->LatestEvent(), CommPort::Event::None);
    QCOMPARE(m_port->Read(), QByteArray("x"));
}

void tst_CommPort::thresholdOneRaisesReceiveEventOnArrival()
{
    m_port->SetReceiveThreshold(1);
    m_port->Open();
    m_port->Write("r");
    QCOMPARE(m_port->LatestEvent(), CommPort::Event::None);
    m_clock->Delay(1);
    // One byte takes a little over a millisecond at 9600 baud.
    QCOMPARE(m_port->LatestEvent(), CommPort::Event::None);
    // With start and stop bit a byte takes 10 bits, and 10 / 9600 s is about 1042 us: too late for
    // the check at 1 ms, in time for the one at 2 ms.
    m_clock->Delay(1);
    QCOMPARE(m_port->LatestEvent(), CommPort::Event::Receive);
    QCOMPARE(m_port->Read(), QByteArray("r"));
}

void tst_CommPort::freshOpenStartsWithoutEvent()
{
    m_port->SetReceiveThreshold(1);
    m_port->Open();
    m_port->Write("c");
    m_clock->Delay(10);
    QCOMPARE(m_port->LatestEvent(), CommPort::Event::Receive);
    // The echoed byte is still unread here, so reopening has to drop both the event and the
    // buffered data.
    m_port->Close();
    m_port->Open();
    QCOMPARE(m_port->LatestEvent(), CommPort::Event::None);
    // Nothing of the earlier session is waiting either.
    QCOMPARE(m_port->Read(), QByteArray());
}

void tst_CommPort::readLength_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArrayList>("reads");
    // Each list holds the results of successive Read calls. With length 2, "abc" comes as "ab" and
    // then the shorter rest "c"; the final empty entry shows that a Read with nothing buffered
    // returns at once with no data.
    QTest::newRow("1") << qint64(1) << QByteArrayList{"a", "b", "c", ""};
    QTest::newRow("2") << qint64(2) << QByteArrayList{"ab", "c", ""};
    QTest::newRow("0 takes all") << qint64(0) << QByteArrayList{"abc", ""};
}

void tst_CommPort::readLength()
{
    QFETCH(qint64, length);
    QFETCH(QByteArrayList, reads);
    m_port->SetReadLength(length);
    m_port->Open();
    m_port->Write("abc");
    // Three bytes need a little over 3 ms at 9600 baud, so all of them are buffered before the
    // first Read.
    m_clock->Delay(10);
    for (const QByteArray &expected : reads)
        QCOMPARE(m_port->Read(), expected);
}

void tst_CommPort::lineFailureThrownByNextCall_data()
{
    QTest::addColumn<PortCall>("call");
    QTest::newRow("Write") << PortCall([](CommPort &port) { port.Write("x"); });
    QTest::newRow("Read") << PortCall([](CommPort &port) { port.Read(); });
    QTest::newRow("Dsr") << PortCall([](CommPort &port) { port.Dsr(); });
    // On a healthy open port this call succeeds, as openPortCalls checks, so a code thrown here
    // comes from the line failure.
    QTest::newRow("SetReceiveThreshold") << PortCall([](CommPort &port) { port.SetReceiveThreshold(1); });
}

void tst_CommPort::lineFailureThrownByNextCall()
{
    QFETCH(PortCall, call);
    m_port->Open();
    QObject context;
    // The failure strikes at 5 ms, in the middle of the wait, when no port call is running that
    // could throw it. Until the next call, the Failure event is the sign of it.
    m_clock->CallAfter(std::chrono::milliseconds(5), &context, [this] { m_box->FailNow(SerialError::ReadFailed); });
    m_clock->Delay(10);
    QCOMPARE(m_port->LatestEvent(), CommPort::Event::Failure);

    QCOMPARE(CodeOf([&] { call(*m_port); }), SerialError::ReadFailed);
    QVERIFY(!m_port->IsOpen());
    // Reported once; the port is simply closed now.
    QCOMPARE(CodeOf([&] { m_port->Close(); }), 0);
    QCOMPARE(CodeOf([&] { m_port->Open(); }), 0);
    QVERIFY(m_port->IsOpen());
}

void tst_CommPort::lineFailureThrownByClose()
{
    m_port->Open();
    m_box->FailNow(SerialError::ReadFailed);
    // Close is the first call after the failure, so it has to report it and still leave the port
    // closed. The second Close finds nothing left to report.
    QCOMPARE(CodeOf([&] { m_port->Close(); }), SerialError::ReadFailed);
    QVERIFY(!m_port->IsOpen());
    QCOMPARE(CodeOf([&] { m_port->Close(); }), 0);
}

void tst_CommPort::closedPortCalls_data()
{
    QTest::addColumn<PortCall>("call");
    QTest::addColumn<int>("code");
    QTest::newRow("Dsr") << PortCall([](CommPort &port) { port.Dsr(); }) << SerialError::PortNotOpen;
    QTest::newRow("Read") << PortCall([](CommPort &port) { port.Read(); }) << SerialError::PortNotOpen;
    // Writing to a closed port has a code of its own, unlike Read and Dsr.
    QTest::newRow("Write") << PortCall([](CommPort &port) { port.Write("x"); }) << SerialError::NeedsOpenPort;
    QTest::newRow("Close") << PortCall([](CommPort &port) { port.Close(); }) << 0;
    QTest::newRow("SetPortNumber") << PortCall([](CommPort &port) { port.SetPortNumber(4); }) << 0;
}

void tst_CommPort::closedPortCalls()
{
    QFETCH(PortCall, call);
    QFETCH(int, code);
    QCOMPARE(CodeOf([&] { call(*m_port); }), code);
    // The SetPortNumber row has just moved the port to 4, for which there is no device, so Open
    // needs 3 back.
    m_port->SetPortNumber(3);
    m_port->Open();
    m_port->Close();
    // A port that was opened and closed has to answer like one that was never opened.
    QCOMPARE(CodeOf([&] { call(*m_port); }), code);
    QVERIFY(m_box->Received().isEmpty());
}

void tst_CommPort::openPortCalls_data()
{
    QTest::addColumn<PortCall>("call");
    QTest::addColumn<int>("code");
    QTest::newRow("Open") << PortCall([](CommPort &port) { port.Open(); }) << SerialError::PortAlreadyOpen;
    QTest::newRow("SetPortNumber") << PortCall([](CommPort &port) { port.SetPortNumber(4); })
                                   << SerialError::OperationWhileOpen;
    QTest::newRow("SetInBufferSize") << PortCall([](CommPort &port) { port.SetInBufferSize(1024); })
                                     << SerialError::OperationWhileOpen;
    QTest::newRow("SetOutBufferSize") << PortCall([](CommPort &port) { port.SetOutBufferSize(1024); })
                                      << SerialError::OperationWhileOpen;
    QTest::newRow("SetReceiveThreshold") << PortCall([](CommPort &port) { port.SetReceiveThreshold(1); }) << 0;
}

void tst_CommPort::openPortCalls()
{
    QFETCH(PortCall, call);
    QFETCH(int, code);
    m_port->Open();
    QCOMPARE(CodeOf([&] { call(*m_port); }), code);
    QVERIFY(m_port->IsOpen());
    // A refused call must leave no trace: the number is still 3, not 4, and the box has not been
    // opened a second time.
    QCOMPARE(m_port->PortNumber(), 3);
    QCOMPARE(m_box->OpenCount(), 1);
}

void tst_CommPort::lineSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("code");
    QTest::newRow("9600,N,8,1") << "9600,N,8,1" << 0;
    QTest::newRow("lower case, blanks") << "9600, n, 8, 1" << 0;
    QTest::newRow("baud not a number") << "fast,N,8,1" << SerialError::BaudRateNotSupported;
    QTest::newRow("baud zero") << "0,N,8,1" << SerialError::BaudRateNotSupported;
    // Parity, stop bits and a wrong number of parts share this code, while a bad baud rate and bad
    // data bits have their own.
    QTest::newRow("parity") << "9600,X,8,1" << SerialError::DefaultParameters;
    QTest::newRow("data bits") << "9600,N,9,1" << SerialError::ByteSizeInvalid;
    QTest::newRow("stop bits") << "9600,N,8,3" << SerialError::DefaultParameters;
    QTest::newRow("missing part") << "9600,N,8" << SerialError::DefaultParameters;
    QTest::newRow("empty") << "" << SerialError::DefaultParameters;
}

void tst_CommPort::lineSettings()
{
    QFETCH(QString, settings);
    QFETCH(int, code);
    // The port is closed here, so the text is judged when it is set, not at the next Open.
    QCOMPARE(CodeOf([&] { m_port->SetSettings(settings); }), code);
}

void tst_CommPort::noDeviceForPortNumber()
{
    m_port->SetPortNumber(9);
    QCOMPARE(CodeOf([&] { m_port->Open(); }), SerialError::PortNumberInvalid);
    QVERIFY(!m_port->IsOpen());
    // Open asks for the chosen number once and tries no other.
    QCOMPARE(m_requestedPorts, QList<int>{9});
    m_port->SetPortNumber(3);
    m_port->Open();
    QVERIFY(m_port->IsOpen());
}

// No widgets are involved, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_CommPort)
#include "tst_commport.moc"
