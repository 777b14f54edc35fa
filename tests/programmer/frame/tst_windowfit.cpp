/*
 * Checks the arithmetic that places a window with side panels on a screen: which arrangement the
 * panels get, how wide they are, where the window goes and whether its content has to scroll. Each
 * row of fit_data gives the usable area, the content size and the panels; fit() builds a Request
 * from them, adds a fixed frame and separator, and compares the Result. Only plain values go in
 * and out, so no real screen or window takes part.
 */
#include "frame/windowfit.h"

#include <QtTest>

using Arrangement = WindowFit::Arrangement;
using Panels = QList<WindowFit::Panel>;

// Lets Arrangement be stored in a test column and fetched again. The macro has to stand at global
// scope.
Q_DECLARE_METATYPE(Arrangement)

class tst_WindowFit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
};

// Content of 800 x 560 with a 30-pixel title bar; two panels that ask for
// 300 pixels, live with 200 and need 250 pixels of height each.
void tst_WindowFit::fit_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<Panels>("panels");
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("panelWidth");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<bool>("scrolls");

    const WindowFit::Panel panel{300, 200, 250, false};
    const Panels two{panel, panel};
    // Two of these need 800 pixels of height, more than the 560 of the content, while the two
    // ordinary panels need only 500.
    const Panels tall{{300, 200, 400, false}, {300, 200, 400, false}};
    // Differs from the ordinary panel only in the last flag, which keeps the panels shown even
    // where there is no room for them.
    const WindowFit::Panel insisted{300, 200, 250, true};
    const QSize content(800, 560);
    // 800 + 4 + 300 = 1104 wide, 560 + 30 high.
    QTest::newRow("room for all, centred") << QRect(0, 0, 1920, 1080) << content << two << Arrangement::Stacked << 300
                                           << QRect(408, 245, 1104, 590) << false;
    // Without panels the separator goes too: the width is 800 and x is (1920 - 800) / 2 = 560.
    QTest::newRow("no panels") << QRect(0, 0, 1920, 1080) << content << Panels() << Arrangement::None << 0
                               << QRect(560, 245, 800, 590) << false;
    // The panels get what is left, 1024 - 800 - 4 = 220, which is between the 200 they can live
    // with and the 300 they ask for.
    QTest::newRow("panels narrower") << QRect(0, 0, 1024, 768) << content << two << Arrangement::Stacked << 220
                                     << QRect(0, 89, 1024, 590) << false;
    // Only 900 - 800 - 4 = 96 pixels are left, under the minimum of 200, so the panels are hidden
    // and the content keeps its full width.
    QTest::newRow("panels left out") << QRect(0, 0, 900, 768) << content << two << Arrangement::Hidden << 0
                                     << QRect(50, 89, 800, 590) << false;
    // One insisting panel is enough to show both at the minimum width. 800 + 4 + 200 = 1004
    // exceeds 900, so the window takes the full width and the content scrolls.
    QTest::newRow("asked for, though no room") << QRect(0, 0, 900, 768) << content << Panels{insisted, panel}
                                               << Arrangement::Stacked << 200 << QRect(0, 89, 900, 590) << true;
    QTest::newRow("too tall to stack: tabs") << QRect(0, 0, 1920, 1080) << content << tall << Arrangement::Tabbed << 300
                                             << QRect(408, 245, 1104, 590) << false;
    // A single panel of 400 fits into the height of 560, so there is no reason for tabs.
    QTest::newRow("one tall panel stays") << QRect(0, 0, 1920, 1080) << content << Panels{tall.first()}
                                          << Arrangement::Stacked << 300 << QRect(408, 245, 1104, 590) << false;
    // A task bar at the top; a second screen that does not start at 0, 0.
    QTest::newRow("below a task bar") << QRect(0, 40, 1280, 984) << content << two << Arrangement::Stacked << 300
                                      << QRect(88, 217, 1104, 590) << false;
    // The offset of the screen is added after centring: 1280 + (1280 - 1104) / 2 = 1368.
    QTest::newRow("second screen") << QRect(1280, 0, 1280, 1024) << content << two << Arrangement::Stacked << 300
                                   << QRect(1368, 217, 1104, 590) << false;
    // 1280 x 720 at a scale of 2: the content itself scrolls, the panels go.
    QTest::newRow("smaller than the content") << QRect(0, 0, 640, 360) << content << two << Arrangement::Hidden << 0
                                              << QRect(0, 0, 640, 360) << true;
}

void tst_WindowFit::fit()
{
    QFETCH(QRect, available);
    QFETCH(QSize, content);
    QFETCH(Panels, panels);
    QFETCH(Arrangement, arrangement);
    QFETCH(int, panelWidth);
    QFETCH(QRect, outer);
    QFETCH(bool, scrolls);
    WindowFit::Request request;
    // The screen is the available part with what lies above it.
    request.screen = QRect(available.x(), 0, available.width(), available.bottom() + 1);
    request.available = available;
    // The frame adds 30 pixels of height and no width, so the inner size is the outer one less 30
    // in height.
    request.frame = QSize(0, 30);
    request.content = content;
    request.separator = 4;
    request.panels = panels;
    const WindowFit::Result result = WindowFit::fit(request);
    QCOMPARE(result.arrangement, arrangement);
    QCOMPARE(result.panelWidth, panelWidth);
    QCOMPARE(result.outer, outer);
    QCOMPARE(result.inner, outer.size() - QSize(0, 30));
    QCOMPARE(result.contentScrolls, scrolls);
    // Holds for each row, whatever its numbers: the window must not reach outside the available
    // area.
    QVERIFY(available.contains(result.outer));
}

// No application object is created, since the calculation needs none.
QTEST_APPLESS_MAIN(tst_WindowFit)
#include "tst_windowfit.moc"
