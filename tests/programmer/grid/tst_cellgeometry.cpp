/*
 * Checks how a surface is divided into 16 columns and 20 rows, how pixels map to cells and back,
 * and where a text is placed inside its cell. Each geometry is built from a size alone, so no
 * widget is involved.
 */
#include "grid/cellgeometry.h"

#include <QtTest>

class tst_CellGeometry : public QObject
{
    Q_OBJECT

private slots:
    void cellsDivideTheSurface_data();
    void cellsDivideTheSurface();
    void pixelsToCells();
    void textIsCentredRoundingHalvesToEven_data();
    void textIsCentredRoundingHalvesToEven();
};

void tst_CellGeometry::cellsDivideTheSurface_data()
{
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QSize>("cell");

    QTest::newRow("exact") << QSize(384, 320) << QSize(24, 16);
    // 399 / 16 and 339 / 20 are cut to 24 and 16; the pixels left over belong to no cell.
    QTest::newRow("whole part") << QSize(399, 339) << QSize(24, 16);
    // A cell is never smaller than one pixel, which also keeps later divisions by the cell size
    // valid.
    QTest::newRow("too small for a pixel per cell") << QSize(10, 5) << QSize(1, 1);
    QTest::newRow("empty") << QSize(0, 0) << QSize(1, 1);
}

void tst_CellGeometry::cellsDivideTheSurface()
{
    QFETCH(QSize, surface);
    QTEST(CellGeometry(surface).cellSize(), "cell");
}

void tst_CellGeometry::pixelsToCells()
{
    const CellGeometry geometry(QSize(384, 320));
    QCOMPARE(geometry.cellRect(2, 3), QRect(72, 32, 24, 16));
    QCOMPARE(geometry.colAt(95), 3);
    QCOMPARE(geometry.colAt(96), 4);
    // Columns outside the surface are held at 15 and 0.
    QCOMPARE(geometry.colAt(5000), 15);
    QCOMPARE(geometry.colAt(-3), 0);
    QCOMPARE(geometry.rowAt(47, 19), 2);
    QCOMPARE(geometry.rowAt(48, 19), 3);
    // The second argument is the last row in use. Pixel 319 lies in row 19 but is held at 11; a
    // last row of -1 gives -1.
    QCOMPARE(geometry.rowAt(319, 11), 11);
    QCOMPARE(geometry.rowAt(319, -1), -1);
}

void tst_CellGeometry::textIsCentredRoundingHalvesToEven_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<qreal>("textWidth");
    QTest::addColumn<qreal>("lineHeight");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("whole") << 0 << 0 << 12.0 << 12.0 << QPoint(6, 2);
    // (24 - 15) / 2 = 4.5 becomes 4 and 0.5 becomes 0, where ordinary rounding would give 5 and 1.
    QTest::newRow("halves down to even") << 0 << 0 << 15.0 << 15.0 << QPoint(4, 0);
    QTest::newRow("halves up to even") << 0 << 0 << 13.0 << 13.0 << QPoint(6, 2);
    QTest::newRow("fractions") << 2 << 3 << 14.6 << 13.2 << QPoint(77, 33);
    QTest::newRow("wider than the cell") << 1 << 0 << 30.0 << 20.0 << QPoint(-3, 14);
}

void tst_CellGeometry::textIsCentredRoundingHalvesToEven()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(qreal, textWidth);
    QFETCH(qreal, lineHeight);
    QTEST(CellGeometry(QSize(384, 320)).textTopLeft(row, col, textWidth, lineHeight), "topLeft");
}

QTEST_APPLESS_MAIN(tst_CellGeometry)
#include "tst_cellgeometry.moc"
