// frmEditor: moving through the document and typing into it.
#include "editor/ui/frmeditor.h"

#include "editor/ui/celltext.h"
#include "frame/dialogs.h"
#include "frame/global.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"

#include <QLabel>
#include <algorithm>

void frmEditor::GoTo(qint64 pagePointer)
{
    m_page.setPagePointer(pagePointer);
    FillGrid();
}

void frmEditor::MoveNextLine()
{
    if (const auto next = m_page.NextLine(m_grid1->Rows()))
        GoTo(*next);
}

void frmEditor::MoveNextPage()
{
    if (const auto next = m_page.NextPage(m_grid1->Rows()))
        GoTo(*next);
}

void frmEditor::MovePreviousLine()
{
    GoTo(m_page.PreviousLine());
}

void frmEditor::MovePreviousPage()
{
    if (const auto previous = m_page.PreviousPage())
        GoTo(*previous);
}

void frmEditor::MoveFirstPage()
{
    GoTo(PageLayout::FirstPage());
}

void frmEditor::MoveLastPage()
{
    GoTo(m_page.LastPage());
}

void frmEditor::RequestNextRow()
{
    if (m_grid1->Rows() == PageLayout::RowsPerPage && m_page.PagePointer() < m_page.DataLength())
        MoveNextLine();
}

void frmEditor::RequestPreviousRow()
{
    if (m_page.PagePointer() > 1)
        MovePreviousLine();
}

void frmEditor::grid1_EnterCell(int Row, int Col)
{
    if (m_editMode != HexMode)
        return;
    ShowCell(Row, Col, m_controls.PicOffSet->y());
    m_grid2->SelectCell(m_grid1->Row(), m_grid1->Col());
}

void frmEditor::grid2_EnterCell(int Row, int Col)
{
    if (m_editMode != TextMode)
        return;
    ShowCell(Row, Col, m_controls.PicText->y());
    m_grid1->SelectCell(m_grid2->Row(), m_grid2->Col());
}

// Markers and information labels for the byte under the cursor.
void frmEditor::ShowCell(int row, int col, int paneTop)
{
    m_controls.Sign[0]->move(m_controls.ColumnMarkerPos(col));
    m_controls.Sign[1]->move(m_controls.Sign[1]->x(), m_controls.RowMarkerTop(paneTop, m_rowHeight, row));
    ShowSelectedByte(row, col);
    const qint64 offset = m_page.Position(row, col) - 1;
    m_controls.lblInfo[2]->setText(QString::number(offset, 16).toUpper());
    m_controls.lblInfo[3]->setText(QString::number(offset));
    if (m_model.selection().IsActive() || m_selectionShown)
        ColourPage();
}

// Follows every change of the byte under the cursor: typing, Fill, Paste,
// Undo, as well as every move.
void frmEditor::ShowSelectedByte()
{
    ShowSelectedByte(m_grid1->Row(), m_grid1->Col());
}

void frmEditor::ShowSelectedByte(int row, int col)
{
    if (!m_model.isLoaded())
        return;
    const QString text = m_grid1->Value(row, col);
    m_controls.lblInfo[0]->setText(text);
    m_controls.lblInfo[1]->setText(QString::number(CellText::HexToByte(text)));
    ShowStatus(m_page.Position(row, col));
    m_model.refresh();
}

void frmEditor::grid1_LeaveCell(int OldRow, int OldCol)
{
    if (m_editMode == HexMode)
        CompleteHalfByte(OldRow, OldCol);
}

// A cell holding one hex digit gets a leading zero and is written.
void frmEditor::CompleteHalfByte(int row, int col)
{
    if (!m_model.isLoaded() || m_grid1->Value(row, col).size() != 1)
        return;
    const QChar digit = m_grid1->Value(row, col).at(0);
    m_grid1->setValue(row, col, QLatin1Char('0') + digit);
    WriteCell(row, col, CellText::DigitValue(digit));
}

void frmEditor::SaveData(int R, int c)
{
    WriteCell(R, c, CellText::HexToByte(m_grid1->Value(R, c)));
}

void frmEditor::WriteCell(int R, int c, quint8 value)
{
    const qint64 position = R * PageLayout::BytesPerRow + m_grid1->Pointer() + c;
    if (!m_model.session().Write(position, QByteArray(1, char(value)))) {
        const QString text = QStringLiteral("%1\n%2").arg(m_model.document().ErrorCode()).arg(m_model.document().ErrorString());
        m_dialogs.message(this, {QString::fromLatin1(Global::ProgramTitle), text, Dialogs::Icon::Exclamation,
                                 Dialogs::Buttons::Ok});
        return;
    }
    m_modified = m_model.session().IsModified();
    ColourPage();
    ShowSelectedByte();
    ShowSums();
    ShowDifferences();
}

namespace {

// Keys that are commands, not characters, though a keyboard may hand a
// character code along with them (Delete gives 7Fh, terminals start Insert
// and the function keys with Esc). Enter, Backspace and Esc themselves are
// characters of the document.
struct KeyRange
{
    int first;
    int last;
};
constexpr KeyRange CommandKeys[] = {
    {Qt::Key_Insert, Qt::Key_Delete},
    {Qt::Key_Pause, Qt::Key_Clear},
    {Qt::Key_Home, Qt::Key_PageDown},
    {Qt::Key_F1, Qt::Key_F35},
    {Qt::Key_Menu, Qt::Key_Menu},
};

bool IsCommandKey(int key)
{
    return std::any_of(std::begin(CommandKeys), std::end(CommandKeys),
                       [key](const KeyRange &range) { return key >= range.first && key <= range.last; });
}

} // namespace

void frmEditor::PicHex_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    m_ctrlDown = (shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    m_commandKey = IsCommandKey(key);
}

// The character code of a key, or -1 for a key that cannot become one byte.
int frmEditor::CharacterCode(const QString &text)
{
    if (text.size() != 1 || text.at(0).unicode() > 0xFF)
        return -1;
    return text.at(0).unicode();
}

void frmEditor::PicHex_KeyPress(const QString &text)
{
    const int code = CharacterCode(text);
    if (m_ctrlDown || m_commandKey || !m_model.isLoaded() || code < 0)
        return;
    const int r = m_grid1->Row();
    const int c = m_grid1->Col();
    const QChar ch = QChar(char16_t(code)).toUpper();
    if (CellText::IsHexDigit(ch)) {
        const QString old = m_grid1->Value(r, c);
        if (old.size() < 2) {
            // The byte is the half typed before and this digit.
            const quint8 high = old.isEmpty() ? 0 : CellText::DigitValue(old.at(0));
            m_grid1->setValue(r, c, old + ch);
            WriteCell(r, c, quint8(high << 4 | CellText::DigitValue(ch)));
        } else {
            // The first digit of a new byte shows alone; the file keeps the old byte.
            m_grid1->setValue(r, c, QString(ch));
        }
        m_grid2->setValue(r, c, CellText::CharOf(CellText::HexToByte(m_grid1->Value(r, c))));
        ShowSelectedByte();
    } else if (code == Carriage) {
        CompleteHalfByte(r, c);
    }
}

void frmEditor::PicText_KeyPress(const QString &text)
{
    const int code = CharacterCode(text);
    // Tab switches panes when it is released; it is not a byte.
    if (m_ctrlDown || m_commandKey || !m_model.isLoaded() || code <= 0 || code == Tabulator)
        return;
    const int r = m_grid2->Row();
    const int c = m_grid2->Col();
    m_grid2->setValue(r, c, CellText::CharOf(quint8(code)));
    m_grid1->setValue(r, c, CellText::HexOf(quint8(code)));
    WriteCell(r, c, quint8(code));
}

void frmEditor::PicHex_GotFocus()
{
    m_editMode = HexMode;
    m_grid2->SelectCell(m_grid1->Row(), m_grid1->Col());
    ShowEditMode(true);
}

void frmEditor::PicHex_LostFocus()
{
    CompleteHalfByte(m_grid1->Row(), m_grid1->Col());
}

void frmEditor::PicText_GotFocus()
{
    m_editMode = TextMode;
    m_grid1->SelectCell(m_grid2->Row(), m_grid2->Col());
    m_controls.Sign[0]->move(m_controls.ColumnMarkerPos(m_grid2->Col()));
    m_controls.Sign[1]->move(m_controls.Sign[1]->x(),
                             m_controls.RowMarkerTop(m_controls.PicText->y(), m_rowHeight, m_grid2->Row()));
    ShowEditMode(false);
}

// The word of the active pane is drawn in the window's background colour,
// on the window's text colour: it stands out inverted instead of looking
// disabled. The other word is drawn as any text of the window.
void frmEditor::ShowEditMode(bool hexActive)
{
    const QColor background = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    for (int i : {6, 7}) {
        const bool active = (i == 6) == hexActive;
        QLabel *label = m_controls.lblInfo[std::size_t(i)];
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, active ? background : text);
        colours.setColor(QPalette::Window, active ? text : background);
        label->setPalette(colours);
    }
}

void frmEditor::lblInfo_Click(int)
{
    if (!m_model.isLoaded())
        return;
    const bool textActive =
        m_controls.lblInfo[6]->palette().color(QPalette::WindowText) == palette().color(QPalette::WindowText);
    ShowEditMode(textActive);
    GridSurface *pane = textActive ? m_controls.PicHex : m_controls.PicText;
    if (pane->isEnabled())
        pane->setFocus();
}

void frmEditor::Form_KeyUp(int key, Qt::KeyboardModifiers)
{
    if ((key != Qt::Key_Tab && key != Qt::Key_Backtab) || !m_model.isLoaded())
        return;
    GridSurface *pane = m_editMode == HexMode ? m_controls.PicText : m_controls.PicHex;
    pane->setFocus();
}
