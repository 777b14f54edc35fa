/*
 * Checks how serial port assignments are loaded from the settings, saved back and described in
 * words. Port n is entry n - 1 of devices and the key Ports/Comm followed by n, with a platform
 * default where nothing is stored. One IsolatedSettings object serves the whole run and is cleared
 * before each test, so that keys stored by one test do not reach the next. The last two tests do
 * without stored keys: describe works on a list of ports handed to it, and stableNames on a folder
 * built in a temporary directory.
 */
#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/platformfiles.h"
#include "link/portassignments.h"
#include "link/qtserialportlist.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_PortAssignments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadsDefaultsAndStored();
    void savesPortsSection();
    void saveLeavesNoOldKeyBehind();
    void describe_data();
    void describe();
    void stableNamesFollowLinks();

private:
    std::unique_ptr<IsolatedSettings> m_settings;
};

void tst_PortAssignments::initTestCase()
{
    m_settings = std::make_unique<IsolatedSettings>();
    // When a check fails in initTestCase, QTest runs none of the test functions, so none of them
    // works on invalid settings.
    QVERIFY(m_settings->isValid());
}

void tst_PortAssignments::init()
{
    m_settings->Clear();
}

void tst_PortAssignments::loadsDefaultsAndStored()
{
    Global::Settings()->setValue(QStringLiteral("Ports/Comm2"), QStringLiteral("simulator"));
    Global::Settings()->setValue(QStringLiteral("Ports/Comm8"), QStringLiteral("/dev/ttyUSB0"));
    const PortAssignments loaded = PortAssignments::load(*Global::Settings());
    // The list counts from 0 but the keys and DefaultSerialDevice from 1, so entry 0 is Comm1.
    // Comm1 and Comm7 are not stored and fall back to their defaults.
    QCOMPARE(loaded.devices[0], PlatformFiles::DefaultSerialDevice(1));
    QCOMPARE(loaded.devices[1], QStringLiteral("simulator"));
    QCOMPARE(loaded.devices[6], PlatformFiles::DefaultSerialDevice(7));
    QCOMPARE(loaded.devices[7], QStringLiteral("/dev/ttyUSB0"));
}

// Every entry is written under [Ports]; an empty one goes back to its default.
void tst_PortAssignments::savesPortsSection()
{
    Global::Settings()->setValue(QStringLiteral("Ports/Comm3"), QStringLiteral("/dev/old"));
    PortAssignments chosen = PortAssignments::load(*Global::Settings());
    // The blanks at both ends must be gone from the stored value.
    chosen.devices[0] = QStringLiteral(" /dev/serial/by-id/usb-FTDI-if00 ");
    chosen.devices[1] = QStringLiteral("simulator");
    // Comm3 has a stored value, so save has to remove the key. Merely skipping the empty entry
    // would let /dev/old come back at the next load.
    chosen.devices[2] = QString();
    chosen.save(*Global::Settings());

    const auto settings = Global::Settings();
    QCOMPARE(settings->value(QStringLiteral("Ports/Comm1")).toString(), QStringLiteral("/dev/serial/by-id/usb-FTDI-if00"));
    QCOMPARE(settings->value(QStringLiteral("Ports/Comm2")).toString(), QStringLiteral("simulator"));
    QVERIFY(!settings->contains(QStringLiteral("Ports/Comm3")));
    QCOMPARE(PortAssignments::load(*settings).devices[2], PlatformFiles::DefaultSerialDevice(3));
    // Comm4 was never changed, yet it is written too, with the default it was loaded with.
    QCOMPARE(settings->value(QStringLiteral("Ports/Comm4")).toString(), PlatformFiles::DefaultSerialDevice(4));
}

// The updater's old key for a port would still lead it elsewhere once the
// entry is emptied or set: saving takes it away.
void tst_PortAssignments::saveLeavesNoOldKeyBehind()
{
    Global::Settings()->setValue(QStringLiteral("Ports/COM1"), QStringLiteral("/dev/ttyUSB1"));
    Global::Settings()->setValue(QStringLiteral("Ports/COM2"), QStringLiteral("/dev/ttyUSB2"));
    PortAssignments chosen = PortAssignments::load(*Global::Settings());
    // With no Comm1 stored, load takes the device from the old COM1 key.
    QCOMPARE(chosen.devices[0], QStringLiteral("/dev/ttyUSB1"));
    // One port is emptied and one is set, as the old key has to go in both cases.
    chosen.devices[0] = QString();
    chosen.devices[1] = QStringLiteral("/dev/ttyACM0");
    chosen.save(*Global::Settings());

    const auto settings = Global::Settings();
    QVERIFY(!settings->contains(QStringLiteral("Ports/COM1")));
    QVERIFY(!settings->contains(QStringLiteral("Ports/COM2")));
    // Had COM1 stayed, this load would give /dev/ttyUSB1 again instead of the default.
    QCOMPARE(PortAssignments::load(*settings).devices[0], PlatformFiles::DefaultSerialDevice(1));
    QCOMPARE(PortAssignments::load(*settings).devices[1], QStringLiteral("/dev/ttyACM0"));
}

void tst_PortAssignments::describe_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("expected");
    const QString stable = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0");
    // The text starts with the name that was asked for and ends with the device's other name in
    // brackets, so this row and the next mirror each other.
    QTest::newRow("adapter by path") << "/dev/ttyUSB0"
                                     << "/dev/ttyUSB0: FT232R USB UART, FTDI, serial number A10K7QZ3 (" + stable + ")";
    QTest::newRow("adapter by stable name") << stable
                                            << stable + ": FT232R USB UART, FTDI, serial number A10K7QZ3 (/dev/ttyUSB0)";
    QTest::newRow("port the system says nothing of") << "/dev/ttyS0" << "/dev/ttyS0: serial port";
    QTest::newRow("simulator") << "simulator" << "The built-in simulated programmer";
    // This device is not in the found list at all, whereas /dev/ttyS0 is listed with its details
    // empty and so still counts as a serial port.
    QTest::newRow("missing") << "/dev/ttyUSB7" << "/dev/ttyUSB7: not found on this machine now";
}

void tst_PortAssignments::describe()
{
    QFETCH(QString, device);
    QFETCH(QString, expected);
    // The fields are path, product, maker, serial number and stable name, as the expected texts
    // show.
    const QList<FoundPort> found{
        {QStringLiteral("/dev/ttyS0"), QString(), QString(), QString(), QString()},
        {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
         QStringLiteral("A10K7QZ3"), QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0")},
    };
    QCOMPARE(PortAssignments::describe(device, found), expected);
}

// The links of a by-id folder name the devices they point at; a dangling one names nothing.
void tst_PortAssignments::stableNamesFollowLinks()
{
    // QFile::link makes symbolic links on POSIX systems but shortcut files on Windows, which would
    // not behave like a by-id folder.
    VELTRA_POSIX_ONLY("a /dev/serial/by-id folder of symbolic links");
    QTemporaryDir dev;
    const QString device = dev.filePath(QStringLiteral("ttyUSB0"));
    // Opening for writing creates the empty file that the link needs as its target; the temporary
    // QFile closes it again at the end of the statement.
    QFile(device).open(QIODevice::WriteOnly);
    QVERIFY(dev.isValid() && QDir().mkpath(dev.filePath(QStringLiteral("by-id"))));
    const QString link = dev.filePath(QStringLiteral("by-id/usb-FTDI-if00"));
    // A relative target counts from the folder that holds the link, so from by-id this leads to
    // ttyUSB0 one level up.
    QVERIFY(QFile::link(QStringLiteral("../ttyUSB0"), link));
    QVERIFY(QFile::link(QStringLiteral("../gone"), dev.filePath(QStringLiteral("by-id/usb-gone-if00"))));

    const QHash<QString, QString> names = QtSerialPortList::stableNames(dev.filePath(QStringLiteral("by-id")));
    QCOMPARE(names.size(), 1);
    // The key is the device's canonical path, which may differ from the path used above if the
    // temporary directory itself lies behind a link. The value is the link's own path, unresolved.
    QCOMPARE(names.value(QFileInfo(device).canonicalFilePath()), link);
    // A folder that does not exist gives an empty result, not a failure.
    QVERIFY(QtSerialPortList::stableNames(dev.filePath(QStringLiteral("missing"))).isEmpty());
}

QTEST_MAIN(tst_PortAssignments)
#include "tst_portassignments.moc"
