// frmEditor: the tools for larger work beside the original window: the
// status line, the Differences panel, selecting and copying ranges, the
// offsets' base by key, recent files and files dropped on the window.
#include "editor/ui/frmeditor.h"

#include "editor/ui/busyscope.h"
#include "editor/core/copyformats.h"
#include "editor/ui/differencespanel.h"
#include "editor/ui/editorplacement.h"
#include "editor/ui/progressbox.h"
#include "editor/core/rangeparser.h"
#include "editor/core/statusline.h"
#include "editor/ui/steadylabel.h"
#include "frame/dialogs.h"
#include "frame/global.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>

namespace {

// Formatted copies are several times longer than the bytes they show.
constexpr qint64 MaxFormattedCopyBytes = 1024 * 1024;

// One row of the command table: BuildWorkCommands turns each into a menu action, so a new command
// needs only a row here and a handler.
struct WorkCommand
{
    // Prefixed with "mnu" to form the action's object name, so "SelectAll" becomes "mnuSelectAll".
    const char *name;
    // Only marked for translation in the table; tr() looks it up when the menu is built.
    const char *text;
    bool viewMenu;
    // Key and modifiers combined into one number; 0 means the command has no shortcut.
    int key;
    void (frmEditor::*handler)();
};

// Added at the end of the Edit menu, and in the View menu after Search.
const WorkCommand WorkCommands[] = {
    {"SelectAll", QT_TRANSLATE_NOOP("frmEditor", "Select &all"), false, (Qt::CTRL | Qt::Key_A).toCombined(),
     &frmEditor::SelectAll},
    {"SelectRange", QT_TRANSLATE_NOOP("frmEditor", "Select &range..."), false,
     (Qt::CTRL | Qt::SHIFT | Qt::Key_R).toCombined(), &frmEditor::SelectRange},
    {"SelectToStart", QT_TRANSLATE_NOOP("frmEditor", "Select to &start"), false,
     (Qt::CTRL | Qt::SHIFT | Qt::Key_Home).toCombined(), &frmEditor::SelectToStart},
    {"SelectToEnd", QT_TRANSLATE_NOOP("frmEditor", "Select to &end"), false,
     (Qt::CTRL | Qt::SHIFT | Qt::Key_End).toCombined(), &frmEditor::SelectToEnd},
    {"CopyCArray", QT_TRANSLATE_NOOP("frmEditor", "Copy as C arra&y"), false, 0, &frmEditor::CopyAsCArray},
    {"CopyHexDump", QT_TRANSLATE_NOOP("frmEditor", "Copy as &hex dump"), false, 0, &frmEditor::CopyAsHexDump},
    {"OffsetBase", QT_TRANSLATE_NOOP("frmEditor", "&Offsets in hex or decimal"), true,
     (Qt::CTRL | Qt::SHIFT | Qt::Key_H).toCombined(), &frmEditor::ToggleOffsetBase},
};

// The switch has no default, so a compiler that checks enum switches can point out a format added
// later. Until it gets a case, such a format is shown as raw.
QString FormatName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::IntelHex: return frmEditor::tr("Intel HEX");
    case ImageFormat::SRecord: return frmEditor::tr("S-record");
    case ImageFormat::Raw: break;
    }
    return frmEditor::tr("raw");
}

} // namespace

// Needs m_mnuEdit, m_mn and m_placement to exist already, as it adds to them. Before it has run,
// m_status and m_differencesPanel are not set up, which is why ShowStatus and ShowDifferences test
// them for null.
void frmEditor::BuildWorkCommands()
{
    m_mnuView = menuBar()->addMenu(tr("&View"));
    m_mnuView->setObjectName(QStringLiteral("mnuView"));
    for (const WorkCommand &entry : WorkCommands) {
        QMenu *menu = entry.viewMenu ? m_mnuView : m_mnuEdit;
        QAction *action = menu->addAction(tr(entry.text));
        action->setObjectName(QStringLiteral("mnu") + QLatin1String(entry.name));
        if (entry.key != 0)
            action->setShortcut(QKeySequence(entry.key));
        // The action belongs to the window as well as to the menu, so its shortcut does not hang
        // on the menu alone.
        addAction(action);
        connect(action, &QAction::triggered, this, entry.handler);
        m_commands.append(action);
    }
    m_differencesPanel = new DifferencesPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, m_differencesPanel);
    m_placement->addPanel(m_differencesPanel, false);
    QAction *panel = m_differencesPanel->toggleViewAction();
    panel->setObjectName(QStringLiteral("mnuDifferencesPanel"));
    panel->setText(tr("&Differences panel"));
    m_mnuView->addAction(panel);
    connect(m_differencesPanel, &DifferencesPanel::JumpRequested, this, &frmEditor::JumpToDifference);
    // ShowDifferences does nothing while the panel is hidden, so the list has to be brought up to
    // date when the panel appears. The window is fitted again on hiding too, since the room the
    // panel takes changes both ways.
    connect(m_differencesPanel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            ShowDifferences();
        FitWindow();
    });

    auto *statusLine = new SteadyLabel(this);
    m_status = statusLine->label();
    m_status->setObjectName(QStringLiteral("lblStatus"));
    statusBar()->addWidget(statusLine, 1);
    statusBar()->setSizeGripEnabled(false);

    BuildRecentMenu();
    setAcceptDrops(true);
}

// The window keeps its fixed size around the panes, with the panels beside
// them as far as the screen has room.
void frmEditor::FitWindow()
{
    m_placement->fit();
}

// The entries are made anew each time the menu is about to show. The index captured by each action
// therefore matches the list as it stood at that moment, and changes made by RememberRecent or
// OpenRecent need no menu update.
void frmEditor::BuildRecentMenu()
{
    m_mnuRecent = m_mn->addMenu(tr("Recent &files"));
    m_mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    m_recent.Load(*Global::Settings());
    connect(m_mnuRecent, &QMenu::aboutToShow, this, [this] {
        m_mnuRecent->clear();
        const QList<RecentFiles::Entry> &entries = m_recent.Entries();
        for (int i = 0; i < entries.size(); ++i) {
            // The number is the mnemonic: the first entry reads "&1" and the path, so pressing 1
            // in the open menu picks it. The path is put in last, so a percent sign in it is not
            // taken for a placeholder.
            QAction *action = m_mnuRecent->addAction(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(entries.at(i).path)));
            connect(action, &QAction::triggered, this, [this, i] { OpenRecent(i); });
        }
        m_mnuRecent->setEnabled(true);
        if (entries.isEmpty())
            m_mnuRecent->addAction(tr("(none)"))->setEnabled(false);
    });
}

// Saved at once rather than on closing, so the list in the settings keeps step with the one in
// memory.
void frmEditor::RememberRecent(const QString &path, ImageFormat format)
{
    m_recent.Add(path, format);
    m_recent.Save(*Global::Settings());
}

// A file that is gone leaves the list once the user has been told.
void frmEditor::OpenRecent(int index)
{
    if (m_model.isBusy() || index < 0 || index >= m_recent.Entries().size())
        return;
    // A copy, not a reference: opening a file or removing the entry can change the list while the
    // path is still needed.
    const RecentFiles::Entry entry = m_recent.Entries().at(index);
    // Both conditions count: a file that failed to open but still exists keeps its place in the
    // list.
    if (!OpenDocument(entry.path, entry.format) && !QFileInfo::exists(entry.path)) {
        m_recent.Remove(entry.path);
        m_recent.Save(*Global::Settings());
    }
}

// Everything that depends on the cursor is worked out from the argument, not from the grid's
// current cell. With no document loaded the facts keep their defaults.
void frmEditor::ShowStatus(qint64 cursor)
{
    if (!m_status)
        return;
    StatusLine::Facts facts;
    if (m_model.isLoaded()) {
        facts.fileName = QFileInfo(m_model.fileName()).fileName();
        facts.cursor = cursor;
        // RangeAt(cursor) instead of Selection(), which would measure from the grid's cell and
        // could disagree with the cursor shown beside it.
        if (m_model.selection().IsActive())
            facts.selection = m_model.selection().RangeAt(cursor);
        facts.length = m_model.document().Length();
        facts.format = FormatName(m_model.format());
        facts.modified = m_modified;
        facts.hexOffsets = m_page.HexOffsets();
        facts.comparing = m_model.compare().IsActive();
        if (facts.comparing)
            facts.otherByte = m_model.compare().OtherByte(cursor);
    }
    m_status->setText(StatusLine::Text(facts));
}

// The list is built only while the panel shows it.
void frmEditor::ShowDifferences()
{
    if (!m_differencesPanel || !m_differencesPanel->isVisible())
        return;
    if (!m_model.compare().IsActive()) {
        m_differencesPanel->ShowNoComparison();
        return;
    }
    m_differencesPanel->ShowRuns(m_model.compare().Runs(), m_page.HexOffsets());
}

// JumpToPosition ignores positions past the end, so the target is first limited to the last byte.
// In a document of 100 bytes, a difference listed at 120 moves the cursor to 100.
void frmEditor::JumpToDifference(qint64 position)
{
    if (!ReadyForCommand())
        return;
    JumpToPosition(qMin(position, m_model.document().Length()), false);
    // The keys that follow are meant for the document, not for the list.
    (m_editMode == TextMode ? m_controls.PicText : m_controls.PicHex)->setFocus();
}

// Returns true only when the comparison ran to its end. Otherwise the outcome is shown and the
// colours, sums line and panel are not refreshed here.
bool frmEditor::CompareWith(const QString &otherPath)
{
    if (!ReadyForCommand())
        return false;
    CommandOutcome outcome;
    {
        // The block ends the busy state before the outcome is shown and the page is refreshed.
        BusyScope busy(m_model.busyFlag());
        m_controls.Picture1->Start(QCoreApplication::translate("frmEditor", "Comparing... (Esc stops)"));
        // The document's side is read from its work file, the same one ComputeSums reads, not from
        // the file name the user sees.
        outcome = m_model.compare().Compare(m_model.document().WorkPath(), otherPath,
                                    [&](qint64 done, qint64 total) { return ScanProgressed(busy, done, total); });
        m_controls.Picture1->hide();
    }
    ShowOutcome(outcome);
    if (!outcome.done)
        return false;
    ColourPage();
    ShowSums();
    m_placement->showPanel(m_differencesPanel);
    // Needed even though showing the panel can fill it: a panel that was already visible sends no
    // change of visibility and would keep the old list.
    ShowDifferences();
    ShowStatus();
    return true;
}

// Does nothing if the widget is null or no frmEditor, and does not compare if the document could
// not be opened.
void frmEditor::OpenComparedIn(QWidget *editor, const QString &path, const QString &otherPath)
{
    auto *window = qobject_cast<frmEditor *>(editor);
    if (window && window->OpenDocument(path))
        window->CompareWith(otherPath);
}

// The cursor goes to the first byte, the selection reaching to the last.
void frmEditor::SelectAll()
{
    if (!ReadyForCommand())
        return;
    // Positions count from 1, so the length is also the last byte's position. With 256 bytes the
    // anchor is 256 and the cursor 1, which selects all 256.
    m_model.selection().SetAnchor(m_model.document().Length());
    GoToPosition(1);
    ColourPage();
    ShowStatus();
}

void frmEditor::SelectToStart()
{
    if (!ReadyForCommand())
        return;
    // Must come before the move, because it takes the position the cursor is leaving. From
    // position 33 with no selection, bytes 1 to 33 become selected.
    m_model.selection().StretchFrom(CurrentPosition());
    GoToPosition(1);
    ColourPage();
    ShowStatus();
}

void frmEditor::SelectToEnd()
{
    if (!ReadyForCommand())
        return;
    // As in SelectToStart, the old position is handed over before the cursor moves; ColourPage
    // then needs both ends in place.
    m_model.selection().StretchFrom(CurrentPosition());
    GoToPosition(m_model.document().Length());
    ColourPage();
    ShowStatus();
}

// Cancelling or a text that does not parse leaves cursor and selection alone. A range starting at
// 17 with 16 bytes puts the anchor on 32 and the cursor on 17.
void frmEditor::SelectRange()
{
    if (!ReadyForCommand())
        return;
    const auto answer = m_dialogs.askText(this, {windowTitle(), RangeParser::Prompt(), QString(),
                                                 RangeParser::Kinds(), 0});
    if (!answer)
        return;
    // Choice 1 reads the second number as a length, any other choice as the range's end.
    const auto second = answer->choice == 1 ? RangeParser::Second::Length : RangeParser::Second::End;
    const RangeParser::Result parsed =
        RangeParser::Parse(answer->text, second, BytePosition(CurrentPosition()).offset().value(), m_model.document().Length(), m_page.HexOffsets());
    if (!parsed.ok()) {
        ShowInformation(parsed.problem, true);
        return;
    }
    // The cursor stands on the range's first byte, the anchor on its last.
    m_model.selection().SetAnchor(parsed.range.first + parsed.range.count - 1);
    GoToPosition(parsed.range.first);
    ColourPage();
    ShowStatus();
}

// Shared by the formatted copies: checks the limit, reads the selection and passes the bytes with
// the offset of the first one to the formatter. A selection over the limit is refused, not cut
// short, and the clipboard keeps its content.
void frmEditor::CopyFormatted(const std::function<QString(QByteArrayView, qint64)> &format)
{
    if (!ReadyForCommand())
        return;
    const Range selection = Selection();
    if (selection.count > MaxFormattedCopyBytes) {
        ShowInformation(tr("Select at most %1 bytes to copy as text.").arg(MaxFormattedCopyBytes), true);
        return;
    }
    const QByteArray bytes = m_model.document().Read(selection.first, selection.count);
    QGuiApplication::clipboard()->setText(format(bytes, BytePosition(selection.first).offset().value()));
}

void frmEditor::CopyAsCArray()
{
    CopyFormatted([](QByteArrayView bytes, qint64) { return CopyFormats::CArray(bytes); });
}

void frmEditor::CopyAsHexDump()
{
    CopyFormatted([](QByteArrayView bytes, qint64 offset) { return CopyFormats::HexDump(bytes, offset); });
}

// Runs the handler of lblSelect, so that key, menu and click share one way of switching.
void frmEditor::ToggleOffsetBase()
{
    if (!ReadyForCommand())
        return;
    lblSelect_Click();
}

// One local file: the save question comes first, as for File > Open. The
// file is opened once the drop is over, so that no question is asked while
// the other program still waits for the drop to end.
void frmEditor::dragEnterEvent(QDragEnterEvent *event)
{
    // Without acceptance here Qt delivers no drop, so several files, web links or a busy editor
    // are turned away while still dragging.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!m_model.isBusy() && urls.size() == 1 && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void frmEditor::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Tested again because the editor may have become busy since the drag entered.
    if (m_model.isBusy() || urls.size() != 1 || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.constFirst().toLocalFile();
    // The path is captured by value, as the event no longer exists when the queued call runs. With
    // this as context, the call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(this, [this, path] { OpenDocument(path); }, Qt::QueuedConnection);
}
