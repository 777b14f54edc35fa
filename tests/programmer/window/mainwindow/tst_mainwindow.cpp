/*
 * Checks how the main window steps aside and how it ends: it hides while the about box or the
 * editor is open, comes back after the about box, and on closing removes the work file and the
 * editor. The tests open the other windows through menu entries; AboutBox() then searches the
 * application's top-level widgets, and QPointers show when a window has been deleted. The
 * work-file tests set WorkFile's folder through a static call before they build the window, and
 * call Release() at the end.
 */
#include "frame/frmabout.h"
#include "tests/programmer/window/mainwindow/mainwindowfixture.h"
#include "frame/workfile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void aboutReplacesMainWindow();
    void aboutComesBack_data();
    void aboutComesBack();
    void aboutClosedKeepsProgramRunning_data();
    void aboutClosedKeepsProgramRunning();
    void aboutOpenedTwice();
    void closeDeletesWorkFile_data();
    void closeDeletesWorkFile();
    void closeAfterEditor();

private:
    static frmAbout *AboutBox();
    static void OpenAbout(Veltra &window);
    static void CloseAbout(frmAbout *about, const QString &how);
};

// Returns the about box only if exactly one exists, so a caller's null check catches both none and
// several. A box that is closed but not yet deleted still counts, because topLevelWidgets() lists
// hidden widgets too.
frmAbout *tst_MainWindow::AboutBox()
{
    frmAbout *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<frmAbout *>(widget)) {
            if (found)
                return nullptr; // more than one box is a fault of its own
            found = about;
        }
    }
    return found;
}

void tst_MainWindow::OpenAbout(Veltra &window)
{
    QAction *entry = window.findChild<QAction *>(QStringLiteral("mnuAbout"));
    QVERIFY(entry);
    entry->trigger();
}

void tst_MainWindow::CloseAbout(frmAbout *about, const QString &how)
{
    if (how == QLatin1String("OK"))
        QTest::mouseClick(about->cmdOK(), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        about->close();
    else
        QTest::keyClick(about, Qt::Key_Escape);
}

void tst_MainWindow::aboutReplacesMainWindow()
{
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    OpenAbout(*f.window);

    QVERIFY(!f.window->isVisible());
    frmAbout *about = AboutBox();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QCOMPARE(about->lstMain()->count(), 4);
    QCOMPARE(about->lblInfo()->text(), QStringLiteral("Please, select information item above!!!"));
    CloseAbout(about, QStringLiteral("OK"));
}

void tst_MainWindow::aboutComesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("closed by the window manager") << "close";
}

void tst_MainWindow::aboutComesBack()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    f.window->show();
    f.ChoosePort(2);
    f.ChooseDevice(4);
    OpenAbout(*f.window);
    // A QPointer turns null when the box is deleted, which lets the test wait for the deletion
    // below without touching a dead object.
    QPointer<frmAbout> about = AboutBox();
    QVERIFY(about);

    CloseAbout(about, how);
    // Right after closing, the box may be gone already or merely hidden; both are fine here.
    QVERIFY(!about || !about->isVisible());
    // QTRY_VERIFY keeps processing events while it waits, so a return or a deletion that is queued
    // gets its turn.
    QTRY_VERIFY(f.window->isVisible());
    QTRY_VERIFY(!about);
    // The main window comes back as it was left.
    QCOMPARE(f.window->PortNumber(), 2);
    QCOMPARE(f.window->FamilyCode(), QStringLiteral("y"));
    QCOMPARE(f.window->Label1()->text(), QStringLiteral("Device : TMS370C702 / Adapter : Kovar AD-4"));
}

void tst_MainWindow::aboutClosedKeepsProgramRunning_data()
{
    aboutComesBack_data();
}

void tst_MainWindow::aboutClosedKeepsProgramRunning()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The program's own event loop, ended by the test once the box is closed.
    static constexpr int StillRunning = 42;
    // Queued with a zero delay, so the steps run only once exec() below has started its loop.
    QTimer::singleShot(0, this, [&] {
        OpenAbout(*f.window);
        CloseAbout(AboutBox(), how);
        // The 100 ms leave time for a quit set off by the closed box to end the loop first.
        QTimer::singleShot(100, this, [] { QCoreApplication::exit(StillRunning); });
    });
    // Qt by default quits with code 0 when the last visible window closes, which could happen
    // while the main window is hidden. Only the test's own exit gives 42, so any other code means
    // the program ended too early.
    QCOMPARE(QCoreApplication::exec(), StillRunning);
    QVERIFY(f.window->isVisible());
}

void tst_MainWindow::aboutOpenedTwice()
{
    MainWindowFixture f;
    f.window->show();
    OpenAbout(*f.window);
    QPointer<frmAbout> first = AboutBox();
    QVERIFY(first);
    // Changes the first box's text, so that the prompt in the second one shows it starts afresh
    // and does not keep this selection.
    first->lstMain_ItemClick(3);
    QCOMPARE(first->lblInfo()->text().left(11), QStringLiteral("TMS370C756A"));
    QTest::mouseClick(first->cmdOK(), Qt::LeftButton);
    QTRY_VERIFY(f.window->isVisible());

    OpenAbout(*f.window);
    frmAbout *second = AboutBox();
    QVERIFY(second);
    QCOMPARE(second->lblInfo()->text(), QStringLiteral("Please, select information item above!!!"));
    QCOMPARE(second->lstMain()->count(), 4);
    QVERIFY(!f.window->isVisible());
    QTest::mouseClick(second->cmdOK(), Qt::LeftButton);
    QTRY_VERIFY(f.window->isVisible());
}

void tst_MainWindow::closeDeletesWorkFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("work file present") << true;
    QTest::newRow("no work file") << false;
}

void tst_MainWindow::closeDeletesWorkFile()
{
    QFETCH(bool, present);
    QTemporaryDir temp;
    // Must come before Path(), which is expected to point into the temporary folder.
    WorkFile::SetParentFolder(temp.path());
    const QString path = WorkFile::Path();
    if (present) {
        // The file lives in this block only: it is flushed and closed at the brace, well before
        // the window is asked to delete it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(320, '\xff'));
    }
    MainWindowFixture f;
    f.window->show();
    f.ChoosePort(1);

    QVERIFY(f.window->close());
    QVERIFY(!QFile::exists(path));
    // Holds for both rows: a missing work file is no error and brings no message.
    QVERIFY(f.dialogs.Messages().isEmpty());
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.window->MSComm1().IsOpen());
    WorkFile::Release();
}

void tst_MainWindow::closeAfterEditor()
{
    QTemporaryDir temp;
    WorkFile::SetParentFolder(temp.path());
    MainWindowFixture f;
    int editorsMade = 0;
    // Puts a plain widget in the editor's place and counts how often one is asked for.
    f.window->SetEditorFactory([&](Veltra &) {
        ++editorsMade;
        return new QWidget;
    });
    f.window->show();
    QAction *memory = f.window->findChild<QAction *>(QStringLiteral("mnuMemory"));
    QVERIFY(memory);
    memory->trigger();
    QPointer<QWidget> editor = f.window->Editor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(!f.window->isVisible());
    // The editor keeps its document in the work file, then the user is done.
    QFile file(WorkFile::Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    // Only hidden, not closed: the editor object is still alive when the main window closes.
    editor->hide();
    f.window->show();

    QVERIFY(f.window->close());
    QVERIFY(!QFile::exists(WorkFile::Path()));
    // Null shows that closing the main window deleted the hidden editor.
    QVERIFY(!editor);
    // One editor for the whole run: closing the window must not make another just to get rid of
    // it.
    QCOMPARE(editorsMade, 1);
    WorkFile::Release();
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
