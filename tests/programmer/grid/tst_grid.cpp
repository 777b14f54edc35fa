#include "grid.h"
#include "gridhighlight.h"
#include "gridsurface.h"

#include <QtTest>

class tst_Grid : public QObject
{
    Q_OBJECT

private slots:
    void beyondDataReadsBackAsMinusOne();
};

void tst_Grid::beyondDataReadsBackAsMinusOne()
{
    GridSurface surface;
    surface.resize(16 * 24, 20 * 16);
    Grid grid;
    grid.InitializeGrid(&surface, new GridHighlight(&surface));
    grid.setRows(2);
    grid.setPointer(1);
    grid.setMax(17);
    QVERIFY(grid.setValue(1, 0, "AB"));
    QVERIFY(grid.setValue(1, 1, "CD"));
    QCOMPARE(grid.Value(1, 0), QString("AB"));
    QCOMPARE(grid.Value(1, 1), QString("-1"));
    QVERIFY(!grid.setValue(2, 0, "EF"));
    QCOMPARE(grid.Value(2, 0), QString());
}

QTEST_MAIN(tst_Grid)
#include "tst_grid.moc"
