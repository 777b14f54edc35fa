/*
 * Checks the main window's Device menu: the entries themselves, the label and family code that a
 * choice sets, and the messages that stop a command button when no device or an unsupported one is
 * chosen. Each test builds its own MainWindowFixture, works the menus and buttons as a user would,
 * then reads the window, the simulated box and the recorded dialogs. Choosing a port opens the box
 * once, so an open count still at 1 shows that the later steps left the port alone.
 */
#include "tests/programmer/window/mainwindow/mainwindowfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

class tst_DeviceMenu : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void choose_data();
    void choose();
    void chooseSameTwice();
    void chooseAnother();
    void chooseWithPortUntested();
    void deviceGuard_data();
    void deviceGuard();
    void familyRestriction_data();
    void familyRestriction();

private:
    static void VerifyOnlyChecked(const Veltra &window, int index);
};

// Looks at all eight entries, so a tick left over from an earlier choice fails as well as a
// missing one, and the failure names the entry. A failed check returns from this helper only; the
// calling test goes on.
void tst_DeviceMenu::VerifyOnlyChecked(const Veltra &window, int index)
{
    for (int i = 0; i < 8; ++i)
        QVERIFY2(window.DeviceEntry(i)->isChecked() == (i == index),
                 qPrintable(window.DeviceEntry(i)->objectName()));
}

// One row per entry, in menu order. choose() runs on the same rows through choose_data(), so a new
// entry needs one row here and a higher bound in VerifyOnlyChecked().
void tst_DeviceMenu::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");
    QTest::newRow("TMS370CX56A") << 0 << "mnuTMS370CX56A" << "&TMS370CX56A"
                                 << "Device : TMS370C756A / Adapter : Kovar AD-1" << "x";
    QTest::newRow("TMS370CX58A") << 1 << "mnuTMS370CX58A" << "&TMS370CX58A"
                                 << "Device : TMS370C758A / Adapter : Kovar AD-1" << "y";
    QTest::newRow("TMS370CX42A") << 2 << "mnuTMS370CX42A" << "&TMS370CX42A"
                                 << "Device : TMS370C742A / Adapter : Kovar AD-2" << "y";
    QTest::newRow("TMS370C036") << 3 << "mnuTMS370C036" << "&TMS370C036"
                                << "Device : TMS370C036 / Adapter : Kovar AD-3" << "y";
    QTest::newRow("TMS370CX02") << 4 << "mnuTMS370CX02" << "&TMS370CX02"
                                << "Device : TMS370C702 / Adapter : Kovar AD-4" << "y";
    // The entry's name and its caption differ: the device is the TMS375C006.
    QTest::newRow("TMS375C006") << 5 << "mnuTMS370C006" << "&TMS375C006"
                                << "Device : TMS375C006 / Adapter : Kovar AD-5" << "x";
    QTest::newRow("TMS374C003") << 6 << "mnuTMS374C003" << "&TMS374C003"
                                << "Device : TMS374C003A / Adapter : Kovar AD-6" << "t";
    QTest::newRow("TMS374C013") << 7 << "mnuTMS374C013" << "&TMS374C013"
                                << "Device : TMS374C013A / Adapter : Kovar AD-7" << "t";
}

void tst_DeviceMenu::entries()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    MainWindowFixture f;
    QAction *entry = f.window->DeviceEntry(index);
    QCOMPARE(entry->objectName(), name);
    QCOMPARE(entry->text(), caption);
    QVERIFY(entry->isCheckable());
    // A new window has no device chosen; deviceGuard() builds on this.
    QVERIFY(!entry->isChecked());
    // Menu order is catalogue order.
    QCOMPARE(f.window->mnuDevice()->actions().at(index), entry);
    // Looking the entry up by object name must lead to the same action as its index does.
    QCOMPARE(f.window->findChild<QAction *>(name), entry);
}

void tst_DeviceMenu::choose_data()
{
    entries_data();
}

void tst_DeviceMenu::choose()
{
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QString, family);
    MainWindowFixture f;
    // The port comes first, so the one open counted below is from this step and not from the
    // device choice.
    f.ChoosePort(1);
    f.ChooseDevice(index);

    VerifyOnlyChecked(*f.window, index);
    QCOMPARE(f.window->Label1()->text(), label);
    QCOMPARE(f.window->FamilyCode(), family);
    // Choosing a device sends nothing and opens nothing.
    QCOMPARE(f.box->OpenCount(), 1);
    QVERIFY(f.box->Received().isEmpty());
    QVERIFY(f.dialogs.Messages().isEmpty());
}

// A checkable entry toggles when triggered, so the second choice would leave entry 3 unticked if
// nothing set it again. It must end up ticked, with label and family code unchanged.
void tst_DeviceMenu::chooseSameTwice()
{
    MainWindowFixture f;
    f.ChoosePort(1);
    f.ChooseDevice(3);
    f.ChooseDevice(3);
    VerifyOnlyChecked(*f.window, 3);
    QCOMPARE(f.window->Label1()->text(), QStringLiteral("Device : TMS370C036 / Adapter : Kovar AD-3"));
    QCOMPARE(f.window->FamilyCode(), QStringLiteral("y"));
}

// Goes from a device of family t to one of family y, so tick, label and code all have to change;
// none may stay behind from the first choice.
void tst_DeviceMenu::chooseAnother()
{
    MainWindowFixture f;
    f.ChoosePort(1);
    f.ChooseDevice(7);
    f.ChooseDevice(2);
    VerifyOnlyChecked(*f.window, 2);
    QCOMPARE(f.window->Label1()->text(), QStringLiteral("Device : TMS370C742A / Adapter : Kovar AD-2"));
    QCOMPARE(f.window->FamilyCode(), QStringLiteral("y"));
}

void tst_DeviceMenu::chooseWithPortUntested()
{
    // A failed port test leaves the Device menu enabled; a choice is still taken.
    MainWindowFixture f;
    // Has to be set before ChoosePort(), which is what runs the port test.
    f.box->SetDsr(false);
    f.ChoosePort(2);
    QVERIFY(f.window->mnuDevice()->isEnabled());
    f.ChooseDevice(0);
    VerifyOnlyChecked(*f.window, 0);
    QCOMPARE(f.window->FamilyCode(), QStringLiteral("x"));
}

void tst_DeviceMenu::deviceGuard_data()
{
    QTest::addColumn<int>("button");
    for (int button = 1; button <= 5; ++button)
        QTest::addRow("Command%d", button) << button;
}

// A port is chosen but no device: each of the five command buttons must stop at a single message,
// before it asks for a file or sends a byte.
void tst_DeviceMenu::deviceGuard()
{
    QFETCH(int, button);
    MainWindowFixture f;
    f.window->show();
    f.ChoosePort(1);
    QTest::mouseClick(f.window->Command(button), Qt::LeftButton);

    QCOMPARE(f.dialogs.Messages().size(), 1);
    const Dialogs::Message &message = f.dialogs.Messages().constFirst().message;
    QCOMPARE(message.text, QStringLiteral("Select Device before start operation"));
    QCOMPARE(message.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(message.title, QStringLiteral("VELTRA"));
    // Nothing else: no port, no file dialog, the window stays.
    QCOMPARE(f.box->OpenCount(), 1);
    QVERIFY(f.box->Received().isEmpty());
    QVERIFY(f.dialogs.FileRequests().isEmpty());
    QVERIFY(f.window->isVisible());
    // The one open counted above was the port choice, and that port has been closed again.
    QVERIFY(!f.window->MSComm1().IsOpen());
}

void tst_DeviceMenu::familyRestriction_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("button");
    // Entries 6 and 7 are the two TMS374 devices; with three buttons each this makes six rows.
    // Command1 and Command2 are not part of this restriction test.
    for (const int device : {6, 7}) {
        for (const int button : {3, 4, 5})
            QTest::addRow("%s Command%d", device == 6 ? "TMS374C003" : "TMS374C013", button) << device << button;
    }
}

void tst_DeviceMenu::familyRestriction()
{
    QFETCH(int, device);
    QFETCH(int, button);
    MainWindowFixture f;
    f.window->show();
    f.ChoosePort(1);
    f.ChooseDevice(device);
    QTest::mouseClick(f.window->Command(button), Qt::LeftButton);

    QCOMPARE(f.dialogs.Messages().size(), 1);
    const Dialogs::Message &message = f.dialogs.Messages().constFirst().message;
    // The text names both devices whichever was chosen, so the rows share one expected message.
    QCOMPARE(message.text, QStringLiteral("Command not support TMS374C003; TMS374C013"));
    QCOMPARE(message.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(message.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(f.box->OpenCount(), 1);
    QVERIFY(f.box->Received().isEmpty());
    QVERIFY(f.dialogs.FileRequests().isEmpty());
    QVERIFY(f.window->isVisible());
}

QTEST_MAIN(tst_DeviceMenu)
#include "tst_devicemenu.moc"
