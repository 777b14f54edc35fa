/*
 * Checks the port settings dialog against a scripted list of ports held in m_ports. Before each
 * test the temporary settings store is emptied and the typical ports are put back; the test then
 * loads the assignments from Global::Settings(), builds a dialog from them and the port list, and
 * reads its widgets. The found list, the eight entries and the detail beside an entry are mostly
 * compared with literal texts, so these and TypicalPorts() have to change together. One test
 * follows the choices on through save() into the settings file.
 */
#include "tests/programmer/window/fakeportlist.h"
#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/platformfiles.h"
#include "window/portsettingsdialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

class tst_PortSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsFoundPorts();
    void noPortFound();
    void choicesOfEachEntry();
    void startsWithCurrentDevices();
    void pointingEntries_data();
    void pointingEntries();
    void writesPortsSection();
    void searchAgainKeepsTypedPaths();

private:
    // Gives the texts in index order, so a position in the result is also the index that
    // setCurrentIndex() takes.
    static QStringList Choices(const QComboBox *entry);
    static QStringList Row(const QTreeWidget *list, int row);

    // Made in initTestCase() and kept until the test object goes, so the redirection covers every
    // test.
    std::unique_ptr<IsolatedSettings> m_settings;
    // Handed to each dialog. A change made to found while a dialog is open shows at its next
    // search, which searchAgainKeepsTypedPaths() relies on.
    FakePortList m_ports;
};

QStringList tst_PortSettingsDialog::Choices(const QComboBox *entry)
{
    QStringList choices;
    for (int i = 0; i < entry->count(); ++i)
        choices << entry->itemText(i);
    return choices;
}

// The row has to exist, as topLevelItem() gives null beyond the last one. listsFoundPorts()
// compares the count first, and a failed QCOMPARE leaves the test before a row is read.
QStringList tst_PortSettingsDialog::Row(const QTreeWidget *list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->columnCount(); ++column)
        cells << list->topLevelItem(row)->text(column);
    return cells;
}

void tst_PortSettingsDialog::initTestCase()
{
    m_settings = std::make_unique<IsolatedSettings>();
    // Qt Test runs no test function once initTestCase() has failed, so nothing goes on without a
    // temporary folder.
    QVERIFY(m_settings->isValid());
}

// Qt Test calls this before every test function and every data row, so values stored by one test,
// or ports it removed or appended, do not reach the next.
void tst_PortSettingsDialog::init()
{
    m_settings->Clear();
    m_ports.found = TypicalPorts();
}

void tst_PortSettingsDialog::listsFoundPorts()
{
    PortSettingsDialog dialog(m_ports, PortAssignments::load(*Global::Settings()));
    const QTreeWidget *list = dialog.foundList();
    // A port takes one row however many names it has: the drop-downs list these same three ports
    // under five names.
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Device"));
    // The whole row is compared, so the number and the order of the columns are checked too.
    QCOMPARE(Row(list, 1), QStringList({"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A10K7QZ3",
                                         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0"}));
    QCOMPARE(Row(list, 0).at(0), PlatformFiles::DefaultSerialDevice(1));
}

void tst_PortSettingsDialog::noPortFound()
{
    // The dialog fills its list without a click on the search button, so the ports have to be gone
    // before it is made.
    m_ports.found.clear();
    PortSettingsDialog dialog(m_ports, PortAssignments::load(*Global::Settings()));
    // The message takes a row of its own, so a count of 1 does not mean that a port was found.
    QCOMPARE(dialog.foundList()->topLevelItemCount(), 1);
    QCOMPARE(dialog.foundList()->topLevelItem(0)->text(0), QStringLiteral("No serial port found"));
    QCOMPARE(Choices(dialog.entry(1)), QStringList{QStringLiteral("simulator")});
}

// Each entry offers the stable name of a port before its device path, then the simulator.
void tst_PortSettingsDialog::choicesOfEachEntry()
{
    PortSettingsDialog dialog(m_ports, PortAssignments::load(*Global::Settings()));
    const QStringList expected{PlatformFiles::DefaultSerialDevice(1),
                               "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0",
                               "/dev/ttyUSB0",
                               "/dev/serial/by-id/usb-Bytewell_CDC_serial-if00",
                               "/dev/ttyACM0",
                               "simulator"};
    // Entries count from 1, as the Comm keys do, while the devices of the assignments count from
    // 0.
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(Choices(dialog.entry(n)), expected);
        QVERIFY(dialog.entry(n)->isEditable());
    }
    // Index 2 is the plain path of the second port: index 0 is the first port, which has one name
    // only, and index 1 is the second port's stable name. The tip starts with the name of the
    // choice and puts the other name in brackets.
    QCOMPARE(dialog.entry(1)->itemData(2, Qt::ToolTipRole).toString(),
             QStringLiteral("/dev/ttyUSB0: FT232R USB UART, FTDI, serial number A10K7QZ3 "
                            "(/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0)"));
}

void tst_PortSettingsDialog::startsWithCurrentDevices()
{
    Global::Settings()->setValue(QStringLiteral("Ports/Comm2"), QStringLiteral("simulator"));
    Global::Settings()->setValue(QStringLiteral("Ports/Comm5"), QStringLiteral("/dev/ttyUSB0"));
    // load() comes after both values are stored. Ports without a key, here 1 and 8, get the
    // platform's default device.
    PortSettingsDialog dialog(m_ports, PortAssignments::load(*Global::Settings()));
    QCOMPARE(dialog.entry(1)->currentText(), PlatformFiles::DefaultSerialDevice(1));
    QCOMPARE(dialog.entry(2)->currentText(), QStringLiteral("simulator"));
    QCOMPARE(dialog.entry(5)->currentText(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(dialog.entry(8)->currentText(), PlatformFiles::DefaultSerialDevice(8));
    QCOMPARE(dialog.detail(2)->text(), QStringLiteral("The built-in simulated programmer"));
    // Only the start is compared here; choicesOfEachEntry() checks the full text for this path.
    QVERIFY(dialog.detail(5)->text().startsWith(QStringLiteral("/dev/ttyUSB0: FT232R USB UART, FTDI")));
    QCOMPARE(dialog.detail(8)->text(), PlatformFiles::DefaultSerialDevice(8) + QStringLiteral(": not found on this machine now"));
}

// An entry can be pointed at a found port, at a typed path or at the simulator;
// the detail beside it says what stands behind it.
void tst_PortSettingsDialog::pointingEntries_data()
{
    QTest::addColumn<int>("portNumber");
    // An index into the drop-down, in the order choicesOfEachEntry() checks; -1 means that the
    // typed text is keyed in instead.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("detail");
    QTest::newRow("found port by stable name")
        << 1 << 1 << QString() << "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0"
        << "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0: FT232R USB UART, FTDI, "
           "serial number A10K7QZ3 (/dev/ttyUSB0)";
    // Index 0 is the first port, 1 and 2 the second, 3 and 4 the third and 5 the simulator, so 4
    // is the third port's path.
    QTest::newRow("found port by path") << 4 << 4 << QString() << "/dev/ttyACM0"
                                        << "/dev/ttyACM0: CDC serial, Bytewell (/dev/serial/by-id/usb-Bytewell_CDC_serial-if00)";
    QTest::newRow("simulator") << 8 << 5 << QString() << "simulator" << "The built-in simulated programmer";
    QTest::newRow("typed path") << 3 << -1 << "/dev/ttyUSB3" << "/dev/ttyUSB3"
                                << "/dev/ttyUSB3: not found on this machine now";
    // The blanks around the path are dropped from both the device and the detail.
    QTest::newRow("typed with blanks") << 2 << -1 << " /dev/ttyS9 " << "/dev/ttyS9"
                                       << "/dev/ttyS9: not found on this machine now";
}

void tst_PortSettingsDialog::pointingEntries()
{
    QFETCH(int, portNumber);
    QFETCH(int, choice);
    QFETCH(QString, typed);
    QFETCH(QString, device);
    QFETCH(QString, detail);
    const PortAssignments before = PortAssignments::load(*Global::Settings());
    PortSettingsDialog dialog(m_ports, before);
    QComboBox *entry = dialog.entry(portNumber);
    if (choice >= 0) {
        entry->setCurrentIndex(choice);
    } else {
        // The keys replace the selected text; without the selection they would be added to the
        // device the entry starts with.
        entry->lineEdit()->selectAll();
        QTest::keyClicks(entry->lineEdit(), typed);
    }
    QCOMPARE(dialog.detail(portNumber)->text(), detail);
    QCOMPARE(entry->toolTip(), detail);
    // Starting from the loaded assignments, only one device is changed (port 3 is devices[2]), so
    // the comparison also shows that the other entries kept theirs.
    PortAssignments expected = before;
    expected.devices[portNumber - 1] = device;
    QCOMPARE(dialog.assignments().devices, expected.devices);
}

void tst_PortSettingsDialog::writesPortsSection()
{
    PortSettingsDialog dialog(m_ports, PortAssignments::load(*Global::Settings()));
    dialog.entry(1)->setCurrentIndex(1);
    dialog.entry(2)->setEditText(QStringLiteral("simulator"));
    dialog.entry(3)->setEditText(QString());
    dialog.assignments().save(*Global::Settings());

    // Reading the store as an INI file works on Windows too, because IsolatedSettings moves it
    // there from the registry to INI.
    QSettings file(Global::Settings()->fileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Ports/Comm1")).toString(),
             QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0"));
    QCOMPARE(file.value(QStringLiteral("Ports/Comm2")).toString(), QStringLiteral("simulator"));
    // An emptied entry gets no key, whereas port 8, left at its default, is written out.
    QVERIFY(!file.contains(QStringLiteral("Ports/Comm3")));
    QCOMPARE(file.value(QStringLiteral("Ports/Comm8")).toString(), PlatformFiles::DefaultSerialDevice(8));
}

// An adapter plugged in while the dialog is up shows after "Search again";
// what the user typed stays.
void tst_PortSettingsDialog::searchAgainKeepsTypedPaths()
{
    PortSettingsDialog dialog(m_ports, PortAssignments::load(*Global::Settings()));
    dialog.entry(6)->setEditText(QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(dialog.detail(6)->text(), QStringLiteral("/dev/ttyUSB1: not found on this machine now"));
    // The empty last field means no stable name, so the detail expected below ends after the
    // serial number, without brackets.
    m_ports.found.append({QStringLiteral("/dev/ttyUSB1"), QStringLiteral("CP2102"), QStringLiteral("Silicon Labs"),
                          QStringLiteral("0001"), QString()});
    // The button is looked up by its object name, which has to stay the same in the dialog, as
    // findChild() gives null for an unknown one.
    dialog.findChild<QPushButton *>(QStringLiteral("searchAgain"))->click();
    QCOMPARE(dialog.foundList()->topLevelItemCount(), 4);
    QCOMPARE(dialog.entry(6)->currentText(), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(dialog.entry(1)->currentText(), PlatformFiles::DefaultSerialDevice(1));
    // The text of the entry has not changed, yet its detail has to be worked out anew now that the
    // port is there.
    QCOMPARE(dialog.detail(6)->text(), QStringLiteral("/dev/ttyUSB1: CP2102, Silicon Labs, serial number 0001"));
    QVERIFY(Choices(dialog.entry(6)).contains(QStringLiteral("/dev/ttyUSB1")));
}

QTEST_MAIN(tst_PortSettingsDialog)
#include "tst_portsettingsdialog.moc"
