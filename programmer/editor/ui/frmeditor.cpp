#include "editor/ui/frmeditor.h"

#include "editor/ui/celltext.h"
#include "editor/ui/editorplacement.h"
#include "editor/ui/editortools.h"
#include "frame/global.h"
#include "grid/grid.h"
#include "grid/gridhighlight.h"
#include "grid/gridsurface.h"
#include "editor/ui/progressbox.h"
#include "frame/workfile.h"

#include <QAction>
#include <QDockWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <array>

frmEditor::frmEditor(Dialogs &dialogs, QWidget *mainWindow, EditorTexts::Lookup lookup, const QFont &paneFont)
    : m_dialogs(dialogs)
    , m_mainWindow(mainWindow)
    , m_lookup(lookup ? std::move(lookup) : EditorTexts::Lookup(&Global::LangText))
    , m_model([] { return WorkFile::Path(); })
{
    setObjectName(QStringLiteral("frmEditor"));
    auto *canvas = new QWidget(this);
    m_controls = EditorControls::Build(canvas, paneFont);
    auto *content = qobject_cast<QScrollArea *>(Global::ScrollableWhenSmall(canvas));
    setCentralWidget(content);
    m_placement = new EditorPlacement(*this, *content);
    BuildMenus();
    BuildCommands();
    BuildWorkCommands();
    connect(&m_model, &EditorModel::bytesReplaced, this, &frmEditor::OnChange);
    m_model.setWriteLock(&m_pass.WriteLock());
    m_model.setCursorSource([this] { return CurrentPosition(); });
    // The page first, then whoever follows the window.
    connect(&m_model, &EditorModel::changed, this, &frmEditor::FollowModel);
    connect(&m_model, &EditorModel::changed, this, &frmEditor::Refreshed);
    connect(&m_model, &EditorModel::renamed, this, &frmEditor::Renamed);
    connect(&m_model, &EditorModel::jumpRequested, this, &frmEditor::JumpToPosition);
    connect(&m_pass, &ChecksumPass::Finished, this, &frmEditor::SumsComputed);
    connect(&m_pass, &ChecksumPass::Progress, this, &frmEditor::ShowSums);
    m_grid1 = new Grid(this);
    m_grid1->InitializeGrid(m_controls.PicHex, m_controls.Shape1);
    m_grid2 = new Grid(this);
    m_grid2->InitializeGrid(m_controls.PicText, m_controls.Shape2);
    ConnectGrid(m_grid1);
    ConnectGrid(m_grid2);
    ConnectPanes();
    for (QLabel *label : m_controls.lblInfo)
        label->installEventFilter(this);
    m_controls.lblSelect->installEventFilter(this);
    m_controls.PicHex->installEventFilter(this);
    m_controls.PicText->installEventFilter(this);
    connect(m_controls.ScrollBar, &QScrollBar::valueChanged, this, &frmEditor::ScrollTo);
    Form_Load();
    m_tools = new EditorTools(*this, m_model, m_dialogs, *m_placement, m_mnuView);
    connect(m_grid1, &Grid::EnterCell, this, [this](int row, int col) { KeepCellVisible(m_controls.PicHex, row, col); });
    connect(m_grid2, &Grid::EnterCell, this, [this](int row, int col) { KeepCellVisible(m_controls.PicText, row, col); });
    // Placed once it is whole, its panels included.
    m_placement->fit();
}

void frmEditor::KeepCellVisible(QWidget *pane, int row, int col)
{
    auto *area = qobject_cast<QScrollArea *>(centralWidget());
    if (!area || !area->widget() || m_rowHeight <= 0)
        return;
    const int cellWidth = pane->width() / Grid::Columns;
    const QRect cell(col * cellWidth, row * m_rowHeight, cellWidth, m_rowHeight);
    const QPoint centre = pane->mapTo(area->widget(), cell.center());
    area->ensureVisible(centre.x(), centre.y(), cellWidth / 2 + 1, m_rowHeight / 2 + 1);
}

// The frame is known once the window is shown, and the window may have come
// to another screen since it was built.
void frmEditor::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        m_placement->fit();
}

// The work file belongs to the document; it goes with the window. The panes
// may still report losing the focus while the window goes, after the editor's
// own state is gone, so they are cut off first.
frmEditor::~frmEditor()
{
    for (QObject *source : std::initializer_list<QObject *>{m_controls.PicHex, m_controls.PicText, m_grid1, m_grid2})
        source->disconnect(this);
    // The panels beside the panes are hidden as the window goes: what they
    // say then must not reach the half-gone editor or its tools.
    for (QDockWidget *dock : findChildren<QDockWidget *>()) {
        dock->disconnect(this);
        dock->toggleViewAction()->disconnect(m_tools);
        dock->toggleViewAction()->disconnect(m_placement);
        dock->removeEventFilter(m_placement);
    }
    m_pass.Stop();
    m_model.document().Remove();
}

void frmEditor::BuildMenus()
{
    m_mn = menuBar()->addMenu(QString());
    m_mn->setObjectName(QStringLiteral("mn_0"));
    m_sm1 = m_mn->addAction(QString());
    m_sm1->setObjectName(QStringLiteral("sm1_0"));
    m_sm1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addAction(m_sm1);
    connect(m_sm1, &QAction::triggered, this, &frmEditor::sm1_Click);
    m_mnuDone = menuBar()->addAction(tr("&Done"));
    m_mnuDone->setObjectName(QStringLiteral("mnuDone"));
    connect(m_mnuDone, &QAction::triggered, this, &frmEditor::mnuDone_Click);
}

void frmEditor::ConnectGrid(Grid *grid)
{
    connect(grid, &Grid::RequestNextRow, this, &frmEditor::RequestNextRow);
    connect(grid, &Grid::RequestPreviousRow, this, &frmEditor::RequestPreviousRow);
    connect(grid, &Grid::RequestNextPage, this, &frmEditor::MoveNextPage);
    connect(grid, &Grid::RequestPreviousPage, this, &frmEditor::MovePreviousPage);
    connect(grid, &Grid::RequestBOF, this, &frmEditor::MoveFirstPage);
    connect(grid, &Grid::RequestEOF, this, &frmEditor::MoveLastPage);
    if (grid == m_grid1) {
        connect(grid, &Grid::EnterCell, this, &frmEditor::grid1_EnterCell);
        connect(grid, &Grid::LeaveCell, this, &frmEditor::grid1_LeaveCell);
    } else {
        connect(grid, &Grid::EnterCell, this, &frmEditor::grid2_EnterCell);
    }
}

void frmEditor::ConnectPanes()
{
    GridSurface *hex = m_controls.PicHex;
    GridSurface *text = m_controls.PicText;
    connect(hex, &GridSurface::KeyDown, this, &frmEditor::PicHex_KeyDown);
    connect(text, &GridSurface::KeyDown, this, &frmEditor::PicHex_KeyDown);
    connect(hex, &GridSurface::KeyPress, this, &frmEditor::PicHex_KeyPress);
    connect(text, &GridSurface::KeyPress, this, &frmEditor::PicText_KeyPress);
    connect(hex, &GridSurface::GotFocus, this, &frmEditor::PicHex_GotFocus);
    connect(hex, &GridSurface::LostFocus, this, &frmEditor::PicHex_LostFocus);
    connect(text, &GridSurface::GotFocus, this, &frmEditor::PicText_GotFocus);
    connect(hex, &GridSurface::KeyUp, this, &frmEditor::Form_KeyUp);
    connect(text, &GridSurface::KeyUp, this, &frmEditor::Form_KeyUp);
}

void frmEditor::Form_Load()
{
    LoadCaptions();
    m_grid1->setRows(PageLayout::RowsPerPage);
    m_grid2->setRows(PageLayout::RowsPerPage);
    m_rowHeight = m_controls.PicOffSet->height() / PageLayout::RowsPerPage;
    ShowNoDocument();
}

void frmEditor::LoadCaptions()
{
    m_texts = EditorTexts::Load(m_lookup);
    setWindowTitle(m_texts.caption);
    for (std::size_t i = 0; i < m_controls.Label1.size(); ++i)
        m_controls.Label1[i]->setText(m_texts.label1[i]);
    m_controls.lblInfo[4]->setText(m_texts.EmptyPageCaption());
    m_controls.lblInfo[7]->setText(m_texts.textModeWord);
    m_controls.Label2[EditorControls::Columns]->setText(m_texts.textPaneHeader);
    m_mn->setTitle(m_texts.fileMenu);
    m_sm1->setText(m_texts.openItem);
    // The headings may be longer than the built-in ones.
    m_controls.FitInfoPanel(m_texts.messages.at(EditorTexts::PageWord));
}

// The state of a window without a document: after loading, and after Done.
void frmEditor::ShowNoDocument()
{
    m_editMode = 0;
    // The pass reads the work file the fresh model is about to remove.
    m_pass.Stop();
    m_model.clear();
    m_selectionShown = false;
    m_page = PageLayout();
    m_search.SetHexOffsets(false);
    m_modified = false;
    m_ctrlDown = false;
    for (int i : {0, 1, 2, 3})
        m_controls.lblInfo[std::size_t(i)]->setText(QStringLiteral("00 "));
    m_controls.lblInfo[4]->setText(m_texts.EmptyPageCaption());
    m_controls.lblInfo[5]->setText(QStringLiteral("0 Bytes "));
    m_controls.lblInfo[8]->setText(QStringLiteral("0 Bytes "));
    m_controls.lblSelect->setText(tr("OFFSET DEC"));
    m_controls.lblSelect->setEnabled(false);
    SetHeaders();
    m_controls.Label7->clear();
    m_controls.Picture1->hide();
    for (GridSurface *pane : {m_controls.PicOffSet, m_controls.PicHex, m_controls.PicText}) {
        pane->clear();
        pane->setEnabled(false);
    }
    m_controls.PicOffSet->setEnabled(true);
    m_controls.Shape1->setVisible(false);
    m_controls.Shape2->setVisible(false);
    m_controls.Sign[0]->hide();
    m_controls.Sign[1]->hide();
    for (Grid *grid : {m_grid1, m_grid2}) {
        grid->setMax(0);
        grid->setPointer(1);
        grid->setRows(PageLayout::RowsPerPage);
        grid->Reset();
    }
    EnableCommands(false);
    ShowSums();
    ShowDifferences();
    ShowScrollPosition();
    const QColor text = palette().color(QPalette::WindowText);
    for (int i : {6, 7}) {
        QPalette colours = m_controls.lblInfo[std::size_t(i)]->palette();
        colours.setColor(QPalette::WindowText, text);
        colours.setColor(QPalette::Window, palette().color(QPalette::Window));
        m_controls.lblInfo[std::size_t(i)]->setPalette(colours);
    }
}

void frmEditor::EnableEditing()
{
    m_sm1->setEnabled(true);
    m_mnuDone->setEnabled(true);
    EnableCommands(true);
    m_controls.PicHex->setEnabled(true);
    m_controls.PicText->setEnabled(true);
    m_controls.Shape1->setVisible(true);
    m_controls.Shape2->setVisible(true);
    m_controls.Sign[0]->show();
    m_controls.Sign[1]->show();
    m_controls.lblSelect->setEnabled(true);
}

void frmEditor::FillGrid()
{
    // Every cell drawn asks for its own small repaint; with updates held the
    // panes are repainted once, each as a whole, when the page is complete.
    const std::array<GridSurface *, 3> panes{m_controls.PicOffSet, m_controls.PicHex, m_controls.PicText};
    const bool updatesWereEnabled = m_controls.PicHex->updatesEnabled();
    for (GridSurface *pane : panes)
        pane->setUpdatesEnabled(false);
    const qint64 pointer = m_page.PagePointer();
    const qint64 previous = m_grid1->Pointer();
    const int previousRows = m_grid1->Rows();
    m_grid1->setPointer(pointer);
    m_grid2->setPointer(pointer);
    const int rows = m_page.RowCount();
    int offsetsShift = 0;
    if (m_page.ClearsPanes()) {
        m_controls.PicHex->clear();
        m_controls.PicOffSet->clear();
        m_controls.PicText->clear();
    } else if (rows == previousRows && (previous - pointer) % PageLayout::BytesPerRow == 0) {
        // A move by a few rows keeps most of the page: its cells move along
        // and only the rows that come in are drawn.
        const qint64 shift = (previous - pointer) / PageLayout::BytesPerRow;
        if (shift != 0 && qAbs(shift) < rows) {
            m_grid1->ScrollRows(int(shift));
            m_grid2->ScrollRows(int(shift));
            offsetsShift = int(shift);
        }
    }
    m_grid1->setRows(rows);
    m_grid2->setRows(rows);
    for (GridSurface *pane : panes)
        pane->beginCells();
    // Colours first, so that each cell is drawn once.
    ColourPage();
    // One read for the whole page; cells past the end get no byte.
    const QByteArray bytes = m_model.document().Read(pointer, rows * PageLayout::BytesPerRow);
    const QString beyond = QString::fromLatin1(CellText::BeyondData);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < PageLayout::BytesPerRow; ++c) {
            const qsizetype index = r * PageLayout::BytesPerRow + c;
            const bool inData = index < bytes.size();
            const quint8 byte = inData ? quint8(bytes.at(index)) : 0;
            m_grid1->setValue(r, c, inData ? CellText::HexOf(byte) : beyond);
            m_grid2->setValue(r, c, inData ? CellText::CharOf(byte) : beyond);
        }
    }
    DrawOffsets(offsetsShift);
    for (GridSurface *pane : panes)
        pane->endCells();
    m_controls.lblInfo[4]->setText(PageCaption());
    m_grid1->Refresh();
    for (GridSurface *pane : panes)
        pane->setUpdatesEnabled(updatesWereEnabled);
    ShowScrollPosition();
    ShowSelectedByte();
}

// After a move by a few rows the offsets shown move along with the cells,
// and only those of the rows that come in (and the row beside them) are
// drawn; anything else drawn on the pane since then draws them all.
void frmEditor::DrawOffsets(int shift)
{
    GridSurface *pane = m_controls.PicOffSet;
    const int rows = m_grid1->Rows();
    int first = 0;
    int end = rows;
    if (shift != 0 && pane->generation() == m_offsetsGeneration && qAbs(shift) < rows) {
        pane->scrollArea(QRect(0, 0, pane->width(), rows * m_rowHeight), shift * m_rowHeight);
        if (shift > 0)
            end = shift + 1;
        else
            first = rows + shift - 1;
    }
    const QPoint margin = EditorControls::OffsetTextMargin;
    for (int r = first; r < end; ++r) {
        if (m_page.IsPastEnd(r, 0))
            break;
        const QString offset = m_page.FormatOffset(r * PageLayout::BytesPerRow + m_grid1->Pointer() - 1);
        pane->drawText(QPoint(margin.x(), r * m_rowHeight + margin.y()), offset);
    }
    m_offsetsGeneration = pane->generation();
}

void frmEditor::SetHeaders()
{
    for (int c = 0; c < EditorControls::Columns; ++c) {
        const QString caption = m_page.HexOffsets() ? QLatin1Char('0') + QString::number(c, 16).toUpper()
                                                    : QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
        m_controls.Label2[std::size_t(c)]->setText(caption);
    }
}

// Rows past the end of the data get no offset in either base.
void frmEditor::lblSelect_Click()
{
    if (!m_model.isLoaded())
        return;
    const bool hex = m_controls.lblSelect->text() == tr("OFFSET DEC");
    m_controls.lblSelect->setText(hex ? tr("OFFSET HEX") : tr("OFFSET DEC"));
    m_page.setHexOffsets(hex);
    m_search.SetHexOffsets(hex);
    m_model.setHexOffsets(hex);
    DrawOffsets();
    SetHeaders();
    ShowStatus();
    // Offsets follow the one base everywhere: the panels and dialogs too.
    ShowDifferences();
    m_model.refresh();
}

bool frmEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.PicHex || watched == m_controls.PicText)
        return FilterPaneEvent(watched, event) || QMainWindow::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    if (watched == m_controls.lblSelect) {
        lblSelect_Click();
        return true;
    }
    for (std::size_t i = 0; i < m_controls.lblInfo.size(); ++i) {
        if (watched == m_controls.lblInfo[i]) {
            lblInfo_Click(int(i));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmEditor::closeEvent(QCloseEvent *event)
{
    // The close box is Done; a running copy cannot be left.
    event->ignore();
    if (!m_model.isBusy() && isVisible())
        mnuDone_Click();
}
