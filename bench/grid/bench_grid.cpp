// Prints how long the grid takes to draw a full page of 320 cells and to move
// its highlight, with and without painting the surface on the screen.

#include "grid/grid.h"
#include "grid/gridhighlight.h"
#include "grid/gridsurface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 300;
// Handed to setMax below; far more than the 320 cells that one page holds.
constexpr qint64 DataLength = 100000;

struct Figures
{
    // Both figures are in microseconds.
    double median;
    double worst;
};

// Times each run on its own and passes the run number, so the operation can do something different
// each time. With 300 sorted samples the median is the one at index 150, the upper of the two
// middle values. There must be at least one run, as an empty list has no last element.
Figures measure(const std::function<void(int)> &operation)
{
    std::vector<double> micros;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        operation(run);
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros.back()};
}

void print(const char *what, Figures figures)
{
    std::printf("%-48s median %8.1f us   worst %8.1f us\n", what, figures.median, figures.worst);
}

// Writes two hex digits into each cell. The run number shifts every value by one, so no cell gets
// the text it had in the run before: row 1, column 2 gets "12" in run 0 and "13" in run 1. The
// mask wraps 256 back to "00".
void fillPage(Grid &grid, int run)
{
    for (int row = 0; row < Grid::PageRows; ++row) {
        for (int col = 0; col < Grid::Columns; ++col)
            grid.setValue(row, col, QString::number((run + row * 16 + col) & 0xFF, 16).rightJustified(2, '0'));
    }
}

// sendEvent returns only after the surface has handled the key, so the handling falls inside the
// measured time. A posted event would be handled later.
void pressKey(GridSurface &surface, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&surface, &press);
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication is made, because that is when Qt picks its platform. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    GridSurface surface;
    surface.setFont(GridSurface::fixedPitchFont(10));
    // 16 columns of 24 pixels by 20 rows of 16 pixels.
    surface.resize(16 * 24, 20 * 16);
    auto *highlight = new GridHighlight(&surface);
    Grid grid;
    grid.InitializeGrid(&surface, highlight);
    grid.setRows(Grid::PageRows);
    grid.setMax(DataLength);
    grid.setPointer(1);
    surface.show();
    surface.setFocus();
    // Painting reaches the window only once it is exposed, so the measurements wait for that.
    while (!surface.windowHandle() || !surface.windowHandle()->isExposed())
        QApplication::processEvents();

    std::printf("platform %s, font %s %d pt, %d runs each\n", qPrintable(QApplication::platformName()),
                qPrintable(surface.font().family()), surface.font().pointSize(), Runs);
    print("draw a full page, font just changed", measure([&](int run) {
              // Alternates 10 and 11 points, so each run draws with a font that has just changed.
              surface.setFont(GridSurface::fixedPitchFont(10 + run % 2));
              fillPage(grid, run);
          }));
    surface.setFont(GridSurface::fixedPitchFont(10));
    print("draw a full page (320 cells)", measure([&](int run) { fillPage(grid, run); }));
    print("draw a full page and paint the surface", measure([&](int run) {
              fillPage(grid, run);
              // repaint() paints at once; update() would leave the painting until after the timer
              // was read.
              surface.repaint();
          }));
    // This stays in force for the highlight measurements below.
    surface.setFontTransparent(false);
    print("draw a full page, opaque text", measure([&](int run) { fillPage(grid, run); }));
    print("move the highlight (Right)", measure([&](int) { pressKey(surface, Qt::Key_Right); }));
    print("move the highlight (Right) and paint", measure([&](int) {
              pressKey(surface, Qt::Key_Right);
              // Grows the area by one cell of 24 by 16 pixels on each side, to take in the cell
              // the highlight left.
              surface.repaint(highlight->geometry().adjusted(-24, -16, 24, 16));
          }));
    // Row and column both change in every run: run 19 selects row 19, column 3, and run 20 selects
    // row 0, column 4.
    print("move the highlight (SelectCell)", measure([&](int run) { grid.SelectCell(run % 20, run % 16); }));
    return 0;
}
