/*
 * Creates the widgets of the editor's canvas and places them by pixel arithmetic from the size of
 * the pane font; only the information panel inside the canvas uses a layout. Build measures the
 * font, then works from left to right: offset, hex and text panes, scroll bar, information panel,
 * with two status lines below. Later positions are read from the geometry of widgets already
 * placed, so the order of the steps matters. FitInfoPanel comes last, because the panel's width
 * decides that of the status lines and of the canvas, and it can be run again when the texts
 * change.
 */
#include "editor/ui/editorcontrols.h"

#include "editor/ui/celltext.h"
#include "grid/gridhighlight.h"
#include "grid/gridsurface.h"
#include "editor/ui/progressbox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

namespace {

// Sizes in pixels. The first four come from the pane font, labelHeight from the canvas's own font.
struct Metrics
{
    int rowHeight = 0;
    int hexCellWidth = 0;
    int textCellWidth = 0;
    int offsetWidth = 0;
    int labelHeight = 0;
};

// The widest of the texts, in the font.
int WidestOf(const QFontMetrics &metrics, const QStringList &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return widest;
}

// Cells are as wide as the texts they can show need: two hex digits in the
// hex pane, the character of any byte in the text pane. A font's widest glyph
// may be far wider than any of them.
Metrics Measure(const QWidget *canvas, const QFont &paneFont)
{
    const QFontMetrics pane(paneFont);
    QStringList digits;
    for (QChar digit : QStringLiteral("0123456789ABCDEF"))
        digits.append(digit);
    QStringList characters;
    // All 256 byte values are tried, since the text pane may have to show any of them.
    for (int value = 0; value <= 0xFF; ++value)
        characters.append(CellText::CharOf(quint8(value)));
    const int digit = WidestOf(pane, digits);
    Metrics m;
    m.rowHeight = pane.height() + 2 * EditorControls::OffsetTextMargin.y();
    // With digits 8 pixels wide a hex cell takes 2 * 8 + 8 = 24 pixels, and the 16 columns 384.
    m.hexCellWidth = 2 * digit + EditorControls::HexCellPadding;
    m.textCellWidth = WidestOf(pane, characters) + EditorControls::TextCellPadding;
    // Room for ten digits, as many as 4294967295 has, with the text margin on both sides: digits
    // of 8 pixels give 80 + 6 + 2 = 88.
    m.offsetWidth = 10 * digit + 2 * EditorControls::OffsetTextMargin.x() + 2;
    m.labelHeight = QFontMetrics(canvas->font()).height() + 2;
    return m;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

GridSurface *MakePane(QWidget *canvas, const QString &name, const QFont &font, QRect geometry)
{
    auto *pane = new GridSurface(canvas);
    pane->setObjectName(name);
    pane->setFont(font);
    // Every text is drawn on its own background, so a page drawn over the
    // previous one leaves nothing of it behind.
    pane->setFontTransparent(false);
    // A pane draws in the same colours whether it takes input or not; what is
    // drawn while it is disabled stays on it after it is enabled.
    QPalette colours = pane->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText})
        colours.setColor(QPalette::Disabled, role, colours.color(QPalette::Active, role));
    pane->setPalette(colours);
    pane->setGeometry(geometry);
    return pane;
}

GridHighlight *MakeHighlight(GridSurface *pane, const QString &name)
{
    // A child of its pane, so its coordinates are the pane's and it is deleted with it.
    auto *highlight = new GridHighlight(pane);
    highlight->setObjectName(name);
    highlight->setFillColor(QColor(0x80, 0xFF, 0xFF));
    return highlight;
}

QLabel *MakeMarker(QWidget *canvas, const QString &name)
{
    QLabel *sign = MakeLabel(canvas, name, QStringLiteral("\u25CF"));
    QFont font = sign->font();
    // Two pixels less than the square it stands in, so that the dot has some room around it.
    font.setPixelSize(EditorControls::MarkerSize - 2);
    sign->setFont(font);
    sign->setAlignment(Qt::AlignCenter);
    sign->resize(EditorControls::MarkerSize, EditorControls::MarkerSize);
    return sign;
}

// PicHex and PicText must be placed before this runs: the headers take their left edges, and the
// text header its width, from them.
void BuildHeaders(EditorControls &c, QWidget *canvas, const Metrics &m, int top)
{
    for (int col = 0; col < EditorControls::Columns; ++col) {
        // Column numbers are decimal with two digits: 7 reads "07" and the last column "15".
        QLabel *header = MakeLabel(canvas, QStringLiteral("Label2_%1").arg(col), QStringLiteral("%1").arg(col, 2, 10, QLatin1Char('0')));
        header->setAlignment(Qt::AlignCenter);
        header->setGeometry(c.PicHex->x() + col * m.hexCellWidth, top, m.hexCellWidth, m.labelHeight);
        c.Label2[std::size_t(col)] = header;
    }
    QLabel *textHeader = MakeLabel(canvas, QStringLiteral("Label2_16"), QString());
    textHeader->setAlignment(Qt::AlignCenter);
    textHeader->setGeometry(c.PicText->x(), top, c.PicText->width(), m.labelHeight);
    // The last entry, index 16, is the one heading over the whole text pane.
    c.Label2[EditorControls::Columns] = textHeader;
}

// A heading with its value beside it, or a heading across the panel.
void AddInfoRow(QGridLayout *grid, int row, QLabel *heading, QLabel *value)
{
    if (!value) {
        grid->addWidget(heading, row, 0, 1, 2);
        return;
    }
    grid->addWidget(heading, row, 0);
    grid->addWidget(value, row, 1);
}

// A heading across the panel with its value under it: long headings and the
// long page caption do not have to share a line.
int AddInfoBlock(QGridLayout *grid, int row, QLabel *heading, QLabel *value)
{
    grid->addWidget(heading, row, 0, 1, 2);
    grid->addWidget(value, row + 1, 0, 1, 2);
    value->setIndent(8);
    // The next free row, as a block takes two.
    return row + 2;
}

// The headings in Label1 are created empty; once they have texts, FitInfoPanel has to run again,
// as it measures them as they then read.
QWidget *BuildInfoPanel(EditorControls &c, QWidget *canvas)
{
    // Starting texts by lblInfo index; the array needs an entry for each of those labels.
    static constexpr std::array<const char *, 9> Values{"00 ", "00 ", "00 ", "00 ", "0 of 0", "0 Bytes ",
                                                        "Hex", "Text", "0 Bytes "};
    auto *panel = new QWidget(canvas);
    for (std::size_t i = 0; i < c.Label1.size(); ++i)
        c.Label1[i] = MakeLabel(panel, QStringLiteral("Label1_%1").arg(i), QString());
    for (std::size_t i = 0; i < c.lblInfo.size(); ++i)
        c.lblInfo[i] = MakeLabel(panel, QStringLiteral("lblInfo_%1").arg(i), QString::fromLatin1(Values[i]));
    c.lblSelect = MakeLabel(panel, QStringLiteral("lblSelect"), QCoreApplication::translate("frmEditor", "OFFSET DEC"));
    c.Picture1 = new ProgressBox(panel);
    // The two edit mode labels fill their background, so a background colour given to them shows.
    for (QLabel *mode : {c.lblInfo[6], c.lblInfo[7]}) {
        mode->setAlignment(Qt::AlignCenter);
        mode->setAutoFillBackground(true);
    }
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    AddInfoRow(grid, 0, c.Label1[8], nullptr);
    AddInfoRow(grid, 1, c.lblInfo[6], c.lblInfo[7]);
    AddInfoRow(grid, 2, c.Label1[0], nullptr);
    AddInfoRow(grid, 3, c.Label1[4], c.lblInfo[0]);
    AddInfoRow(grid, 4, c.Label1[5], c.lblInfo[1]);
    AddInfoRow(grid, 5, c.Label1[1], nullptr);
    AddInfoRow(grid, 6, c.Label1[6], c.lblInfo[2]);
    AddInfoRow(grid, 7, c.Label1[7], c.lblInfo[3]);
    // Each block hands on the next free row: 8, 10, 12, and then 14 for lblSelect.
    int row = AddInfoBlock(grid, 8, c.Label1[2], c.lblInfo[4]);
    row = AddInfoBlock(grid, row, c.Label1[9], c.lblInfo[8]);
    row = AddInfoBlock(grid, row, c.Label1[3], c.lblInfo[5]);
    grid->addWidget(c.lblSelect, row, 0, 1, 2);
    // The empty row takes the spare height, which keeps the rows above together and the progress
    // box at the bottom.
    grid->setRowStretch(row + 1, 1);
    grid->addWidget(c.Picture1, row + 2, 0, 1, 2);
    return panel;
}

// As wide as the headings and the widest values need side by side: those of
// a document of 4 GiB. The values that follow the cursor and the page keep
// the size of their widest text: a label that keeps its size changes its text
// without laying out the panel and the window around it again, which every
// page move would otherwise do.
int PanelWidth(const EditorControls &c, QWidget *panel, const QString &pageWord)
{
    // In the order of lblInfo. A page holds 16 * 20 = 320 bytes, so 4294967296 bytes make
    // 13421772.8 pages, rounded up to 13421773.
    static constexpr std::array<const char *, 9> Widest{"FF", "255", "FFFFFFFF", "4294967295",
                                                        "13421773 %1 13421773", "4294967296", "Hex", "Text",
                                                        "320"};
    static constexpr std::size_t PageCaption = 4;
    // Those that follow the cursor and the page.
    const auto keepsItsSize = [](std::size_t i) { return i <= PageCaption; };
    QStringList shown;
    for (std::size_t i = 0; i < c.lblInfo.size(); ++i) {
        QLabel *label = c.lblInfo[i];
        shown.append(label->text());
        // An earlier call may have fixed this label's size. Without lifting that, the panel could
        // not become narrower for a shorter page word.
        label->setMinimumSize(0, 0);
        label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QString widest = QString::fromLatin1(Widest[i]);
        label->setText(i == PageCaption ? widest.arg(pageWord) : widest);
    }
    // Has to be read while the widest texts are still in the labels; the loop below puts the shown
    // ones back.
    const int width = panel->minimumSizeHint().width();
    for (std::size_t i = 0; i < c.lblInfo.size(); ++i) {
        QLabel *label = c.lblInfo[i];
        const QSize widest = label->sizeHint();
        label->setText(shown.at(qsizetype(i)));
        // A shown text that needs more room than the expected widest one still gets it.
        if (keepsItsSize(i))
            label->setFixedSize(widest.expandedTo(label->sizeHint()));
    }
    return width;
}

} // namespace

QFont EditorControls::DefaultPaneFont()
{
    return GridSurface::fixedPitchFont(PaneFontPoints);
}

// The canvas owns the widgets made here as their parent, directly or through a pane or the panel;
// the returned struct holds plain pointers and can be copied, but must not be used after the
// canvas is gone.
EditorControls EditorControls::Build(QWidget *canvas, const QFont &paneFont)
{
    const Metrics m = Measure(canvas, paneFont);
    EditorControls c;
    const int headingTop = Margin;
    const int markerTop = headingTop + m.labelHeight;
    const int headerTop = markerTop + MarkerSize;
    // From top to bottom: headings, column marker, column headers, panes. With labels 18 pixels
    // high these start at 10, 28, 38 and 58.
    const int paneTop = headerTop + m.labelHeight + 2;
    const int paneHeight = PageRows * m.rowHeight;
    // Leaves a strip at the left for the row marker.
    const int offsetLeft = Margin + MarkerSize + 2;
    c.PicOffSet = MakePane(canvas, QStringLiteral("PicOffSet"), paneFont, {offsetLeft, paneTop, m.offsetWidth, paneHeight});
    c.PicOffSet->setFocusPolicy(Qt::NoFocus);
    // QRect::right() is the last pixel inside the rectangle, so the next free one is right() + 1;
    // the same holds for bottom() further down.
    const int hexLeft = c.PicOffSet->geometry().right() + 1 + Gap;
    c.PicHex = MakePane(canvas, QStringLiteral("PicHex"), paneFont, {hexLeft, paneTop, Columns * m.hexCellWidth, paneHeight});
    const int textLeft = c.PicHex->geometry().right() + 1 + Gap;
    c.PicText = MakePane(canvas, QStringLiteral("PicText"), paneFont, {textLeft, paneTop, Columns * m.textCellWidth, paneHeight});
    c.Shape1 = MakeHighlight(c.PicHex, QStringLiteral("Shape1"));
    c.Shape2 = MakeHighlight(c.PicText, QStringLiteral("Shape2"));

    MakeLabel(canvas, QStringLiteral("Address"), QStringLiteral("Address"))->move(offsetLeft, headingTop);
    MakeLabel(canvas, QStringLiteral("HEX"), QStringLiteral("HEX"))->move(hexLeft, headingTop);
    MakeLabel(canvas, QStringLiteral("Chr"), QStringLiteral("Chr"))->move(textLeft, headingTop);
    BuildHeaders(c, canvas, m, headerTop);
    c.Sign[0] = MakeMarker(canvas, QStringLiteral("Sign_0"));
    // The column headers must exist by now, as the marker is centred over one of them.
    c.Sign[0]->move(c.ColumnMarkerPos(0).x(), markerTop);
    c.Sign[1] = MakeMarker(canvas, QStringLiteral("Sign_1"));
    c.Sign[1]->move(Margin, c.RowMarkerTop(paneTop, m.rowHeight, 0));

    c.ScrollBar = new QScrollBar(Qt::Vertical, canvas);
    c.ScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    c.ScrollBar->setGeometry(c.PicText->geometry().right() + 1, paneTop, c.ScrollBar->sizeHint().width(), paneHeight);
    const int panelLeft = c.ScrollBar->geometry().right() + 1 + 2 * Gap;
    MakeLabel(canvas, QStringLiteral("Information"), QStringLiteral("Information"))->move(panelLeft, headingTop);
    QWidget *panel = BuildInfoPanel(c, canvas);
    c.InfoPanel = panel;
    // The width stays 0 until FitInfoPanel sets it at the end; the same goes for the two lines
    // below the panes.
    panel->setGeometry(panelLeft, paneTop, 0, paneHeight);

    c.Label7 = MakeLabel(canvas, QStringLiteral("Label7"), QString());
    c.Label7->setGeometry(Margin, paneTop + paneHeight + Gap, 0, m.labelHeight);
    c.lblSums = MakeLabel(canvas, QStringLiteral("lblSums"), QString());
    c.lblSums->setGeometry(Margin, c.Label7->geometry().bottom() + 1, 0, m.labelHeight);
    c.FitInfoPanel(QStringLiteral("of"));
    return c;
}

// Needs InfoPanel, Label7 and lblSums in place. The panel's left edge stays, and the canvas grows
// or shrinks at its right.
void EditorControls::FitInfoPanel(const QString &pageWord)
{
    QWidget *canvas = InfoPanel->parentWidget();
    InfoPanel->resize(PanelWidth(*this, InfoPanel, pageWord), InfoPanel->height());
    const int width = InfoPanel->geometry().right() + 1 + Margin;
    Label7->resize(width - 2 * Margin, Label7->height());
    lblSums->resize(width - 2 * Margin, lblSums->height());
    // The canvas gets a fixed size that ends one margin beyond the panel and the lower status
    // line.
    canvas->setFixedSize(width, lblSums->geometry().bottom() + 1 + Margin);
}

// Centres the marker over the header: one at x 100 and 24 wide gives 100 + (24 - 10) / 2 = 107.
// The height is the marker's present one, so moving it changes only the column. Column 16 is the
// text pane's heading; anything beyond is out of range for at().
QPoint EditorControls::ColumnMarkerPos(int col) const
{
    const QLabel *header = Label2.at(std::size_t(col));
    return {header->x() + (header->width() - MarkerSize) / 2, Sign[0] ? Sign[0]->y() : 0};
}

// Centres the marker in its row, counted from 0: with a pane top of 58 and rows of 22 pixels, row
// 3 gives 58 + 6 + 66 = 130.
int EditorControls::RowMarkerTop(int paneTop, int rowHeight, int row) const
{
    return paneTop + (rowHeight - MarkerSize) / 2 + rowHeight * row;
}
