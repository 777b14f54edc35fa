#include "link/commport.h"
#include "link/qtserialdevice.h"
#include "link/serialfailure.h"
#include "tests/support/bytepatterns.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr uid_t NobodyId = 65534;
// Exit codes of a child beyond the serial error codes it reports.
constexpr int ChildOpened = 250;
constexpr int ChildCannotDropRights = 251;
constexpr int ChildOtherFailure = 252;

// A pseudo-terminal: the device side is opened by path like a serial port,
// the test plays the far end through the master side.
class Pty
{
public:
    Pty()
    {
        char name[256] = {};
        if (::openpty(&m_master, &m_device, name, nullptr, nullptr) != 0)
            return;
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        HangUp();
        if (m_device >= 0)
            ::close(m_device);
    }

    bool isValid() const { return m_master >= 0; }
    QString Path() const { return m_path; }
    int DeviceFd() const { return m_device; }
    void HangUp()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }
    void Send(const QByteArray &bytes) { QCOMPARE(::write(m_master, bytes.constData(), bytes.size()), bytes.size()); }
    // The line settings of the device side, as the port left them. The test
    // keeps the device side open from the start: the port opens it exclusively.
    termios DeviceSettings() const
    {
        termios settings = {};
        if (::tcgetattr(m_device, &settings) != 0)
            qWarning("tcgetattr: %s", ::strerror(errno));
        return settings;
    }
    // Whatever has arrived at the far end so far.
    QByteArray Take()
    {
        QByteArray bytes;
        char buffer[512];
        for (ssize_t n; (n = ::read(m_master, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        return bytes;
    }

private:
    int m_master = -1;
    int m_device = -1;
    QString m_path;
};

// The port configured and opened as the main window does it.
constexpr qint64 MainWindowBufferSize = 512;

// Gives the serial error code of a failure, 0 when the port is open.
int OpenAsTheMainWindow(CommPort &port, const QString &settings)
{
    try {
        port.SetPortNumber(1);
        port.SetSettings(settings);
        port.SetReceiveThreshold(0);
        port.SetReadLength(1);
        port.SetOutBufferSize(MainWindowBufferSize);
        port.SetInBufferSize(MainWindowBufferSize);
        port.Open();
    } catch (const SerialFailure &failure) {
        return failure.code();
    }
    return 0;
}

int OpenCode(QtSerialDevice &device)
{
    try {
        device.Open(LineSettings{}, 512);
    } catch (const SerialFailure &failure) {
        return failure.code();
    }
    return 0;
}

// Opens the port in a child process, as the nobody user when asked; returns
// the serial error code the open gave, or one of the Child* codes.
int OpenCodeInChild(const QString &path, bool asNobody)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (asNobody && (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
            ::_exit(ChildCannotDropRights);
        int code = ChildOtherFailure;
        {
            QtSerialDevice device(path);
            code = OpenCode(device);
        }
        ::_exit(code == 0 ? ChildOpened : (code >= 8000 && code < 8200 ? code - 8000 : ChildOtherFailure));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ChildOtherFailure;
    const int exitCode = WEXITSTATUS(status);
    return exitCode >= 200 ? exitCode : 8000 + exitCode;
}

} // namespace

class tst_QtSerialDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAndCarriesEveryByteValue();
    void lineSettingsOnTheDevice_data();
    void lineSettingsOnTheDevice();
    void receiveBufferHoldsWhatThePortIsGiven();
    void deviceWithoutModemLinesHasNoDsr();
    void missingDevice();
    void deviceUserMayNotOpen();
    void portHeldElsewhere();
    void portHeldUnderAnotherSpelling_data();
    void portHeldUnderAnotherSpelling();
    void deviceLockedByAnotherProcess();
    void hangUpWhileOpen();
    void codeFor_data();
    void codeFor();

private:
    std::unique_ptr<Pty> m_pty;
};

void tst_QtSerialDevice::init()
{
    m_pty = std::make_unique<Pty>();
    if (!m_pty->isValid())
        QSKIP("No pseudo-terminal available");
}

void tst_QtSerialDevice::cleanup()
{
    m_pty.reset();
}

void tst_QtSerialDevice::opensAndCarriesEveryByteValue()
{
    QtSerialDevice device(m_pty->Path());
    QSignalSpy arrived(&device, &SerialDevice::DataArrived);
    QVERIFY(arrived.isValid());
    QCOMPARE(OpenCode(device), 0);
    QVERIFY(device.IsOpen());

    const QByteArray bytes = AllByteValues();
    device.Write(bytes);
    QByteArray atFarEnd;
    QTRY_COMPARE((atFarEnd += m_pty->Take()).size(), bytes.size());
    QCOMPARE(atFarEnd, bytes);

    m_pty->Send(bytes);
    QTRY_COMPARE(device.BytesAvailable(), bytes.size());
    QVERIFY(arrived.count() >= 1);
    QCOMPARE(device.Read(1), bytes.left(1));
    QCOMPARE(device.Read(1000), bytes.mid(1));
    QCOMPARE(device.Read(1), QByteArray());

    device.Close();
    QVERIFY(!device.IsOpen());
    QCOMPARE(OpenCode(device), 0);
}

void tst_QtSerialDevice::lineSettingsOnTheDevice_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<speed_t>("speed");
    QTest::addColumn<tcflag_t>("stopBits");

    QTest::newRow("main window: 9600,N,8,1") << QStringLiteral("9600,N,8,1") << speed_t(B9600) << tcflag_t(0);
    QTest::newRow("19200,N,8,2") << QStringLiteral("19200,N,8,2") << speed_t(B19200) << tcflag_t(CSTOPB);
    QTest::newRow("4800,N,8,1") << QStringLiteral("4800,N,8,1") << speed_t(B4800) << tcflag_t(0);
}

// What the device really runs with once the port is open, whatever it was
// set to before: the speed both ways, the stop bits, no parity checking, no
// handshake, and every byte passed through unchanged. A pseudo-terminal
// always keeps 8 data bits and no parity generation (it clears PARENB
// itself), so those two cannot show a fault here.
void tst_QtSerialDevice::lineSettingsOnTheDevice()
{
    QFETCH(QString, settings);
    QFETCH(speed_t, speed);
    QFETCH(tcflag_t, stopBits);
    termios found = m_pty->DeviceSettings();
    ::cfsetspeed(&found, B2400);
    found.c_cflag |= CRTSCTS | CSTOPB;
    found.c_iflag |= INPCK | IXON | IXOFF | ICRNL | ISTRIP;
    found.c_oflag |= OPOST;
    found.c_lflag |= ICANON | ECHO;
    QCOMPARE(::tcsetattr(m_pty->DeviceFd(), TCSANOW, &found), 0);
    auto device = std::make_shared<QtSerialDevice>(m_pty->Path());
    CommPort port([device](int) { return device; });

    QCOMPARE(OpenAsTheMainWindow(port, settings), 0);

    const termios line = m_pty->DeviceSettings();
    QCOMPARE(::cfgetospeed(&line), speed);
    QCOMPARE(::cfgetispeed(&line), speed);
    QCOMPARE(line.c_cflag & CSTOPB, stopBits);
    QCOMPARE(line.c_cflag & (CRTSCTS | CREAD), tcflag_t(CREAD));
    QCOMPARE(line.c_iflag & (INPCK | IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), tcflag_t(0));
    QCOMPARE(line.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
}

// The receive buffer the main window gives the port (512 bytes) is what the
// port object holds: more stays in the line until the program reads.
void tst_QtSerialDevice::receiveBufferHoldsWhatThePortIsGiven()
{
    auto device = std::make_shared<QtSerialDevice>(m_pty->Path());
    CommPort port([device](int) { return device; });
    QCOMPARE(OpenAsTheMainWindow(port, QStringLiteral("9600,N,8,1")), 0);
    const QByteArray sent = AllByteValues().repeated(4);

    m_pty->Send(sent);
    QTRY_COMPARE(device->BytesAvailable(), MainWindowBufferSize);
    QTest::qWait(50);
    QCOMPARE(device->BytesAvailable(), MainWindowBufferSize);

    QByteArray received;
    for (int wait = 0; wait < 200 && received.size() < sent.size(); ++wait) {
        // Read length 1: one byte a read.
        for (QByteArray byte = port.Read(); !byte.isEmpty(); byte = port.Read()) {
            QCOMPARE(byte.size(), 1);
            received += byte;
        }
        QTest::qWait(5);
    }
    QCOMPARE(received, sent);
}

void tst_QtSerialDevice::deviceWithoutModemLinesHasNoDsr()
{
    QtSerialDevice device(m_pty->Path());
    QSignalSpy failed(&device, &SerialDevice::Failed);
    QCOMPARE(OpenCode(device), 0);
    QVERIFY(!device.Dsr());
    QVERIFY(device.IsOpen());
    // The port keeps working after the question it could not answer.
    device.Write("x");
    QByteArray atFarEnd;
    QTRY_COMPARE(atFarEnd += m_pty->Take(), QByteArray("x"));
    QTest::qWait(20);
    QCOMPARE(failed.count(), 0);
    QVERIFY(device.IsOpen());
}

void tst_QtSerialDevice::missingDevice()
{
    QTemporaryDir folder;
    QtSerialDevice device(folder.filePath(QStringLiteral("ttyNone0")));
    QCOMPARE(OpenCode(device), SerialError::PortNumberInvalid);
    QVERIFY(!device.IsOpen());
}

void tst_QtSerialDevice::deviceUserMayNotOpen()
{
    if (::geteuid() == 0) {
        // Root may open any device; a user without rights is needed.
        QVERIFY(::chmod(QFile::encodeName(m_pty->Path()).constData(), 0600) == 0);
        const int code = OpenCodeInChild(m_pty->Path(), true);
        if (code == ChildCannotDropRights)
            QSKIP("Cannot switch to the nobody user here");
        QCOMPARE(code, SerialError::AccessDenied);
        return;
    }
    QVERIFY(::chmod(QFile::encodeName(m_pty->Path()).constData(), 0) == 0);
    QtSerialDevice device(m_pty->Path());
    QCOMPARE(OpenCode(device), SerialError::AccessDenied);
}

void tst_QtSerialDevice::portHeldElsewhere()
{
    // Everybody may open the device, so only the holder can be in the way.
    QVERIFY(::chmod(QFile::encodeName(m_pty->Path()).constData(), 0666) == 0);
    QSerialPort holder(m_pty->Path());
    QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

    QtSerialDevice device(m_pty->Path());
    QCOMPARE(OpenCode(device), SerialError::PortBusy);
    QCOMPARE(OpenCodeInChild(m_pty->Path(), false), SerialError::PortBusy);
    if (::geteuid() == 0) {
        // Root passes an exclusive device lock; an ordinary user must get the same answer.
        const int code = OpenCodeInChild(m_pty->Path(), true);
        if (code != ChildCannotDropRights)
            QCOMPARE(code, SerialError::PortBusy);
    }

    holder.close();
    QCOMPARE(OpenCode(device), 0);
}

// One box, one process: the device is held however either side spells its
// path, for root as for anyone else.
void tst_QtSerialDevice::portHeldUnderAnotherSpelling_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("symbolic link") << QStringLiteral("link");
    QTest::newRow("dot-dot path") << QStringLiteral("dotdot");
}

void tst_QtSerialDevice::portHeldUnderAnotherSpelling()
{
    QFETCH(QString, spelling);
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("ttyBox"));
    QVERIFY(QFile::link(m_pty->Path(), link));
    const QString dotdot = QFileInfo(m_pty->Path()).path() + QStringLiteral("/../")
                           + QFileInfo(m_pty->Path()).dir().dirName() + QLatin1Char('/') + QFileInfo(m_pty->Path()).fileName();
    const QString other = spelling == QLatin1String("link") ? link : dotdot;

    QtSerialDevice holder(other);
    QCOMPARE(OpenCode(holder), 0);
    QtSerialDevice second(m_pty->Path());
    QCOMPARE(OpenCode(second), SerialError::PortBusy);
    QCOMPARE(OpenCodeInChild(m_pty->Path(), false), SerialError::PortBusy);
    QVERIFY(!second.IsOpen());

    holder.Close();
    QCOMPARE(OpenCode(second), 0);
    QtSerialDevice third(other);
    QCOMPARE(OpenCode(third), SerialError::PortBusy);
}

// A lock taken on the device by another program (flock, as serial tools do)
// keeps the port from us too.
void tst_QtSerialDevice::deviceLockedByAnotherProcess()
{
    const int other = ::open(QFile::encodeName(m_pty->Path()).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(other >= 0);
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
    QtSerialDevice device(m_pty->Path());
    QCOMPARE(OpenCode(device), SerialError::PortBusy);
    ::close(other);
    QCOMPARE(OpenCode(device), 0);
}

void tst_QtSerialDevice::hangUpWhileOpen()
{
    QtSerialDevice device(m_pty->Path());
    QSignalSpy failed(&device, &SerialDevice::Failed);
    QVERIFY(failed.isValid());
    QCOMPARE(OpenCode(device), 0);

    m_pty->HangUp();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), SerialError::ReadFailed);
    QVERIFY(!device.IsOpen());
    // Reported once, not again and again.
    QTest::qWait(50);
    QCOMPARE(failed.count(), 1);
}

void tst_QtSerialDevice::codeFor_data()
{
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<int>("code");
    QTest::newRow("not found") << QSerialPort::DeviceNotFoundError << SerialError::PortNumberInvalid;
    QTest::newRow("permission, device usable") << QSerialPort::PermissionError << SerialError::PortBusy;
    QTest::newRow("open") << QSerialPort::OpenError << SerialError::PortAlreadyOpen;
    QTest::newRow("not open") << QSerialPort::NotOpenError << SerialError::PortNotOpen;
    QTest::newRow("read") << QSerialPort::ReadError << SerialError::ReadFailed;
    QTest::newRow("resource") << QSerialPort::ResourceError << SerialError::ReadFailed;
    QTest::newRow("write") << QSerialPort::WriteError << SerialError::WriteFailed;
    QTest::newRow("unsupported") << QSerialPort::UnsupportedOperationError << SerialError::CommState;
    QTest::newRow("unknown") << QSerialPort::UnknownError << SerialError::Internal;
}

void tst_QtSerialDevice::codeFor()
{
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(int, code);
    QCOMPARE(QtSerialDevice::CodeFor(error, m_pty->Path()), code);
}

QTEST_GUILESS_MAIN(tst_QtSerialDevice)
#include "tst_qtserialdevice.moc"
