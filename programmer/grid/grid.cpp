#include "grid/grid.h"

#include "grid/gridhighlight.h"
#include "grid/gridsurface.h"

Grid::Grid(QObject *parent)
    : QObject(parent)
{
}

Grid::~Grid() = default;

void Grid::InitializeGrid(GridSurface *PicCtl, GridHighlight *ChildCtl)
{
    if (!PicCtl || !ChildCtl)
        return;
    if (m_surface)
        disconnect(m_surface, nullptr, this, nullptr);
    m_surface = PicCtl;
    m_highlight = ChildCtl;
    forgetDrawn();
    connectSurface();
    const CellGeometry geometry(PicCtl->size());
    m_cursor.initialize(geometry, PicCtl->hasFocus());
    ChildCtl->setDrawMode(PicCtl->hasFocus() ? GridHighlight::DrawMode::Invert
                                             : GridHighlight::DrawMode::MaskPen);
    ChildCtl->move(geometry.cellRect(0, 0).topLeft());
    ChildCtl->resize(geometry.cellSize());
}

void Grid::connectSurface()
{
    connect(m_surface, &GridSurface::GotFocus, this, &Grid::onGotFocus, Qt::DirectConnection);
    connect(m_surface, &GridSurface::LostFocus, this, &Grid::onLostFocus, Qt::DirectConnection);
    connect(m_surface, &GridSurface::KeyDown, this, &Grid::onKeyDown, Qt::DirectConnection);
    connect(m_surface, &GridSurface::MouseDown, this, &Grid::onMouseDown, Qt::DirectConnection);
    connect(m_surface, &GridSurface::Click, this, &Grid::Click, Qt::DirectConnection);
}

void Grid::Refresh()
{
    m_cursor.refresh();
}

void Grid::Reset()
{
    m_cursor.reset();
}

void Grid::SelectCell(int RowIndex, int ColIndex)
{
    m_cursor.selectCell(RowIndex, ColIndex);
}

bool Grid::isOnPage(int row, int col) const
{
    return row >= 0 && row < m_cursor.rows() && col >= 0 && col < Columns;
}

QString Grid::Value(int RowIndex, int ColIndex) const
{
    if (!isOnPage(RowIndex, ColIndex))
        return {};
    return m_texts[std::size_t(RowIndex) * Columns + std::size_t(ColIndex)];
}

bool Grid::setValue(int RowIndex, int ColIndex, const QString &newData)
{
    if (!isOnPage(RowIndex, ColIndex))
        return false;
    QString &text = m_texts[std::size_t(RowIndex) * Columns + std::size_t(ColIndex)];
    if (m_cursor.isBeyondData(RowIndex, ColIndex)) {
        text = QString::fromLatin1(BeyondData);
        return true;
    }
    text = newData;
    drawCell(RowIndex, ColIndex);
    return true;
}

// The cell is cleared first: a text that draws narrower than the one before
// it, or with no width at all, must not leave any of the old one visible.
void Grid::forgetDrawn()
{
    for (Drawn &drawn : m_drawn)
        drawn.valid = false;
}

void Grid::ScrollRows(int rows)
{
    const int shown = m_cursor.rows();
    if (!m_surface || rows == 0)
        return;
    if (m_surface->generation() != m_drawnGeneration || qAbs(rows) >= shown) {
        forgetDrawn();
        return;
    }
    const CellGeometry &geometry = m_cursor.geometry();
    m_surface->scrollArea(geometry.cellRect(0, 0) | geometry.cellRect(shown - 1, Columns - 1),
                          rows * geometry.cellHeight());
    m_drawn.resize(std::max(m_drawn.size(), std::size_t(shown) * Columns));
    const auto cell = [this](int r, int c) -> Drawn & { return m_drawn[std::size_t(r) * Columns + std::size_t(c)]; };
    // Rows that come in, and the row beside them whose pixels a glyph of
    // the new row may reach into, are drawn anew.
    if (rows > 0) {
        for (int r = shown - 1; r >= rows; --r)
            for (int c = 0; c < Columns; ++c)
                cell(r, c) = cell(r - rows, c);
        for (int r = 0; r <= rows && r < shown; ++r)
            for (int c = 0; c < Columns; ++c)
                cell(r, c).valid = false;
    } else {
        for (int r = 0; r < shown + rows; ++r)
            for (int c = 0; c < Columns; ++c)
                cell(r, c) = cell(r - rows, c);
        for (int r = std::max(0, shown + rows - 1); r < shown; ++r)
            for (int c = 0; c < Columns; ++c)
                cell(r, c).valid = false;
    }
}

void Grid::drawCell(int row, int col)
{
    if (!m_surface)
        return;
    const std::size_t index = std::size_t(row) * Columns + std::size_t(col);
    const QString &text = m_texts[index];
    const QColor &colour = m_backgrounds[index];
    if (m_surface->generation() != m_drawnGeneration) {
        forgetDrawn();
        m_drawnGeneration = m_surface->generation();
    }
    if (m_drawn.size() <= index)
        m_drawn.resize(std::max<std::size_t>(index + 1, std::size_t(m_cursor.rows()) * Columns));
    Drawn &drawn = m_drawn[index];
    if (drawn.valid && drawn.colour == colour && drawn.text == text)
        return;
    drawn = {text, colour, true};
    const QPoint topLeft = m_cursor.geometry().textTopLeft(
        row, col, m_surface->textWidth(text), m_surface->textHeight(QStringLiteral("ql")));
    m_surface->drawTextInCell(m_cursor.geometry().cellRect(row, col), topLeft, text, colour);
}

void Grid::setCellBackground(int RowIndex, int ColIndex, const QColor &color)
{
    if (!isOnPage(RowIndex, ColIndex))
        return;
    QColor &background = m_backgrounds[std::size_t(RowIndex) * Columns + std::size_t(ColIndex)];
    if (background == color)
        return;
    background = color;
    if (!m_cursor.isBeyondData(RowIndex, ColIndex) && !Value(RowIndex, ColIndex).isEmpty())
        drawCell(RowIndex, ColIndex);
}

QColor Grid::CellBackground(int RowIndex, int ColIndex) const
{
    return isOnPage(RowIndex, ColIndex) ? m_backgrounds[std::size_t(RowIndex) * Columns + std::size_t(ColIndex)]
                                        : QColor();
}

int Grid::Row() const
{
    return m_cursor.row();
}

void Grid::setRow(int newData)
{
    m_cursor.setRow(newData);
}

int Grid::Col() const
{
    return m_cursor.col();
}

void Grid::setCol(int newData)
{
    m_cursor.setCol(newData);
}

int Grid::Rows() const
{
    return m_cursor.rows();
}

void Grid::setRows(int newData)
{
    m_cursor.setRows(newData);
    m_texts.assign(std::size_t(m_cursor.rows()) * Columns, QString());
    m_backgrounds.assign(std::size_t(m_cursor.rows()) * Columns, QColor());
}

qint64 Grid::Pointer() const
{
    return m_cursor.pointer();
}

void Grid::setPointer(qint64 newData)
{
    m_cursor.setPointer(newData);
}

qint64 Grid::Max() const
{
    return m_cursor.max();
}

void Grid::setMax(qint64 newData)
{
    m_cursor.setMax(newData);
}

bool Grid::HasFocus() const
{
    return m_cursor.hasFocus();
}

bool Grid::IsBeyondData(int RowIndex, int ColIndex) const
{
    return m_cursor.isBeyondData(RowIndex, ColIndex);
}

QRect Grid::CellRect(int RowIndex, int ColIndex) const
{
    return m_cursor.geometry().cellRect(RowIndex, ColIndex);
}

GridSurface *Grid::surface() const
{
    return m_surface;
}

GridHighlight *Grid::highlight() const
{
    return m_highlight;
}

void Grid::cursorLeaveCell(int oldRow, int oldCol)
{
    emit LeaveCell(oldRow, oldCol);
}

void Grid::cursorMoveHighlight(int row, int col)
{
    if (m_highlight)
        m_highlight->move(m_cursor.geometry().cellRect(row, col).topLeft());
}

void Grid::cursorEnterCell(int row, int col)
{
    emit EnterCell(row, col);
}

void Grid::cursorRequest(GridRequest request)
{
    switch (request) {
    case GridRequest::NextRow: emit RequestNextRow(); break;
    case GridRequest::PreviousRow: emit RequestPreviousRow(); break;
    case GridRequest::NextPage: emit RequestNextPage(); break;
    case GridRequest::PreviousPage: emit RequestPreviousPage(); break;
    case GridRequest::Bof: emit RequestBOF(); break;
    case GridRequest::Eof: emit RequestEOF(); break;
    }
}

void Grid::onGotFocus()
{
    m_cursor.setHasFocus(true);
    if (m_highlight)
        m_highlight->setDrawMode(GridHighlight::DrawMode::Invert);
}

void Grid::onLostFocus()
{
    m_cursor.setHasFocus(false);
    if (m_highlight)
        m_highlight->setDrawMode(GridHighlight::DrawMode::MaskPen);
}

void Grid::onKeyDown(int key, Qt::KeyboardModifiers shift)
{
    m_cursor.keyDown(key, shift);
}

void Grid::onMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    m_cursor.mouseDown(pos);
}
