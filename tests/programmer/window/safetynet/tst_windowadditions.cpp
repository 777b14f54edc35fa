/*
 * Checks the menus of the programmer window around its port settings: their order, the settings
 * entry at the end of the port menu, its dialog, and what a changed device does to the port
 * entries. A fake port list takes the place of the machine's serial ports, so the results do not
 * depend on the hardware present. The tests open the dialog through its menu entry, edit the
 * boxes, accept or reject, and then look at the stored settings and the window. They start from a
 * fixture in which Comm1 is chosen and its port test has passed.
 */
#include "tests/programmer/window/fakeportlist.h"
#include "frame/global.h"
#include "tests/programmer/window/operationsfixture.h"
#include "window/optionsmenu.h"
#include "window/portsettings.h"
#include "window/portsettingsdialog.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QtTest>

class tst_WindowAdditions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menusInOrder();
    void portSettingsEntryLast();
    void portSettingsDialogWritesSettings();
    void portEntriesTellTheirDevice();
    void changedDeviceAsksForTheTestAgain();

private:
    QMenu *PortMenu() const;

    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<OperationsFixture> m_f;
    // The same list object goes to the window's port settings entry in init().
    std::shared_ptr<FakePortList> m_ports;
};

void tst_WindowAdditions::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_f = std::make_unique<OperationsFixture>(*m_clock, OperationsFixture::TMS370CX56A);
    m_ports = std::make_shared<FakePortList>();
    m_ports->found = TypicalPorts();
    // Has to happen before a test opens the dialog or reads a tool tip, since both are expected to
    // show the fake ports.
    m_f->window->PortSettingsEntry()->setPortList(m_ports);
}

void tst_WindowAdditions::cleanup()
{
    m_f.reset();
    m_clock.reset();
}

// Finds the menu by its object name; findChild() gives null if that name changes.
QMenu *tst_WindowAdditions::PortMenu() const
{
    return m_f->window->findChild<QMenu *>(QStringLiteral("mnuPort_Number"));
}

// The four original menus stay in their order; Options comes after About,
// Production last.
void tst_WindowAdditions::menusInOrder()
{
    QStringList titles;
    for (const QAction *entry : m_f->window->menuBar()->actions())
        titles << entry->text();
    QCOMPARE(titles, QStringList({"&Port Number", "&Device", "&Memory", "&About", "&Options", "&Production"}));
    // Index 4 is the fifth title, Options. Comparing the pointers as well ties the titles to the
    // menus that the window's own accessors give.
    QCOMPARE(m_f->window->menuBar()->actions().at(4)->menu(), m_f->window->mnuOptions());
    QCOMPARE(m_f->window->menuBar()->actions().last()->menu(), m_f->window->mnuProduction());
}

void tst_WindowAdditions::portSettingsEntryLast()
{
    const QList<QAction *> entries = PortMenu()->actions();
    // Eight port entries, a separator and the settings entry.
    QCOMPARE(entries.size(), 10);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(entries.at(n - 1)->text(), QStringLiteral("&Comm%1").arg(n));
    QVERIFY(entries.at(8)->isSeparator());
    QCOMPARE(entries.at(9)->text(), QStringLiteral("Port settings..."));
    // Open even while the port entries are locked after a passed test.
    QVERIFY(!m_f->window->PortEntry(1)->isEnabled());
    QVERIFY(entries.at(9)->isEnabled());
}

void tst_WindowAdditions::portSettingsDialogWritesSettings()
{
    m_f->window->PortSettingsEntry()->settingsEntry()->trigger();
    PortSettingsDialog *dialog = m_f->window->PortSettingsEntry()->dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), m_f->window.get());
    // Index 1 picks a port from the fake list, which is stored under its by-id path; the typed
    // texts below are stored as they stand, be it a word or a device path.
    dialog->entry(2)->setCurrentIndex(1);
    dialog->entry(3)->setEditText(QStringLiteral("simulator"));
    dialog->entry(4)->setEditText(QStringLiteral("/dev/ttyUSB9"));
    dialog->accept();

    const auto settings = Global::Settings();
    QCOMPARE(settings->value(QStringLiteral("Ports/Comm2")).toString(),
             QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K7QZ3-if00-port0"));
    QCOMPARE(settings->value(QStringLiteral("Ports/Comm3")).toString(), QStringLiteral("simulator"));
    QCOMPARE(settings->value(QStringLiteral("Ports/Comm4")).toString(), QStringLiteral("/dev/ttyUSB9"));
    // Comm5 was left alone in the dialog and still reads as its default device.
    QCOMPARE(settings->value(QStringLiteral("Ports/Comm5")).toString(), PlatformFiles::DefaultSerialDevice(5));
    // The dialog may outlast accept() until the event loop has run, so this waits for it to go
    // before the second half opens another.
    QTRY_VERIFY(!m_f->window->PortSettingsEntry()->dialog());

    // Cancel writes nothing.
    m_f->window->PortSettingsEntry()->settingsEntry()->trigger();
    m_f->window->PortSettingsEntry()->dialog()->entry(3)->setEditText(QStringLiteral("/dev/other"));
    m_f->window->PortSettingsEntry()->dialog()->reject();
    QCOMPARE(Global::Settings()->value(QStringLiteral("Ports/Comm3")).toString(), QStringLiteral("simulator"));
}

void tst_WindowAdditions::portEntriesTellTheirDevice()
{
    // QMenu hides the tool tips of its actions by default, so without this property the user would
    // not see the texts checked below.
    QVERIFY(PortMenu()->toolTipsVisible());
    QCOMPARE(m_f->window->PortEntry(1)->toolTip(), PlatformFiles::DefaultSerialDevice(1) + QStringLiteral(": serial port"));
    // The default device of Comm1 is in the fake list and that of Comm8 is not, hence the two
    // endings.
    QCOMPARE(m_f->window->PortEntry(8)->toolTip(), PlatformFiles::DefaultSerialDevice(8) + QStringLiteral(": not found on this machine now"));
    m_f->window->PortSettingsEntry()->settingsEntry()->trigger();
    m_f->window->PortSettingsEntry()->dialog()->entry(8)->setEditText(QStringLiteral("/dev/ttyUSB0"));
    m_f->window->PortSettingsEntry()->dialog()->accept();
    // The new device is in the fake list, so its description follows the path, and the entry has
    // it as soon as accept() returns.
    QVERIFY(m_f->window->PortEntry(8)->toolTip().startsWith(QStringLiteral("/dev/ttyUSB0: FT232R USB UART, FTDI")));
    QCOMPARE(m_f->window->PortEntry(8)->statusTip(), m_f->window->PortEntry(8)->toolTip());
}

// The port test was made on the device the entry led to before.
void tst_WindowAdditions::changedDeviceAsksForTheTestAgain()
{
    QVERIFY(m_f->window->PortEntry(1)->isChecked());
    m_f->window->PortSettingsEntry()->settingsEntry()->trigger();
    // Comm5 is not the chosen port, so the passed test of Comm1 must stay valid.
    m_f->window->PortSettingsEntry()->dialog()->entry(5)->setEditText(QStringLiteral("simulator"));
    m_f->window->PortSettingsEntry()->dialog()->accept();
    QVERIFY(m_f->window->PortEntry(1)->isChecked()); // another entry changed

    m_f->window->PortSettingsEntry()->settingsEntry()->trigger();
    m_f->window->PortSettingsEntry()->dialog()->entry(1)->setEditText(QStringLiteral("/dev/ttyUSB0"));
    m_f->window->PortSettingsEntry()->dialog()->accept();
    // The entry is unchecked and unlocked, so that the user can pick it again, while the port
    // number stays 1.
    QVERIFY(!m_f->window->PortEntry(1)->isChecked());
    QVERIFY(m_f->window->PortEntry(1)->isEnabled());
    QVERIFY(m_f->window->mnuDevice()->isEnabled());
    QCOMPARE(m_f->window->PortNumber(), 1);
}

QTEST_MAIN(tst_WindowAdditions)
#include "tst_windowadditions.moc"
