/*
 * Checks where a window ends up, and how large, when it is centred on a screen, using simulated
 * screens. main sets up three offscreen screens before the application object exists, and the
 * tests pick them by index. One test feeds plain rectangles to Global::Placement; the two others
 * hand real windows to Global::CenterForm and read back their geometry. Those two skip themselves
 * when the platform offers fewer screens than they index.
 */
#include "tests/support/platformfiles.h"
#include "frame/global.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Two screens side by side, the second one not at 0, 0, and a third, small
// one with a large font (144 dpi).
class tst_CenterForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: the data slot fills a table,
    // then the test runs once per row. Rename both together.
    void centredOnItsScreen_data();
    void centredOnItsScreen();
    void placement_data();
    void placement();
    void fixedWindowFitsSmallScreen();
};

void tst_CenterForm::centredOnItsScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("first screen") << 0;
    QTest::newRow("second screen") << 1;
}

void tst_CenterForm::centredOnItsScreen()
{
    QFETCH(int, screen);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("The platform offers one screen only");
    QWidget window;
    window.resize(200, 100);
    // CenterForm takes no screen argument, so the window has to be assigned to its screen
    // beforehand.
    window.setScreen(screens.at(screen));
    Global::CenterForm(&window);
    const QPoint centre = screens.at(screen)->geometry().center();
    // QRect::center works in whole pixels, so two centred rectangles may differ by one when one
    // size is odd and the other even.
    QVERIFY2(qAbs(window.geometry().center().x() - centre.x()) <= 1, "horizontal");
    QVERIFY2(qAbs(window.geometry().center().y() - centre.y()) <= 1, "vertical");
}

// Centred on the screen where it fits; otherwise no larger than the free part
// of the screen (panels and task bars left out) and inside it, the top-left
// corner first.
void tst_CenterForm::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect hd(0, 0, 1280, 720);
    QTest::newRow("fits: centred") << QSize(400, 300) << QSize(400, 300) << hd << hd << QRect(440, 210, 400, 300);
    // (1280 - 400) / 2 = 440 and (720 - 300) / 2 = 210. Centring on a free part 680 high would
    // give a top of 190, so the next row tells the two rules apart.
    QTest::newRow("fits: centred on the screen, not the free part")
        << QSize(400, 300) << QSize(400, 300) << hd << QRect(0, 0, 1280, 680) << QRect(440, 210, 400, 300);
    QTest::newRow("second screen") << QSize(200, 100) << QSize(200, 100) << QRect(1024, 100, 800, 600)
                                   << QRect(1024, 100, 800, 600) << QRect(1324, 350, 200, 100);
    QTest::newRow("too wide at 144 dpi: shrinks to the screen")
        << QSize(1323, 905) << QSize(200, 150) << hd << hd << QRect(0, 0, 1280, 720);
    QTest::newRow("too wide, panel at the top")
        << QSize(1323, 905) << QSize(200, 150) << hd << QRect(0, 32, 1280, 688) << QRect(0, 32, 1280, 688);
    // The width fits and stays 600, centred at 340. The height is cut to 690; centred on the
    // screen its top would be 15 and its bottom 705, beyond the free part, so it moves up to 0.
    QTest::newRow("too tall only") << QSize(600, 900) << QSize(200, 150) << hd << QRect(0, 0, 1280, 690)
                                   << QRect(340, 0, 600, 690);
    QTest::newRow("pushed below a panel") << QSize(400, 600) << QSize(400, 600) << hd << QRect(0, 100, 1280, 620)
                                          << QRect(440, 100, 400, 600);
    // Centred, the window would span 10 to 710 and pass the limit of 680. Aligning the bottom
    // would put the top at -20, so the top edge wins and 20 pixels hang over.
    QTest::newRow("taller than the free part at its minimum: top on it")
        << QSize(1200, 700) << QSize(1200, 700) << hd << QRect(0, 0, 1280, 680) << QRect(40, 0, 1200, 700);
    QTest::newRow("cannot shrink: top-left corner on the free part")
        << QSize(1323, 905) << QSize(1323, 905) << hd << QRect(60, 0, 1220, 720) << QRect(60, 0, 1323, 905);
    QTest::newRow("shrinks to its minimum, then stays at the corner")
        << QSize(1500, 800) << QSize(1300, 400) << hd << hd << QRect(0, 0, 1300, 720);
    // The left edge counts from the screen's own origin: -1024 + (1024 - 1000) / 2 = -1012.
    QTest::newRow("left screen of two, negative coordinates")
        << QSize(1000, 800) << QSize(300, 200) << QRect(-1024, 0, 1024, 768) << QRect(-1024, 0, 1024, 740)
        << QRect(-1012, 0, 1000, 740);
}

void tst_CenterForm::placement()
{
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(Global::Placement(size, minimum, screen, available), expected);
}

// A window of fixed size whose content is larger than a small screen at a
// large font (the memory editor at 144 dpi on a 1280x720 screen): it is made
// as large as the screen and stays on it, and its content scrolls.
void tst_CenterForm::fixedWindowFitsSmallScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 3)
        QSKIP("The platform offers fewer screens");
    QScreen *small = screens.at(2);
    QWidget window;
    window.setScreen(small);
    auto *content = new QWidget;
    content->setFixedSize(1323, 905);
    auto *layout = new QVBoxLayout(&window);
    // Without margins the window's size hint equals that of the content, which the size comparison
    // below needs.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Global::ScrollableWhenSmall(content));
    window.setFixedSize(window.sizeHint());
    QCOMPARE(window.size(), QSize(1323, 905)); // as large as its content wherever there is room
    // A fixed size sets minimum and maximum alike, so CenterForm must change these limits too; a
    // mere resize would have no effect.
    Global::CenterForm(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = small->availableGeometry();
    const QRect shown = window.frameGeometry();
    QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5,%6 %7x%8 (%9)")
                                                  .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                                  .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                                                  .arg(window.screen()->name())));
    auto *scroll = window.findChild<QScrollArea *>();
    QVERIFY(scroll);
    // Both directions must have something to scroll, as 1323 by 905 exceeds the screen in width
    // and in height.
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);
}

int main(int argc, char *argv[])
{
    // The platform plugin sets up its screens while QApplication is constructed, so this has to
    // come first. The result is declared before the application and thus outlives it.
    const auto screens = PlatformFiles::UseOffscreenScreens(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 1024, "y": 100, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "small", "x": 1824, "y": 0, "width": 1280, "height": 720, "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    if (!screens)
        return 1;
    QApplication app(argc, argv);
    tst_CenterForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_centerform.moc"
