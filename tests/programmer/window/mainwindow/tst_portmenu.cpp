#include "window/devicefactory.h"
#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "tests/programmer/window/mainwindow/mainwindowfixture.h"
#include "link/serialfailure.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <pty.h>
#include <unistd.h>
#endif

using Icon = Dialogs::Icon;

class tst_PortMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void atStart();
    void passedTest_data();
    void passedTest();
    void dsrLow();
    void serialErrorAtOpen_data();
    void serialErrorAtOpen();
    void portChosenAgainAfterFailure();
    void lineFailureDuringDsrMessageIsReported();
    void deviceNamedBySettings_data();
    void deviceNamedBySettings();

private:
    static void VerifyMenuOpen(const Veltra &window);

    std::unique_ptr<IsolatedSettings> m_settings;
};

void tst_PortMenu::VerifyMenuOpen(const Veltra &window)
{
    for (int n = 1; n <= 8; ++n) {
        QVERIFY2(window.PortEntry(n)->isEnabled(), qPrintable(QStringLiteral("Comm%1 enabled").arg(n)));
        QVERIFY2(!window.PortEntry(n)->isChecked(), qPrintable(QStringLiteral("Comm%1 unchecked").arg(n)));
    }
}

void tst_PortMenu::initTestCase()
{
    m_settings = std::make_unique<IsolatedSettings>();
    QVERIFY(m_settings->isValid());
}

void tst_PortMenu::atStart()
{
    MainWindowFixture f;
    VerifyMenuOpen(*f.window);
    QVERIFY(!f.window->mnuDevice()->isEnabled());
    QCOMPARE(f.window->PortNumber(), 0);
    QCOMPARE(f.window->FamilyCode(), QString());
    QCOMPARE(f.window->Label1()->text(), QStringLiteral("-VELTRA-"));
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(f.window->PortEntry(n)->text(), QStringLiteral("&Comm%1").arg(n));
        QCOMPARE(f.window->PortEntry(n)->objectName(), QStringLiteral("mnuComm%1").arg(n));
    }
    // Nothing is opened before the user chooses a port.
    QVERIFY(f.requestedPorts.isEmpty());
}

void tst_PortMenu::passedTest_data()
{
    QTest::addColumn<int>("portNumber");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("Comm%d", n) << n;
}

void tst_PortMenu::passedTest()
{
    QFETCH(int, portNumber);
    MainWindowFixture f;
    f.ChoosePort(portNumber);

    QVERIFY(f.dialogs.Messages().isEmpty());
    for (int n = 1; n <= 8; ++n) {
        QVERIFY(!f.window->PortEntry(n)->isEnabled());
        QCOMPARE(f.window->PortEntry(n)->isChecked(), n == portNumber);
    }
    QVERIFY(f.window->mnuDevice()->isEnabled());
    QCOMPARE(f.window->PortNumber(), portNumber);
    QCOMPARE(f.requestedPorts, QList<int>{portNumber});
    // The port was opened for the test and is closed again, ready for the receive flag.
    QCOMPARE(f.box->OpenCount(), 1);
    QVERIFY(!f.box->IsOpen());
    QVERIFY(!f.window->MSComm1().IsOpen());
    QCOMPARE(f.window->MSComm1().ReceiveThreshold(), 1);
    QCOMPARE(f.window->MSComm1().PortNumber(), portNumber);
    QVERIFY(f.box->Received().isEmpty());
}

void tst_PortMenu::dsrLow()
{
    MainWindowFixture f;
    f.box->SetDsr(false);
    f.ChoosePort(3);

    QCOMPARE(f.dialogs.Messages().size(), 1);
    const RecordingDialogs::ShownMessage &shown = f.dialogs.Messages().constFirst();
    QCOMPARE(shown.message.text, QStringLiteral("Error Comm: Check Port Number/Cable/Turn ON Power Supply"));
    QCOMPARE(shown.message.icon, Icon::Critical);
    QCOMPARE(shown.message.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(shown.message.title, QStringLiteral("VELTRA"));
    QCOMPARE(shown.parent, f.window.get());

    VerifyMenuOpen(*f.window);
    QVERIFY(f.window->mnuDevice()->isEnabled());
    QCOMPARE(f.window->PortNumber(), 3);
    QVERIFY(!f.box->IsOpen());
    QVERIFY(!f.window->MSComm1().IsOpen());
    QCOMPARE(f.window->MSComm1().ReceiveThreshold(), 0);
}

void tst_PortMenu::serialErrorAtOpen_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Icon>("icon");
    const auto row = [](int code, const char *text, Icon icon) {
        QTest::addRow("%d", code) << code << (text ? QString::fromLatin1(text) : QString()) << icon;
    };
    row(8000, "Operation not valid, because port is opened", Icon::Exclamation);
    row(8001, "Timeout zero value", Icon::Exclamation);
    row(8002, "Error Comm: Port Number Invalid", Icon::Critical);
    row(8003, "Property available only at runtime", Icon::Exclamation);
    row(8004, "Property is read only at runtime", Icon::Exclamation);
    row(8005, "This Port already open by another process, use other port", Icon::Exclamation);
    row(8006, "The device identifier is invalid", Icon::Exclamation);
    row(8007, "The device baud rate not supported", Icon::Exclamation);
    row(8008, "The specified byte size is invalid", Icon::Exclamation);
    row(8009, "The default parameters are in error", Icon::Exclamation);
    row(8010, "The hardware locked by another device", Icon::Exclamation);
    row(8011, "The function cannot allocate the queues", Icon::Exclamation);
    row(8012, "Port Not Open", Icon::Exclamation);
    row(8013, "Port Already Open", Icon::Exclamation);
    row(8014, "Comm notification not enable", Icon::Exclamation);
    row(8015, "Could not set comm state", Icon::Exclamation);
    row(8016, "Could not set comm event mask", Icon::Exclamation);
    row(8017, nullptr, Icon::None);
    row(8018, "Operation valid only when port is  open", Icon::Exclamation);
    row(8019, "Device Busy", Icon::Exclamation);
    row(8020, "Error reading comm port", Icon::Exclamation);
    row(8021, "Internal error comm port control", Icon::Critical);
    row(8022,
        "You have no permission to use this port. On Linux add your user to the group that owns the device "
        "(usually: sudo usermod -aG dialout $USER), then log out and in again.",
        Icon::Critical);
    row(8023, "Error writing comm port", Icon::Exclamation);
    row(7999, nullptr, Icon::None);
    row(8024, nullptr, Icon::None);
    row(-1, nullptr, Icon::None);
}

void tst_PortMenu::serialErrorAtOpen()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(Icon, icon);
    MainWindowFixture f;
    f.box->FailOpenWith(code);
    f.ChoosePort(5);

    if (text.isNull()) {
        QVERIFY(f.dialogs.Messages().isEmpty());
    } else {
        QCOMPARE(f.dialogs.Messages().size(), 1);
        const Dialogs::Message &message = f.dialogs.Messages().constFirst().message;
        QCOMPARE(message.text, text);
        QCOMPARE(message.icon, icon);
        QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
        QCOMPARE(message.title, QStringLiteral("VELTRA"));
    }
    VerifyMenuOpen(*f.window);
    QVERIFY(f.window->mnuDevice()->isEnabled());
    QCOMPARE(f.window->PortNumber(), 5);
    QVERIFY(!f.window->MSComm1().IsOpen());
    QVERIFY(f.box->Received().isEmpty());
}

void tst_PortMenu::portChosenAgainAfterFailure()
{
    MainWindowFixture f;
    f.box->FailOpenWith(SerialError::PortBusy);
    f.ChoosePort(2);
    f.box->FailOpenWith(0);
    f.ChoosePort(4);

    QCOMPARE(f.dialogs.Texts(), QStringList{"This Port already open by another process, use other port"});
    QCOMPARE(f.window->PortNumber(), 4);
    QVERIFY(f.window->PortEntry(4)->isChecked());
    QVERIFY(!f.window->PortEntry(2)->isChecked());
    QVERIFY(!f.window->PortEntry(2)->isEnabled());
    QCOMPARE(f.requestedPorts, (QList<int>{2, 4}));
}

void tst_PortMenu::lineFailureDuringDsrMessageIsReported()
{
    // A DSR-low box whose line fails while the user reads the message.
    MainWindowFixture f;
    f.box->SetDsr(false);
    f.dialogs.OnMessage([&](const Dialogs::Message &) { f.box->FailNow(SerialError::ReadFailed); });
    f.ChoosePort(1);

    QCOMPARE(f.dialogs.Texts(), (QStringList{"Error Comm: Check Port Number/Cable/Turn ON Power Supply",
                                             "Error reading comm port"}));
    VerifyMenuOpen(*f.window);
    QVERIFY(!f.window->MSComm1().IsOpen());
}

void tst_PortMenu::deviceNamedBySettings_data()
{
    QTest::addColumn<QString>("device"); // "pty": a pseudo-terminal, which has no modem lines
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("simulator") << "simulator" << QStringList{};
    QTest::newRow("missing device") << "/dev/veltra-no-such-port"
                                    << QStringList{"Error Comm: Port Number Invalid"};
    QTest::newRow("empty value") << "" << QStringList{"Error Comm: Port Number Invalid"};
#ifdef Q_OS_UNIX
    // Windows has no pseudo-terminals; its serial path is checked under Wine.
    QTest::newRow("no box behind the port")
        << "pty" << QStringList{"Error Comm: Check Port Number/Cable/Turn ON Power Supply"};
#endif
}

void tst_PortMenu::deviceNamedBySettings()
{
    QFETCH(QString, device);
    QFETCH(QStringList, texts);
#ifdef Q_OS_UNIX
    int master = -1;
    if (device == QLatin1String("pty")) {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            QSKIP("No pseudo-terminal available");
        ::close(slave);
        device = QString::fromLocal8Bit(name);
    }
#endif
    m_settings->Clear();
    Global::Settings()->setValue(QStringLiteral("Ports/Comm6"), device);
    VirtualClock clock;
    RecordingDialogs dialogs;
    Veltra window(dialogs, clock, MakeDeviceFactory(clock));

    window.PortEntry(6)->trigger();

    QCOMPARE(dialogs.Texts(), texts);
    QCOMPARE(window.PortEntry(6)->isChecked(), texts.isEmpty());
    QCOMPARE(window.PortEntry(6)->isEnabled(), !texts.isEmpty());
    QVERIFY(window.mnuDevice()->isEnabled());
    QVERIFY(!window.MSComm1().IsOpen());
#ifdef Q_OS_UNIX
    if (master >= 0)
        ::close(master);
#endif
}

QTEST_MAIN(tst_PortMenu)
#include "tst_portmenu.moc"
