#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/platformfiles.h"
#include "link/portnames.h"

#include <QSettings>
#include <QtTest>

class tst_PortNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void deviceFor_data();
    void deviceFor();
    void storedUnderPortsSection();

private:
    std::unique_ptr<IsolatedSettings> m_settings;
};

void tst_PortNames::initTestCase()
{
    m_settings = std::make_unique<IsolatedSettings>();
    QVERIFY(m_settings->isValid());
}

void tst_PortNames::init()
{
    m_settings->Clear();
}

void tst_PortNames::deviceFor_data()
{
    QTest::addColumn<int>("portNumber");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("default Comm%d", n) << n << QString() << PlatformFiles::DefaultSerialDevice(n);
    QTest::newRow("simulator") << 2 << "simulator" << "simulator";
    QTest::newRow("USB adapter") << 1 << "/dev/ttyUSB0" << "/dev/ttyUSB0";
    QTest::newRow("blanks around") << 8 << "  /dev/ttyACM0 " << "/dev/ttyACM0";
    QTest::newRow("stored empty") << 4 << "" << "";
    QTest::newRow("0") << 0 << "/dev/ttyUSB0" << "";
    QTest::newRow("9") << 9 << "/dev/ttyUSB0" << "";
    QTest::newRow("negative") << -1 << QString() << "";
}

void tst_PortNames::deviceFor()
{
    QFETCH(int, portNumber);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    if (!stored.isNull()) {
        Global::Settings()->setValue(QStringLiteral("Ports/Comm%1").arg(portNumber), stored);
        // Entries of other ports never lead elsewhere.
        Global::Settings()->setValue(QStringLiteral("Ports/Comm%1").arg(portNumber == 5 ? 6 : 5),
                                     QStringLiteral("/dev/other"));
    }
    const auto settings = Global::Settings();
    QCOMPARE(PortNames::DeviceFor(portNumber, *settings), expected);
}

void tst_PortNames::storedUnderPortsSection()
{
    const QString file = Global::Settings()->fileName();
    QVERIFY(file.startsWith(m_settings->Folder()));
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Ports"));
        ini.setValue(QStringLiteral("Comm3"), QStringLiteral("simulator"));
    }
    const auto settings = Global::Settings();
    QCOMPARE(PortNames::DeviceFor(3, *settings), QStringLiteral("simulator"));
}

QTEST_GUILESS_MAIN(tst_PortNames)
#include "tst_portnames.moc"
