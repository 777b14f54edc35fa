// The contract of a serial device, held by both kinds alike: a real port
// (here on a pseudo-terminal) and the simulated box the tests and the demo
// profile use. Each case runs against both.
#include "link/clock.h"
#include "link/qtserialdevice.h"
#include "link/serialfailure.h"
#include "link/simulatedbox.h"
#include "tests/support/bytepatterns.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The other end of the line, played by the test.
class FarEnd
{
public:
    // Make() hands the ends out as FarEnd pointers, so deletion through the base has to reach the
    // derived destructors.
    virtual ~FarEnd() = default;
    virtual bool isValid() const = 0;
    // The end owns its device: the reference is good only while the end lives.
    virtual SerialDevice &Device() = 0;
    // Bytes towards the program.
    virtual void Send(const QByteArray &bytes) = 0;
    // What reached the far end since the last call.
    virtual QByteArray Take() = 0;
    virtual void HangUp() = 0;
    // Lets the line work until the condition holds (false after 5 s).
    virtual bool Until(const std::function<bool()> &condition) = 0;
    // What the device says about DSR here.
    virtual std::optional<bool> ExpectedDsr() const = 0;
};

// Keeps the master side of a pseudo-terminal for the test and puts a real port object on the
// device side. If no terminal can be had, m_device stays null, isValid() is false and the test is
// skipped.
class PtyEnd final : public FarEnd
{
public:
    PtyEnd()
    {
        char name[256] = {};
        int device = -1;
        if (::openpty(&m_master, &device, name, nullptr, nullptr) != 0)
            return;
        // Only the port under test holds the device side.
        ::close(device);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_device = std::make_unique<QtSerialDevice>(QString::fromLocal8Bit(name));
    }
    ~PtyEnd() override
    {
        // The port goes first. With the master closed before it, tearing down would look like a
        // hang-up to a port still open.
        m_device.reset();
        HangUp();
    }

    bool isValid() const override { return m_device != nullptr; }
    SerialDevice &Device() override { return *m_device; }
    void Send(const QByteArray &bytes) override
    {
        // The master does not block, so a write that takes only part of the bytes shows up here as
        // a failed comparison.
        QCOMPARE(::write(m_master, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }
    QByteArray Take() override
    {
        QByteArray bytes;
        char buffer[512];
        // With nothing left to read, the non-blocking master gives -1 and the loop ends instead of
        // waiting. Bytes may come in pieces, so callers add up the results of several calls.
        for (ssize_t n; (n = ::read(m_master, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        return bytes;
    }
    void HangUp() override
    {
        // A test may hang up before the destructor does so again; the -1 set below keeps the
        // descriptor from being closed twice.
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }
    // Real time passes here, and qWaitFor runs the event loop meanwhile, which the port needs to
    // notice data and hang-ups.
    bool Until(const std::function<bool()> &condition) override { return QTest::qWaitFor(condition, 5000); }
    // A pseudo-terminal has no modem lines to ask.
    std::optional<bool> ExpectedDsr() const override { return std::nullopt; }

private:
    int m_master = -1;
    std::unique_ptr<QtSerialDevice> m_device;
};

// The simulated box with its sending and failing open to the test.
class LineBox final : public SimulatedBox
{
public:
    using SimulatedBox::SimulatedBox;
    using SimulatedBox::SendToPc;
};

// Runs the same cases on a virtual clock: time moves only inside Until(), so nothing depends on
// the speed of the machine.
class SimulatedEnd final : public FarEnd
{
public:
    SimulatedEnd()
        : m_box(m_clock)
    {
        // As on a real port, the program hears of a hang-up a little later.
        m_box.SetFailureNoticeDelay(20ms);
    }

    bool isValid() const override { return true; }
    SerialDevice &Device() override { return m_box; }
    void Send(const QByteArray &bytes) override { m_box.SendToPc(bytes); }
    QByteArray Take() override
    {
        const QByteArray all = m_box.ReceivedBytes();
        // The box gives all bytes received so far, so m_taken marks where the last call ended.
        // With 3 bytes taken and 5 now received, exchange yields 3 and stores 5, and the last two
        // bytes are returned.
        return all.mid(std::exchange(m_taken, all.size()));
    }
    // The same code a real port reports when its line is gone, so the hang-up test can expect one
    // code for both kinds.
    void HangUp() override { m_box.FailNow(SerialError::ReadFailed); }
    bool Until(const std::function<bool()> &condition) override
    {
        // Checks the condition, then moves the clock by 1 ms, up to 5000 times. The condition may
        // have side effects, such as collecting bytes, and is asked once more after the last step.
        for (int ms = 0; ms < 5000; ++ms) {
            if (condition())
                return true;
            m_clock.Delay(1);
        }
        return condition();
    }
    std::optional<bool> ExpectedDsr() const override { return true; }

private:
    // Declared before the box, which is built on this clock and has to be destroyed before it.
    VirtualClock m_clock;
    LineBox m_box;
    qsizetype m_taken = 0;
};

// Turns a thrown SerialFailure into its code and gives 0 when the call goes through. Other
// exceptions pass on and fail the test.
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

class tst_SerialDevice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, so each case runs once
    // for every row of Kinds().
    void closedDeviceRefusesEveryCall_data() { Kinds(); }
    void closedDeviceRefusesEveryCall();
    void opensOnceAndCloses_data() { Kinds(); }
    void opensOnceAndCloses();
    void carriesEveryByteValue_data() { Kinds(); }
    void carriesEveryByteValue();
    void answersDsrAndKeepsWorking_data() { Kinds(); }
    void answersDsrAndKeepsWorking();
    void tellsAHangUpBeforeItsSignal_data() { Kinds(); }
    void tellsAHangUpBeforeItsSignal();

private:
    static void Kinds();
    // Reads the kind from the current data row, so it works only inside a running test function.
    // Null means that this kind cannot be set up here.
    std::unique_ptr<FarEnd> Make();
};

void tst_SerialDevice::Kinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("port on a pseudo-terminal") << QStringLiteral("pty");
    QTest::newRow("simulated box") << QStringLiteral("simulated");
}

std::unique_ptr<FarEnd> tst_SerialDevice::Make()
{
    QFETCH(QString, kind);
    std::unique_ptr<FarEnd> end;
    if (kind == QLatin1String("pty"))
        end = std::make_unique<PtyEnd>();
    else
        end = std::make_unique<SimulatedEnd>();
    return end->isValid() ? std::move(end) : nullptr;
}

void tst_SerialDevice::closedDeviceRefusesEveryCall()
{
    const auto end = Make();
    if (!end)
        QSKIP("no pseudo-terminal to be had");
    SerialDevice &device = end->Device();
    QVERIFY(!device.IsOpen());
    QCOMPARE(CodeOf([&] { device.DsrState(); }), SerialError::PortNotOpen);
    QCOMPARE(CodeOf([&] { device.HungUp(); }), SerialError::PortNotOpen);
    QCOMPARE(CodeOf([&] { device.Read(1); }), SerialError::PortNotOpen);
    QCOMPARE(CodeOf([&] { device.FetchPending(); }), SerialError::PortNotOpen);
    // Writing to a closed port has an error code of its own, unlike the queries and reads above.
    QCOMPARE(CodeOf([&] { device.Write("x"); }), SerialError::NeedsOpenPort);
    // The refused write must not have let its byte through.
    QCOMPARE(end->Take(), QByteArray());
}

void tst_SerialDevice::opensOnceAndCloses()
{
    const auto end = Make();
    if (!end)
        QSKIP("no pseudo-terminal to be had");
    SerialDevice &device = end->Device();
    device.Open(LineSettings{}, 512);
    QVERIFY(device.IsOpen());
    // A second Open() is refused but must leave the first session open.
    QCOMPARE(CodeOf([&] { device.Open(LineSettings{}, 512); }), SerialError::PortAlreadyOpen);
    QVERIFY(device.IsOpen());
    device.Close();
    QVERIFY(!device.IsOpen());
    // Closing a closed device is allowed; an exception here would fail the test.
    device.Close();
    QCOMPARE(CodeOf([&] { device.Open(LineSettings{}, 512); }), 0);
    QVERIFY(device.IsOpen());
    QVERIFY(!device.HungUp());
}

void tst_SerialDevice::carriesEveryByteValue()
{
    const auto end = Make();
    if (!end)
        QSKIP("no pseudo-terminal to be had");
    SerialDevice &device = end->Device();
    QSignalSpy arrived(&device, &SerialDevice::DataArrived);
    device.Open(LineSettings{}, 512);

    const QByteArray bytes = AllByteValues();
    device.Write(bytes);
    QByteArray atFarEnd;
    // The wait also ends on too many bytes, so that the comparison below reports them instead of
    // the wait timing out.
    QVERIFY(end->Until([&] { return (atFarEnd += end->Take()).size() >= bytes.size(); }));
    QCOMPARE(atFarEnd, bytes);

    end->Send(bytes);
    QVERIFY(end->Until([&] {
        // Asks the device to take in what waits on the line before its buffer is counted.
        device.FetchPending();
        return device.BytesAvailable() == bytes.size();
    }));
    QVERIFY(arrived.count() >= 1);
    QCOMPARE(device.Read(1), bytes.left(1));
    // Asking for more than there is gives the rest at once, and a read from the empty buffer gives
    // an empty array.
    QCOMPARE(device.Read(1000), bytes.mid(1));
    QCOMPARE(device.Read(1), QByteArray());
    device.FetchPending();
    QCOMPARE(device.BytesAvailable(), 0);
}

void tst_SerialDevice::answersDsrAndKeepsWorking()
{
    const auto end = Make();
    if (!end)
        QSKIP("no pseudo-terminal to be had");
    SerialDevice &device = end->Device();
    QSignalSpy failed(&device, &SerialDevice::Failed);
    device.Open(LineSettings{}, 512);
    // DsrState() tells "no answer" from "off", while Dsr() folds both into false. The
    // pseudo-terminal gives nullopt and so false, the simulated box true and true.
    QCOMPARE(device.DsrState(), end->ExpectedDsr());
    QCOMPARE(device.Dsr(), end->ExpectedDsr().value_or(false));
    QVERIFY(!device.HungUp());
    device.Write("x");
    QByteArray atFarEnd;
    QVERIFY(end->Until([&] { return (atFarEnd += end->Take()) == "x"; }));
    QVERIFY(device.IsOpen());
    QCOMPARE(failed.count(), 0);
}

// The device knows of a hang-up the moment it happened, before the signal
// that closes the port: a read that found nothing can ask it.
void tst_SerialDevice::tellsAHangUpBeforeItsSignal()
{
    const auto end = Make();
    if (!end)
        QSKIP("no pseudo-terminal to be had");
    SerialDevice &device = end->Device();
    QSignalSpy failed(&device, &SerialDevice::Failed);
    device.Open(LineSettings{}, 512);
    QVERIFY(!device.HungUp());

    end->HangUp();
    QVERIFY(device.HungUp());
    // Neither the event loop nor the virtual clock has run since the hang-up, so the signal cannot
    // have come yet. The box's notice delay of 20 ms keeps this gap open.
    QCOMPARE(failed.count(), 0);

    QVERIFY(end->Until([&] { return failed.count() == 1; }));
    QCOMPARE(failed.at(0).at(0).toInt(), SerialError::ReadFailed);
    QVERIFY(!device.IsOpen());
    // Told once, not again and again.
    end->Until([n = 0]() mutable { return ++n > 50; });
    // The condition above turns true on its 51st call, which gives the simulated box 50 ms for a
    // second signal.
    QCOMPARE(failed.count(), 1);
}

QTEST_GUILESS_MAIN(tst_SerialDevice)
#include "tst_serialdevice.moc"
