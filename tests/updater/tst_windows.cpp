/*
 * Drives the updater's two windows with synthetic clicks and keys while a simulated boot loader
 * answers on the device COM1 is mapped to. A typical test maps COM1, writes an image, builds the
 * form, clicks Button5 and waits in runsOut() for the run to end. Tests that act in the middle of
 * a run hold a block in the blockArrived callback until the test sets an atomic flag. Message
 * boxes are recorded by RecordingBoxes or, when UpdaterApplication shows real ones, read and
 * confirmed by MessageBoxWatch. The recorder and the image file are shared by the tests, so init()
 * resets both before each one.
 */
#include "tests/support/isolatedsettings.h"
#include "tests/updater/bootloadersimulator.h"
#include "tests/updater/firmwaretext.h"
#include "updater/fwrite.h"
#include "updater/main1.h"
#include "updater/messageboxes.h"
#include "updater/updaterapplication.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <functional>

using namespace std::chrono_literals;

namespace {

// Takes the place of real boxes in tests that build TForm1 themselves. show() returns without a
// user's answer, so a test blocks here only for as long as its own whileShown does.
class RecordingBoxes final : public MessageBoxes
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        Icon icon;
    };

    void show(QWidget *, const QString &text, const QString &caption, Icon icon, const QString &) override
    {
        // Appended before the callback runs, so whileShown already finds this box in the list. The
        // parent and the last argument are not kept.
        shown.append({text, caption, icon});
        if (whileShown)
            whileShown();
    }

    QList<Shown> shown;
    // Runs while the box is up, as the user takes their time to confirm it.
    std::function<void()> whileShown;
};

// The caption a desktop shows for a window. Qt's desktop platforms (xcb,
// Wayland, Windows) show a window's title followed by the application display
// name, when the program set one and the title does not already end with it;
// the offscreen platform draws no caption, so the same rule is applied here to
// the title the platform window was given.
QString captionOnDesktop(const QWidget &window)
{
    // A widget has no window handle until its native window is created; the title then counts as
    // empty.
    const QString title = window.windowHandle() ? window.windowHandle()->title() : QString();
    const QString displayName = QGuiApplication::applicationDisplayName();
    // Qt returns the application name when no display name was set, so equal names are taken to
    // mean that none was set.
    const bool displayNameSet = displayName != QCoreApplication::applicationName();
    if (!displayNameSet || title.endsWith(displayName))
        return title;
    return title.isEmpty() ? displayName : title + QString::fromUtf8(" \u2014 ") + displayName;
}

// Answers the next message box as the user would, noting what its window showed.
class MessageBoxWatch : public QObject
{
public:
    // Polls every 10 ms, because a modal box runs its own event loop inside the call that shows
    // it, and timers still fire there. The pointer-to-member connection works without Q_OBJECT.
    MessageBoxWatch()
    {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxWatch::poll);
        m_poll.start(10);
    }

    QString text;
    QString widgetTitle;
    QString platformTitle;
    QString desktopCaption;
    QString detail;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool answered = false;

private:
    void poll()
    {
        // The progress window is application modal too, so the active modal widget may be that
        // one; the cast lets only a message box through.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Once answered is set, later boxes are left alone and the first box's values stay. A box
        // that is not yet visible is tried again at the next tick.
        if (!box || answered || !box->isVisible())
            return;
        // Everything is copied before the click, since the click ends the box and its owner may
        // then destroy it.
        text = box->text();
        widgetTitle = box->windowTitle();
        platformTitle = box->windowHandle() ? box->windowHandle()->title() : QString();
        desktopCaption = captionOnDesktop(*box);
        detail = box->informativeText();
        icon = box->icon();
        answered = true;
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_poll;
};

} // namespace

class tst_Windows : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object. The static local lives until
    // the program exits, so it spans all the tests.
    static void initMain()
    {
        static IsolatedSettings settings;
    }

private slots:
    void init();
    void startState();
    void escapeEndsTheProgram();
    void startRunsOneUpdate();
    void failureShownThenWindowCloses();
    void failureBoxOutlivesTheWorker();
    void escapeCancelsTheRun();
    void blockAndResendsBesideTheBar();
    void startAgainWaitsForTheCancelledRun();
    void windowCaptionsOnScreen();
    void messageCaptionsOnScreen_data();
    void messageCaptionsOnScreen();
    void progressWindowCentredAndApplicationModal();

private:
    rwThread::Options quickOptions() const;
    void writeImage(qint32 count);
    void pointCom1At(const QString &device);
    static bool runsOut(const TForm2 &form2);

    QTemporaryDir m_dir;
    RecordingBoxes m_boxes;
};

// Qt Test runs this before each test function and each data row. An old whileShown must go because
// it refers to local variables of a test that has ended. Removing the image lets a test provoke
// the missing-file failure simply by not calling writeImage().
void tst_Windows::init()
{
    m_boxes.shown.clear();
    m_boxes.whileShown = nullptr;
    QFile::remove(m_dir.filePath(QStringLiteral("veltrauf.hex")));
}

rwThread::Options tst_Windows::quickOptions() const
{
    // Millisecond delays keep the runs short; imagePath is the same file that writeImage() creates
    // and init() removes.
    rwThread::Options options;
    options.imagePath = m_dir.filePath(QStringLiteral("veltrauf.hex"));
    options.timing.dtrOff = 1ms;
    options.timing.dtrOn = 1ms;
    options.timing.restartQuiet = 5ms;
    options.timing.waitForLineTime = false;
    // The simulator holds some echoes until the test has acted; a long read
    // time-out keeps those blocks from being repeated meanwhile.
    options.timing.readTimeout = 5s;
    return options;
}

void tst_Windows::writeImage(qint32 count)
{
    // The file is closed when this local goes out of scope, so the whole image is written out
    // before the caller can start a run.
    QFile file(m_dir.filePath(QStringLiteral("veltrauf.hex")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(FirmwareText::make(count, FirmwareText::pattern(count)));
}

void tst_Windows::pointCom1At(const QString &device)
{
    // The temporary settings object is destroyed at the end of the statement, which writes the
    // value out. Tests that start a run call this before they build the form.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bytewell"), QStringLiteral("Bytewell"))
        .setValue(QStringLiteral("Ports/COM1"), device);
}

// The window is closed and its last worker gone.
bool tst_Windows::runsOut(const TForm2 &form2)
{
    // Both conditions are needed. Cancel hides the window while the worker still finishes its
    // block, and after a failure the worker can be gone while the window still waits for the box.
    // qWaitFor() keeps processing events and gives false after ten seconds.
    return QTest::qWaitFor([&] { return !form2.isVisible() && form2.latestWorker() == nullptr; }, 10000);
}

void tst_Windows::startState()
{
    TForm1 form1(m_boxes, quickOptions());
    form1.show();
    // Keyboard focus is only given in an active window, so the focus checks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&form1));

    QCOMPARE(form1.windowTitle(), QStringLiteral("VELTRA Programmer Update"));
    QStringList warning;
    for (const char *name : {"Label1", "Label2", "Label5", "Label3"})
        warning.append(form1.findChild<QLabel *>(QLatin1String(name))->text());
    QCOMPARE(warning, QStringList({"WARNING !!!", "To start Firmware Update", "Programmer Must be in Service mode",
                                   "Read Manual for details."}));
    QCOMPARE(form1.ComboBox1()->currentText(), QStringLiteral("COM1"));
    QCOMPARE(form1.ComboBox1()->count(), 2);
    QCOMPARE(form1.ComboBox1()->itemText(1), QStringLiteral("COM2"));
    QVERIFY(!form1.ComboBox1()->isEditable());

    QCOMPARE(QApplication::focusWidget(), form1.Button5());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form1.Button4());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form1.ComboBox1());

    const TForm2 *form2 = form1.Form2();
    QCOMPARE(form2->windowTitle(), QStringLiteral("Programming FLASH ...."));
    QCOMPARE(form2->Button1()->text(), QStringLiteral("Cancel"));
    // This is the range before a run; startRunsOneUpdate() shows that a run sets the maximum to
    // the image's declared count.
    QCOMPARE(form2->ProgressBar1()->maximum(), 100);
}

void tst_Windows::escapeEndsTheProgram()
{
    TForm1 form1(m_boxes, quickOptions());
    form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QTest::keyClick(&form1, Qt::Key_Escape);
    QVERIFY(!form1.isVisible());
}

void tst_Windows::startRunsOneUpdate()
{
    BootLoaderSimulator box;
    pointCom1At(box.devicePath());
    writeImage(300);
    TForm1 form1(m_boxes, quickOptions());
    form1.show();

    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    QVERIFY(form1.Form2()->isVisible());
    QVERIFY(form1.Form2()->isModal());
    QVERIFY(runsOut(*form1.Form2()));

    // blockCount() divides and drops the remainder, so 300 bytes make two blocks and the rest is
    // not sent. The bar ends at 259, the zero-based position of the last byte sent: 2 * 130 - 1.
    QCOMPARE(box.blocks().size(), 2);
    QCOMPARE(form1.Form2()->ProgressBar1()->maximum(), 300);
    QCOMPARE(form1.Form2()->ProgressBar1()->value(), 259);
    QCOMPARE(m_boxes.shown.size(), 0);
}

void tst_Windows::failureShownThenWindowCloses()
{
    // The port exists but no image is written, so the only thing that can fail is opening the
    // file.
    BootLoaderSimulator box;
    pointCom1At(box.devicePath());
    TForm1 form1(m_boxes, quickOptions());
    form1.show();

    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    QVERIFY(runsOut(*form1.Form2()));

    QCOMPARE(m_boxes.shown.size(), 1);
    QCOMPARE(m_boxes.shown[0].text, QStringLiteral("Could not open File"));
    QCOMPARE(m_boxes.shown[0].caption, QStringLiteral("Error"));
    QCOMPARE(m_boxes.shown[0].icon, MessageBoxes::Icon::None);
}

// The worker gives the port back and ends while the failure's box is still
// up; the window waits for the box before it closes.
void tst_Windows::failureBoxOutlivesTheWorker()
{
    BootLoaderSimulator box;
    pointCom1At(box.devicePath());
    TForm1 form1(m_boxes, quickOptions());
    bool workerGone = false;
    bool windowUpWithTheBox = false;
    // Runs inside show(), with the box still counted as up. The nested wait keeps events flowing
    // so that the worker's end can be noticed; if the worker waited for the box instead, this
    // would time out and leave workerGone false.
    m_boxes.whileShown = [&] {
        workerGone = QTest::qWaitFor([&] { return form1.Form2()->latestWorker() == nullptr; }, 10000);
        windowUpWithTheBox = form1.Form2()->isVisible();
    };
    form1.show();

    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    QVERIFY(runsOut(*form1.Form2()));

    QCOMPARE(m_boxes.shown.size(), 1);
    QVERIFY(workerGone);
    QVERIFY(windowUpWithTheBox);
}

void tst_Windows::escapeCancelsTheRun()
{
    // Declared before the simulator, whose callback refers to it, so that it is destroyed after
    // the simulator. It is atomic because the callback waits on it while the test's thread goes
    // on.
    std::atomic<bool> cancelled = false;
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.blockArrived = [&](int) {
        while (!cancelled.load())
            std::this_thread::sleep_for(1ms);
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    writeImage(1300);
    TForm1 form1(m_boxes, quickOptions());
    form1.show();
    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    TForm2 *form2 = form1.Form2();
    QVERIFY(QTest::qWaitForWindowActive(form2));

    // The first block has arrived but its echo is held, so Escape is certain to come while a block
    // is under way.
    QTRY_COMPARE(box.blocks().size(), 1);
    QTest::keyClick(form2, Qt::Key_Escape);
    QVERIFY(!form2->isVisible());
    // Set only after Escape. Released earlier, the worker could send further blocks before the
    // cancel, and the count of one below would no longer hold.
    cancelled.store(true);
    QVERIFY(runsOut(*form2));

    // The block under way is finished, but no second one follows the cancel.
    QCOMPARE(box.blocks().size(), 1);
    // The box now holds one block of ten: the user is told.
    QCOMPARE(m_boxes.shown.size(), 1);
    QCOMPARE(m_boxes.shown[0].text, QStringLiteral("The update was stopped after block 1 of 10: the box's firmware is "
                                                   "incomplete; run the update again."));
    QCOMPARE(m_boxes.shown[0].caption, QString());
    QCOMPARE(m_boxes.shown[0].icon, MessageBoxes::Icon::Warning);
}

// A box that keeps answering with a wrong echo: the window keeps sending the
// block, and beside the bar says which block and how often it went again.
void tst_Windows::blockAndResendsBesideTheBar()
{
    std::atomic<bool> released = false;
    BootLoaderSimulator::Behaviour behaviour;
    // The second block's first three sendings get a wrong echo.
    behaviour.echo = [](int n, const QByteArray &data) -> std::optional<quint8> {
        // n counts arrivals from zero: 0 is block 1, and 1 to 3 are the first three sendings of
        // block 2. The right echo is the block's last byte; inverting all its bits gives a value
        // that cannot match, for example 0x0F becomes 0xF0.
        return n >= 1 && n <= 3 ? quint8(~quint8(data.back())) : quint8(data.back());
    };
    // Arrival 4 is the fourth sending of block 2. Its echo would be right, so it is held to keep
    // the label at "sent again 3 times" until the test has read it.
    behaviour.blockArrived = [&](int n) {
        while (n == 4 && !released.load())
            std::this_thread::sleep_for(1ms);
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    writeImage(1300);
    TForm1 form1(m_boxes, quickOptions());
    form1.show();
    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    TForm2 *form2 = form1.Form2();

    // One sending of block 1 and four of block 2.
    QTRY_COMPARE(box.blocks().size(), 5);
    QTRY_COMPARE(form2->blockLabel()->text(), QStringLiteral("Block 2 of 10, sent again 3 times"));
    QVERIFY(form2->isVisible());
    // Cancelled while the fourth sending is held. Its right echo then completes block 2, which is
    // why the message names block 2 and not block 1.
    QTest::mouseClick(form2->Button1(), Qt::LeftButton);
    released.store(true);
    QVERIFY(runsOut(*form2));

    QCOMPARE(m_boxes.shown.size(), 1);
    QCOMPARE(m_boxes.shown[0].text, QStringLiteral("The update was stopped after block 2 of 10: the box's firmware is "
                                                   "incomplete; run the update again."));
}

// The cancelled run still holds the port while its block finishes; the new
// run waits for it, and the old run's close request leaves the new window open.
void tst_Windows::startAgainWaitsForTheCancelledRun()
{
    std::atomic<bool> restarted = false;
    BootLoaderSimulator::Behaviour behaviour;
    // Only the very first block is held, which keeps the cancelled worker alive until Start has
    // been clicked again.
    behaviour.blockArrived = [&](int n) {
        while (n == 0 && !restarted.load())
            std::this_thread::sleep_for(1ms);
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    writeImage(1300);
    TForm1 form1(m_boxes, quickOptions());
    form1.show();
    TForm2 *form2 = form1.Form2();

    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    QTRY_COMPARE(box.blocks().size(), 1);
    QTest::mouseClick(form2->Button1(), Qt::LeftButton);
    QVERIFY(!form2->isVisible());
    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    QVERIFY(form2->isVisible());
    // Released only after the window is open again, so the old run ends while the new one is
    // already waiting.
    restarted.store(true);
    QVERIFY(runsOut(*form2));

    // Unlike in escapeCancelsTheRun(), the stopped run reports nothing, because the new run goes
    // on to write the complete image.
    QCOMPARE(m_boxes.shown.size(), 0);
    // One block from the cancelled run and all ten from the new one. The bar ends at 10 * 130 - 1
    // = 1299.
    QCOMPARE(box.blocks().size(), 11);
    QCOMPARE(form2->ProgressBar1()->value(), 1299);
}

// The program's own start-up, and what the desktop shows as each window's caption.
void tst_Windows::windowCaptionsOnScreen()
{
    std::atomic<bool> released = false;
    BootLoaderSimulator::Behaviour behaviour;
    // Holds the run at its first block so that the progress window stays up while its captions are
    // read.
    behaviour.blockArrived = [&](int) {
        while (!released.load())
            std::this_thread::sleep_for(1ms);
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    writeImage(300);
    UpdaterApplication updater(quickOptions());
    TForm1 &form1 = updater.form1();
    updater.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));

    QCOMPARE(form1.windowTitle(), QStringLiteral("VELTRA Programmer Update"));
    QCOMPARE(form1.windowHandle()->title(), QStringLiteral("VELTRA Programmer Update"));
    // Fails if start-up sets a display name that the title does not end with, since the desktop
    // would then append it.
    QCOMPARE(captionOnDesktop(form1), QStringLiteral("VELTRA Programmer Update"));

    QTest::mouseClick(form1.Button5(), Qt::LeftButton);
    TForm2 *form2 = form1.Form2();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QCOMPARE(form2->windowTitle(), QStringLiteral("Programming FLASH ...."));
    QCOMPARE(form2->windowHandle()->title(), QStringLiteral("Programming FLASH ...."));
    QCOMPARE(captionOnDesktop(*form2), QStringLiteral("Programming FLASH ...."));

    QTest::keyClick(form2, Qt::Key_Escape);
    released.store(true);
    QVERIFY(runsOut(*form2));
}

void tst_Windows::messageCaptionsOnScreen_data()
{
    QTest::addColumn<bool>("portExists");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("reason");

    // The port opens in this row, and init() has removed the image, so the missing file is what
    // gets reported.
    QTest::newRow("missing file, caption Error") << true << QStringLiteral("Could not open File")
                                                 << QStringLiteral("Error") << QMessageBox::NoIcon << QString();
    // The image is missing here too, so this row also shows that a port failure is reported ahead
    // of a missing file. Without a caption of its own, the box is expected to carry the main
    // window's title.
    QTest::newRow("missing port, no caption of its own, its reason")
        << false << QStringLiteral("Error Open Port /dev/veltra-no-such-port")
        << QStringLiteral("VELTRA Programmer Update") << QMessageBox::Critical << QStringLiteral("No such file");
}

// The updater's real message boxes, as the desktop shows them.
void tst_Windows::messageCaptionsOnScreen()
{
    QFETCH(bool, portExists);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, reason);
    BootLoaderSimulator box;
    pointCom1At(portExists ? box.devicePath() : QStringLiteral("/dev/veltra-no-such-port"));
    UpdaterApplication updater(quickOptions());
    updater.show();
    // Must exist before the click: the real box waits for an answer, and only this watch gives
    // one.
    MessageBoxWatch watch;

    QTest::mouseClick(updater.form1().Button5(), Qt::LeftButton);
    QVERIFY(runsOut(*updater.form1().Form2()));

    QVERIFY(watch.answered);
    QCOMPARE(watch.text, text);
    QCOMPARE(watch.widgetTitle, caption);
    QCOMPARE(watch.platformTitle, caption);
    QCOMPARE(watch.desktopCaption, caption);
    QCOMPARE(watch.icon, icon);
    QVERIFY2(watch.detail.contains(reason, Qt::CaseInsensitive), qPrintable(watch.detail));
    // contains() is true for an empty reason whatever the detail says, so this line is what
    // requires the detail to be empty in the first row.
    QCOMPARE(watch.detail.isEmpty(), reason.isEmpty());
}

// Wherever Form1 stands, the progress window opens at the centre of the
// desktop, and no other window takes input while it is up.
void tst_Windows::progressWindowCentredAndApplicationModal()
{
    std::atomic<bool> released = false;
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.blockArrived = [&](int) {
        while (!released.load())
            std::this_thread::sleep_for(1ms);
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    writeImage(300);
    TForm1 form1(m_boxes, quickOptions());
    form1.move(0, 0);
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));

    for (int run = 0; run < 2; ++run) {
        // Set back for the second pass; otherwise that run could finish and close the window while
        // it is being measured.
        released.store(false);
        QTest::mouseClick(form1.Button5(), Qt::LeftButton);
        TForm2 *form2 = form1.Form2();
        QVERIFY(QTest::qWaitForWindowExposed(form2));
        QCOMPARE(form2->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), form2);
        // Before its first showing the window's frame is not known yet.
        const QRect frame = form2->frameGeometry();
        const QPoint offset = frame.center() - form2->screen()->availableGeometry().center();
        // The width the frame adds plus the height it adds. A frame 2 px wider and 21 px higher
        // than the window gives 23.
        const int frameWidth = frame.width() - form2->width() + frame.height() - form2->height();
        // On the first showing DesktopPlacement::centre() has to work without the frame's size, so
        // an error up to the frame's extent is accepted. On the second the frame is known, and the
        // horizontal and vertical errors together may be 1 px, which leaves room for rounding.
        QVERIFY2(offset.manhattanLength() <= (run == 0 ? frameWidth : 1),
                 qPrintable(QStringLiteral("%1 px off the centre").arg(offset.manhattanLength())));
        // A window the user moved away opens at the centre again.
        form2->move(0, 0);
        QTest::keyClick(form2, Qt::Key_Escape);
        released.store(true);
        // The worker must be gone before the next pass sets the flag back, or its last block could
        // be held again.
        QVERIFY(runsOut(*form2));
    }
}

// Creates main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in a source file and not in a header.
QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"
