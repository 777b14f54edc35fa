// frmEditor: the selection and its commands, the cell colours, the scroll
// bar, the mouse wheel and the sums of the information area.
#include "editor/ui/frmeditor.h"

#include "editor/ui/busyscope.h"
#include "editor/ui/celltext.h"
#include "frame/dialogs.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"
#include "editor/ui/progressbox.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <climits>

namespace {

// Keys that move the cursor; with Shift they stretch the selection.
bool IsMovementKey(int key)
{
    static constexpr int Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                   Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};
    return std::find(std::begin(Keys), std::end(Keys), key) != std::end(Keys);
}

// Copying more than this many bytes at once is refused.
constexpr qint64 MaxCopyBytes = 16 * 1024 * 1024;
constexpr int WheelRowsPerStep = 3;
constexpr int WheelStep = 120;

} // namespace

qint64 frmEditor::CurrentPosition() const
{
    return m_model.isLoaded() ? m_page.Position(m_grid1->Row(), m_grid1->Col()) : 0;
}

frmEditor::Range frmEditor::Selection() const
{
    return m_model.selection().RangeAt(CurrentPosition());
}

Grid *frmEditor::ActiveGrid() const
{
    return m_editMode == TextMode ? m_grid2 : m_grid1;
}

void frmEditor::GoToPosition(qint64 position)
{
    if (!m_model.isLoaded() || position < 1 || position > m_model.document().Length())
        return;
    const qint64 shown = qint64(m_grid1->Rows()) * PageLayout::BytesPerRow;
    if (position < m_page.PagePointer() || position >= m_page.PagePointer() + shown) {
        const qint64 rowStart = (position - 1) / PageLayout::BytesPerRow * PageLayout::BytesPerRow + 1;
        GoTo(qMin(rowStart, m_page.LastPage()));
    }
    const qint64 index = position - m_page.PagePointer();
    ActiveGrid()->SelectCell(int(index / PageLayout::BytesPerRow), int(index % PageLayout::BytesPerRow));
}

void frmEditor::JumpToPosition(qint64 position, bool stretch)
{
    if (!m_model.isLoaded() || position < 1 || position > m_model.document().Length())
        return;
    m_model.selection().Jump(CurrentPosition(), stretch);
    GoToPosition(position);
    ColourPage();
    ShowStatus();
}

void frmEditor::OnChange(qint64 position, QByteArrayView before, QByteArrayView after)
{
    m_pass.Changed(position, before, after);
}

// The document is read on a thread of its own; the sums line says how far
// it has come, and edits made meanwhile are folded in.
void frmEditor::ComputeSums()
{
    m_model.sums() = Checksums();
    m_pass.Start(m_model.document().WorkPath(), m_model.document().Length());
    ShowSums();
}

void frmEditor::SumsComputed()
{
    if (std::optional<Checksums> sums = m_pass.TakeResult())
        m_model.sums() = *sums;
    ShowSums();
}

void frmEditor::ShowSums()
{
    ShowStatus();
    m_model.refresh();
    const bool computing = !m_model.sums().IsValid() && m_pass.IsRunning();
    if (!m_model.isLoaded() || (!m_model.sums().IsValid() && !computing)) {
        m_controls.lblSums->clear();
        return;
    }
    const Checksums::Values v = m_model.sums().Current();
    const auto hex = [](quint32 value, int digits) {
        return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
    };
    const qint64 length = qMax<qint64>(1, m_pass.Length());
    QString text = computing
                       ? QCoreApplication::translate("frmEditor", "Sum-8, Sum-16, CRC-16, CRC-32: computing... %1 %").arg(m_pass.Done() * 100 / length)
                       : QCoreApplication::translate("frmEditor", "Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4")
                             .arg(hex(v.sum8, 2), hex(v.sum16, 4), hex(v.crc16, 4), hex(v.crc32, 8));
    m_controls.lblSums->setText(text + m_model.compare().SumsNote());
}

QColor frmEditor::CellColour(qint64 position, const QBitArray &changed, const QBitArray &differs) const
{
    const qint64 index = position - m_page.PagePointer();
    if (m_model.selection().IsActive() && Selection().Contains(position))
        return SelectedColour;
    if (index < differs.size() && differs.testBit(index))
        return DifferentColour;
    if (index < changed.size() && changed.testBit(index))
        return ChangedColour;
    return {};
}

// Only cells whose colour changes are drawn again.
void frmEditor::ColourPage()
{
    if (!m_model.isLoaded())
        return;
    m_pageRevision = m_model.revision();
    const qint64 pointer = m_page.PagePointer();
    const qint64 count = qint64(m_grid1->Rows()) * PageLayout::BytesPerRow;
    const QBitArray changed = m_model.session().ChangedSinceSave(pointer, count);
    const QBitArray differs = m_model.compare().Differences(pointer, count);
    for (int r = 0; r < m_grid1->Rows(); ++r) {
        for (int c = 0; c < PageLayout::BytesPerRow; ++c) {
            const QColor colour = CellColour(m_page.Position(r, c), changed, differs);
            m_grid1->setCellBackground(r, c, colour);
            m_grid2->setCellBackground(r, c, colour);
        }
    }
    m_selectionShown = m_model.selection().IsActive();
}

// Shift with a movement key or a click starts or stretches the selection; a
// movement or a click without Shift ends it. The grid moves after this has run.
bool frmEditor::FilterPaneEvent(QObject *, QEvent *event)
{
    if (!m_model.isLoaded() || m_model.isBusy())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!IsMovementKey(key->key()))
            return false;
        if (key->modifiers() & Qt::ShiftModifier)
            m_model.selection().StretchFrom(CurrentPosition());
        else
            m_model.selection().Clear();
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->modifiers() & Qt::ShiftModifier) || mouse->button() != Qt::LeftButton)
            m_model.selection().Clear();
        else
            m_model.selection().StretchFrom(CurrentPosition());
    } else if (event->type() == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent *>(event)->angleDelta().y() / WheelStep;
        ScrollByRows(-qint64(steps) * WheelRowsPerStep);
        return true;
    }
    return false;
}

void frmEditor::ScrollByRows(qint64 rows)
{
    if (!m_model.isLoaded() || m_model.isBusy() || rows == 0)
        return;
    CompleteHalfByte(m_grid1->Row(), m_grid1->Col());
    const qint64 target = qBound<qint64>(1, m_page.PagePointer() + rows * PageLayout::BytesPerRow, m_page.LastPage());
    if (target != m_page.PagePointer())
        GoTo(target);
}

// Rows of 16 bytes; a document too long for the bar's range moves it in
// steps of several rows.
void frmEditor::ShowScrollPosition()
{
    QScrollBar *bar = m_controls.ScrollBar;
    const QSignalBlocker quiet(bar);
    if (!m_model.isLoaded()) {
        bar->setRange(0, 0);
        bar->setEnabled(false);
        return;
    }
    const qint64 lastRow = (m_page.LastPage() - 1) / PageLayout::BytesPerRow;
    const qint64 rowsPerStep = lastRow / INT_MAX + 1;
    bar->setEnabled(true);
    bar->setRange(0, int(lastRow / rowsPerStep));
    bar->setPageStep(PageLayout::RowsPerPage);
    bar->setValue(int((m_page.PagePointer() - 1) / PageLayout::BytesPerRow / rowsPerStep));
}

void frmEditor::ScrollTo(int value)
{
    if (!m_model.isLoaded() || m_model.isBusy())
        return;
    const qint64 lastRow = (m_page.LastPage() - 1) / PageLayout::BytesPerRow;
    const qint64 rowsPerStep = lastRow / INT_MAX + 1;
    const qint64 row = qMin(qint64(value) * rowsPerStep, lastRow);
    ScrollByRows(row - (m_page.PagePointer() - 1) / PageLayout::BytesPerRow);
}

// Hex text from the hex pane, the characters shown from the text pane.
void frmEditor::Copy()
{
    if (!ReadyForCommand())
        return;
    const Range selection = Selection();
    if (selection.count > MaxCopyBytes) {
        ShowInformation(QCoreApplication::translate("frmEditor", "Select at most %1 bytes to copy.").arg(MaxCopyBytes), true);
        return;
    }
    const QByteArray bytes = m_model.document().Read(selection.first, selection.count);
    QString text;
    if (m_editMode == TextMode) {
        for (char byte : bytes)
            text += CellText::CharOf(quint8(byte));
    } else {
        text = QString::fromLatin1(bytes.toHex(' ').toUpper());
    }
    QGuiApplication::clipboard()->setText(text);
}

// Overwrites from the current byte; what would run past the end is dropped.
void frmEditor::Paste()
{
    if (!ReadyForCommand())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    const FindPattern::Result parsed = m_editMode == TextMode ? FindPattern::FromText(text, true)
                                                              : FindPattern::FromHex(text);
    if (!parsed.ok()) {
        ShowInformation(m_editMode == TextMode ? QCoreApplication::translate("frmEditor", "The clipboard holds no text in Latin-1.")
                                               : QCoreApplication::translate("frmEditor", "The clipboard holds no bytes in hex digits."),
                        true);
        return;
    }
    const qint64 position = CurrentPosition();
    const QByteArray bytes = parsed.pattern.Bytes().left(qsizetype(m_model.document().Length() - position + 1));
    const Range before{position, bytes.size()};
    const Dialogs::Message question{windowTitle(), FillController::PasteQuestion(before, m_page.HexOffsets()),
                                    Dialogs::Icon::Question, Dialogs::Buttons::YesNo, Dialogs::Answer::Yes};
    if (m_dialogs.message(this, question) != Dialogs::Answer::Yes)
        return;
    if (!m_model.session().Write(position, bytes))
        return;
    m_model.selection().Clear();
    m_modified = m_model.session().IsModified();
    FillGrid();
    GoToPosition(before.first);
    ShowSums();
    ShowDifferences();
}

void frmEditor::Fill()
{
    if (!ReadyForCommand())
        return;
    const Range selection = Selection();
    const auto answer = m_dialogs.askText(
        this, {windowTitle(), FillController::Prompt(selection, m_page.HexOffsets()), m_fill.FillText(), {}, 0});
    if (!answer)
        return;
    const std::optional<quint8> value = m_fill.TakeValue(answer->text);
    if (!value) {
        ShowInformation(FillController::Problem(answer->text), true);
        return;
    }
    bool filled = false;
    {
        BusyScope busy(m_model.busyFlag());
        m_controls.Picture1->Start(QCoreApplication::translate("frmEditor", "Filling... (Esc stops)"));
        filled = m_model.session().Fill(selection.first, selection.count, *value,
                                [&](qint64 done, qint64 total) { return ScanProgressed(busy, done, total); });
        m_controls.Picture1->hide();
    }
    // A fill stopped by Esc keeps what it has done; one that failed is
    // reported. Either way the page shows the document as it now is.
    if (!filled)
        ShowInformation(QStringLiteral("%1\n%2").arg(m_model.document().ErrorCode()).arg(m_model.document().ErrorString()), true);
    m_modified = m_model.session().IsModified();
    FillGrid();
    ShowSums();
    ShowDifferences();
}

bool frmEditor::WriteBytes(qint64 position, QByteArrayView bytes)
{
    return m_model.write(BytePosition(position), bytes);
}

// Bytes written through the model (a panel's) that the page does not show
// yet. The cursor and the selection stay: the checksum dialog sums the
// selection and writes outside it, the inspector writes at its start.
void frmEditor::FollowModel()
{
    if (!m_model.isLoaded() || m_model.revision() == m_pageRevision)
        return;
    const qint64 cursor = CurrentPosition();
    m_modified = m_model.session().IsModified();
    FillGrid();
    GoToPosition(cursor);
    ShowStatus();
    ShowDifferences();
}
