/*
 * Sends a GridSurface synthetic key and mouse events and drawing calls, then checks its signals
 * and its image. The tests share no state: each builds its own surface, and the focus test alone
 * puts it in a shown, active window, since keyboard focus needs one.
 */
#include "grid/gridsurface.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

class tst_GridSurface : public QObject
{
    Q_OBJECT

private slots:
    void tabIsAKeyNotAFocusMove();
    void clickNeedsTheReleaseOnTheSurface();
    void drawingStaysUntilCleared();
};

void tst_GridSurface::tabIsAKeyNotAFocusMove()
{
    QWidget window;
    auto *surface = new GridSurface(&window);
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(surface);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    surface->setFocus();
    QVERIFY(surface->hasFocus());

    QSignalSpy down(surface, &GridSurface::KeyDown);
    QSignalSpy up(surface, &GridSurface::KeyUp);
    QVERIFY(down.isValid() && up.isValid());
    // Qt normally uses Tab to move the focus, here to the line edit, so the surface has to take
    // the key itself for both signals to arrive.
    QTest::keyClick(surface, Qt::Key_Tab);

    QVERIFY(surface->hasFocus());
    QCOMPARE(down.size(), 1);
    QCOMPARE(down.first().first().toInt(), int(Qt::Key_Tab));
    QCOMPARE(up.size(), 1);
}

void tst_GridSurface::clickNeedsTheReleaseOnTheSurface()
{
    GridSurface surface;
    surface.resize(100, 100);
    QSignalSpy mouseDown(&surface, &GridSurface::MouseDown);
    QSignalSpy click(&surface, &GridSurface::Click);
    QVERIFY(mouseDown.isValid() && click.isValid());

    QTest::mouseClick(&surface, Qt::RightButton, {}, QPoint(10, 20));
    QCOMPARE(mouseDown.size(), 1);
    QCOMPARE(mouseDown.first().at(2).toPoint(), QPoint(10, 20));
    QCOMPARE(click.size(), 1);

    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(10, 20));
    // x = 150 lies outside the 100 pixel wide surface: the press has counted as a second
    // MouseDown, but no second Click may follow.
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(150, 20));
    QCOMPARE(mouseDown.size(), 2);
    QCOMPARE(click.size(), 1);
}

void tst_GridSurface::drawingStaysUntilCleared()
{
    GridSurface surface;
    surface.resize(100, 40);
    surface.setBackColor(Qt::white);
    surface.clear();
    const QImage blank = surface.image();
    surface.drawText(QPoint(5, 5), QStringLiteral("AB"));
    surface.resize(120, 60);
    // Cut to the old 100 x 40 area, because images of different sizes never compare equal.
    QVERIFY(surface.image().copy(blank.rect()) != blank);
    surface.clear();
    QCOMPARE(surface.image().copy(blank.rect()), blank);
}

QTEST_MAIN(tst_GridSurface)
#include "tst_gridsurface.moc"
