/*
 * Checks how a port number or a list name is turned into a device name through the "Ports" entries
 * of the settings. Each test writes the entries of its data row through Global::Settings(),
 * fetches the settings again and compares what PortNames gives for them. The rows rely on the
 * difference between a null QString, where nothing is written, and an empty one, which is stored
 * as an entry of its own. One settings folder serves the whole class and is cleared before every
 * row.
 */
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
    void oldAndNewKeys_data();
    void oldAndNewKeys();
    void listNames_data();
    void listNames();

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
    // No entry is written for these rows, so ports 1 to 8 must each fall back to the platform's
    // default device.
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("default Comm%d", n) << n << QString() << PlatformFiles::DefaultSerialDevice(n);
    QTest::newRow("simulator") << 2 << "simulator" << "simulator";
    QTest::newRow("USB adapter") << 1 << "/dev/ttyUSB0" << "/dev/ttyUSB0";
    QTest::newRow("blanks around") << 8 << "  /dev/ttyACM0 " << "/dev/ttyACM0";
    // An empty string is not null, so deviceFor() does write this entry. A stored empty name has
    // to stay empty and must not bring back the default device.
    QTest::newRow("stored empty") << 4 << "" << "";
    // Ports run from 1 to 8. Outside that range the answer is empty even though deviceFor() stores
    // an entry for the very number, here Comm0.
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
    // Stops the test before it writes, should the settings file lie outside the isolated folder.
    QVERIFY(file.startsWith(m_settings->Folder()));
    {
        // The inner block destroys this object before the lookup, and its destructor writes
        // pending changes to the file.
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Ports"));
        ini.setValue(QStringLiteral("Comm3"), QStringLiteral("simulator"));
    }
    const auto settings = Global::Settings();
    QCOMPARE(PortNames::DeviceFor(3, *settings), QStringLiteral("simulator"));
}

// The updater kept its ports as "COM1" and "COM2"; both programs now read
// "CommN" first and the updater's key where that is not set.
void tst_PortNames::oldAndNewKeys_data()
{
    QTest::addColumn<QString>("oldValue");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("old key only") << "/dev/ttyUSB1" << QString() << "/dev/ttyUSB1";
    QTest::newRow("new key only") << QString() << "/dev/ttyUSB2" << "/dev/ttyUSB2";
    QTest::newRow("both: the new one counts") << "/dev/ttyUSB1" << "/dev/ttyUSB2" << "/dev/ttyUSB2";
    // The new key counts as set once it exists: its empty value wins over the old key instead of
    // falling through to /dev/ttyUSB1.
    QTest::newRow("new key emptied beside an old one") << "/dev/ttyUSB1" << "" << "";
    QTest::newRow("neither") << QString() << QString() << PlatformFiles::DefaultSerialDevice(2);
}

void tst_PortNames::oldAndNewKeys()
{
    QFETCH(QString, oldValue);
    QFETCH(QString, newValue);
    QFETCH(QString, expected);
    if (!oldValue.isNull())
        Global::Settings()->setValue(QStringLiteral("Ports/COM2"), oldValue);
    if (!newValue.isNull())
        Global::Settings()->setValue(QStringLiteral("Ports/Comm2"), newValue);
    const auto settings = Global::Settings();
    QCOMPARE(PortNames::DeviceFor(2, *settings), expected);
    // The list name has to follow the same order of keys as port number 2.
    QCOMPARE(PortNames::DeviceForListName(QStringLiteral("COM2"), *settings), expected);
}

// The updater's list shows "COM1" and "COM2"; a name that is no list entry
// is a device already.
void tst_PortNames::listNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("COM1") << "COM1" << "/dev/ttyUSB0";
    QTest::newRow("COM2 unset") << "COM2" << PlatformFiles::DefaultSerialDevice(2);
    QTest::newRow("device path") << "/dev/ttyACM0" << "/dev/ttyACM0";
    QTest::newRow("COM9: no entry") << "COM9" << "COM9";
    // listNames() stores a Comm1 entry for every row, yet the settings key itself is no list name
    // and comes back unchanged.
    QTest::newRow("Comm1: not a list name") << "Comm1" << "Comm1";
}

void tst_PortNames::listNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Global::Settings()->setValue(QStringLiteral("Ports/Comm1"), QStringLiteral("/dev/ttyUSB0"));
    const auto settings = Global::Settings();
    QCOMPARE(PortNames::DeviceForListName(name, *settings), expected);
}

QTEST_GUILESS_MAIN(tst_PortNames)
#include "tst_portnames.moc"
