#pragma once

#include <QFont>
#include <QPoint>
#include <QString>
#include <array>

class GridHighlight;
class GridSurface;
class ProgressBox;
class QLabel;
class QScrollBar;
class QWidget;

// The fixed controls of the editor window, by the names the program gives
// them, placed on the window's canvas. Sizes follow the panes' fixed-pitch
// font: a pane is 16 cells wide and 20 rows high.
struct EditorControls
{
    static constexpr int Columns = 16;
    static constexpr int PageRows = 20;
    static constexpr int HeaderCount = Columns + 1;
    static constexpr int Margin = 10;
    static constexpr int Gap = 8;
    static constexpr int MarkerSize = 10;
    static constexpr int PaneFontPoints = 10;
    // Pixels a cell has beside its text.
    static constexpr int HexCellPadding = 8;
    static constexpr int TextCellPadding = 2;
    // Where offset texts start inside their row of the offset column.
    static constexpr QPoint OffsetTextMargin{3, 3};

    // The panes' font unless the window is given another: the system's
    // fixed-pitch font.
    static QFont DefaultPaneFont();
    static EditorControls Build(QWidget *canvas, const QFont &paneFont);

    // Column marker position over a column header, row marker top beside a
    // row of a pane whose top edge is given.
    QPoint ColumnMarkerPos(int col) const;
    int RowMarkerTop(int paneTop, int rowHeight, int row) const;
    // Widens the information panel, and the window with it, so that its
    // headings as they now read and the widest values (those of a 4 GiB
    // document, with the page word given) fit side by side.
    void FitInfoPanel(const QString &pageWord);

    GridSurface *PicOffSet = nullptr;
    GridSurface *PicHex = nullptr;
    GridSurface *PicText = nullptr;
    GridHighlight *Shape1 = nullptr;
    GridHighlight *Shape2 = nullptr;
    std::array<QLabel *, HeaderCount> Label2{};
    std::array<QLabel *, 2> Sign{};
    std::array<QLabel *, 10> Label1{};
    std::array<QLabel *, 9> lblInfo{};
    QLabel *lblSelect = nullptr;
    QLabel *Label7 = nullptr;
    ProgressBox *Picture1 = nullptr;
    // Beside the text pane: where the page lies in the document.
    QScrollBar *ScrollBar = nullptr;
    // Under the status line: sums and CRCs of the document, and the number
    // of bytes that differ from a compared file.
    QLabel *lblSums = nullptr;
    // The information panel that holds Label1, lblInfo and lblSelect.
    QWidget *InfoPanel = nullptr;
};
