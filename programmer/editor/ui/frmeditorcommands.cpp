// frmEditor: the commands of the menus beyond Open and Done.
#include "editor/ui/frmeditor.h"

#include "editor/ui/busyscope.h"
#include "frame/dialogs.h"
#include "frame/global.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"
#include "editor/ui/progressbox.h"

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

// Builds the menu commands from one table and carries them out on the loaded document. Each row
// ties a name, a text, a menu and its keys to a member function, and BuildCommands turns the rows
// into actions that call those functions. The handlers here first pass ReadyForCommand, which
// refuses while another job holds the busy flag. Searches and compares run under a BusyScope and
// hand a CommandOutcome to ShowOutcome, while Undo and Redo go through the session's history and
// end in AfterEdit, which redraws the page.
struct frmEditor::CommandEntry
{
    enum class Menu { File, Edit, Search };

    // Becomes the action's object name behind the prefix "mnu", so it must be unique and must
    // match what callers pass to Command().
    const char *name;
    // Only marked for translation in the table; tr() looks it up when the menus are built, so the
    // marked context has to stay "frmEditor".
    const char *text;
    Menu menu;
    // Up to two key combinations; 0 for none.
    int keys[2];
    void (frmEditor::*handler)();
};

// The commands, their menus and keys, in menu order.
const frmEditor::CommandEntry frmEditor::Commands[] = {
    {"Save", QT_TRANSLATE_NOOP("frmEditor", "&Save"), CommandEntry::Menu::File, {(Qt::CTRL | Qt::Key_S).toCombined(), 0}, &frmEditor::Save},
    {"SaveAs", QT_TRANSLATE_NOOP("frmEditor", "Save &As..."), CommandEntry::Menu::File, {(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toCombined(), 0},
     &frmEditor::SaveAs},
    {"Revert", QT_TRANSLATE_NOOP("frmEditor", "&Revert"), CommandEntry::Menu::File, {0, 0}, &frmEditor::Revert},
    {"Undo", QT_TRANSLATE_NOOP("frmEditor", "&Undo"), CommandEntry::Menu::Edit, {(Qt::CTRL | Qt::Key_Z).toCombined(), 0}, &frmEditor::Undo},
    {"Redo", QT_TRANSLATE_NOOP("frmEditor", "&Redo"), CommandEntry::Menu::Edit,
     {(Qt::CTRL | Qt::Key_Y).toCombined(), (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined()}, &frmEditor::Redo},
    {"Copy", QT_TRANSLATE_NOOP("frmEditor", "&Copy"), CommandEntry::Menu::Edit, {(Qt::CTRL | Qt::Key_C).toCombined(), 0}, &frmEditor::Copy},
    {"Paste", QT_TRANSLATE_NOOP("frmEditor", "&Paste"), CommandEntry::Menu::Edit, {(Qt::CTRL | Qt::Key_V).toCombined(), 0}, &frmEditor::Paste},
    {"Fill", QT_TRANSLATE_NOOP("frmEditor", "&Fill..."), CommandEntry::Menu::Edit, {(Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined(), 0},
     &frmEditor::Fill},
    {"GoTo", QT_TRANSLATE_NOOP("frmEditor", "&Go to offset..."), CommandEntry::Menu::Search, {(Qt::CTRL | Qt::Key_G).toCombined(), 0},
     &frmEditor::GoToOffset},
    {"Find", QT_TRANSLATE_NOOP("frmEditor", "&Find..."), CommandEntry::Menu::Search, {(Qt::CTRL | Qt::Key_F).toCombined(), 0}, &frmEditor::Find},
    {"FindNext", QT_TRANSLATE_NOOP("frmEditor", "Find &next"), CommandEntry::Menu::Search, {QKeyCombination(Qt::Key_F3).toCombined(), 0},
     &frmEditor::FindNext},
    {"FindPrevious", QT_TRANSLATE_NOOP("frmEditor", "Find &previous"), CommandEntry::Menu::Search, {(Qt::SHIFT | Qt::Key_F3).toCombined(), 0},
     &frmEditor::FindPrevious},
    {"Compare", QT_TRANSLATE_NOOP("frmEditor", "&Compare with file..."), CommandEntry::Menu::Search, {(Qt::CTRL | Qt::Key_K).toCombined(), 0},
     &frmEditor::CompareWithFile},
    {"NextDifference", QT_TRANSLATE_NOOP("frmEditor", "Next &difference"), CommandEntry::Menu::Search, {QKeyCombination(Qt::Key_F6).toCombined(), 0},
     &frmEditor::NextDifference},
    {"PreviousDifference", QT_TRANSLATE_NOOP("frmEditor", "Previous d&ifference"), CommandEntry::Menu::Search,
     {(Qt::SHIFT | Qt::Key_F6).toCombined(), 0}, &frmEditor::PreviousDifference},
};

namespace {

QString Quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

} // namespace

// New menus come after Done; the file commands follow Open in its menu.
void frmEditor::BuildCommands()
{
    m_mnuEdit = menuBar()->addMenu(tr("&Edit"));
    m_mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    m_mnuSearch = menuBar()->addMenu(tr("&Search"));
    m_mnuSearch->setObjectName(QStringLiteral("mnuSearch"));
    for (const CommandEntry &entry : Commands) {
        QMenu *menu = entry.menu == CommandEntry::Menu::File   ? m_mn
                      : entry.menu == CommandEntry::Menu::Edit ? m_mnuEdit
                                                               : m_mnuSearch;
        QAction *action = menu->addAction(tr(entry.text));
        // "Save" becomes "mnuSave", the name Command() searches for.
        action->setObjectName(QStringLiteral("mnu") + QLatin1String(entry.name));
        QList<QKeySequence> keys;
        for (int key : entry.keys) {
            // Redo gets two shortcuts this way, and Revert, with 0 in both places, gets an empty
            // list and can be reached only through its menu.
            if (key != 0)
                keys.append(QKeySequence(key));
        }
        action->setShortcuts(keys);
        // The window holds the action as well as the menu, so its keys are matched against the
        // window and do not depend on the menu alone.
        addAction(action);
        connect(action, &QAction::triggered, this, entry.handler);
        m_commands.append(action);
    }
}

QAction *frmEditor::Command(const QString &name) const
{
    // The search goes down through the menus, which own their actions. The result is null when no
    // action has the name.
    return findChild<QAction *>(QStringLiteral("mnu") + name);
}

void frmEditor::EnableCommands(bool enabled)
{
    for (QAction *action : std::as_const(m_commands))
        action->setEnabled(enabled);
}

// A command runs on a loaded document while nothing else runs, and takes a
// byte typed halfway as part of the document.
bool frmEditor::ReadyForCommand()
{
    // Checked before the grid is touched: completing a half byte writes to the document, which
    // must not happen under a running job or with nothing loaded.
    if (m_model.isBusy() || !m_model.isLoaded())
        return false;
    // A lone digit A becomes 0A and is written through the session. This call can therefore change
    // the document and m_modified, so callers must test such state after it, not before.
    CompleteHalfByte(m_grid1->Row(), m_grid1->Col());
    return true;
}

void frmEditor::ShowInformation(const QString &text, bool warning)
{
    m_dialogs.message(this, {windowTitle(), text, warning ? Dialogs::Icon::Exclamation : Dialogs::Icon::Information,
                             Dialogs::Buttons::Ok});
}

bool frmEditor::ScanProgressed(const BusyScope &busy, qint64 done, qint64 total)
{
    m_controls.Picture1->show();
    // The product is formed in 64 bits before it is narrowed: 50 of 200 bytes gives 25. A total of
    // zero counts as finished and avoids a division by zero.
    ShowProgress(total > 0 ? int(done * 100 / total) : 100);
    // ShowProgress has just processed waiting events, so a key pressed during the scan is handled
    // before the request is read here. False tells the scan to stop.
    return !busy.CancelRequested();
}

void frmEditor::Save()
{
    // SaveFile does nothing for an unmodified document, so the half byte has to be completed first
    // for it to count as a change.
    if (ReadyForCommand())
        SaveFile();
}

QStringList frmEditor::EditorFilters() const
{
    return Global::NameFilters(tr(OpenFilter))
           << ImageFormats::IntelHexFilter << ImageFormats::SRecordFilter;
}

void frmEditor::SaveAs()
{
    if (ReadyForCommand())
        SaveUnderNewName();
}

// A name without an extension gets the one of the chosen filter, so that
// the file shows under that filter when it is opened again.
QString frmEditor::WithExtension(const QString &path, const QString &filter, ImageFormat format) const
{
    const QFileInfo info(path);
    // "dump.bin" keeps its extension, and "dump." is taken as a deliberate choice of none.
    if (!info.suffix().isEmpty() || info.fileName().endsWith(QLatin1Char('.')))
        return path;
    // The text formats have no use for the filter's patterns; their suffix comes from the format
    // and the document's length.
    if (format != ImageFormat::Raw)
        return path + QLatin1Char('.') + ImageFormats::defaultSuffix(format, m_model.document().Length());
    // The last bracket is used because the description may contain brackets of its own. "Old (8
    // bit) (*.bin *.rom)" yields the patterns "*.bin *.rom", of which the first makes "dump" into
    // "dump.bin".
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const QString patterns = open < 0 ? filter : filter.mid(open + 1).section(QLatin1Char(')'), 0, 0);
    const QString first = patterns.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(QLatin1String("*.")))
        return path;
    const QString extension = first.mid(2);
    // A pattern such as "*.*" names no real extension, so the path stays as typed.
    if (extension.isEmpty() || extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return path;
    return path + QLatin1Char('.') + extension;
}

// Also reached from SaveFile when the file changed on disk and the user prefers another name.
// False means cancelled, not replaced or not written, and SaveFile's callers rely on it to know
// that the changes are still unsaved.
bool frmEditor::SaveUnderNewName()
{
    Dialogs::FileRequest request;
    request.mode = Dialogs::FileRequest::Mode::Save;
    request.title = windowTitle();
    request.folder = Global::Settings()->value(QLatin1String(LastDirKey), Global::AppPath()).toString();
    request.filters = EditorFilters();
    request.mustExist = false;
    const std::optional<Dialogs::ChosenFile> chosen = m_dialogs.chooseFileAndFilter(this, request);
    if (!chosen || chosen->path.trimmed().isEmpty())
        return false;
    // The chosen filter decides the format, not the extension typed by the user.
    const ImageFormat format = ImageFormats::fromFilter(chosen->filter);
    const QString name = WithExtension(chosen->path, chosen->filter, format);
    // The dialog asked about the name it handed back, not about this one.
    if (name != chosen->path && QFileInfo::exists(name)) {
        const Dialogs::Message question{windowTitle(), tr("%1 already exists. Replace it?").arg(Quoted(name)),
                                        Dialogs::Icon::Question, Dialogs::Buttons::YesNo, Dialogs::Answer::No};
        if (m_dialogs.message(this, question) != Dialogs::Answer::Yes)
            return false;
    }
    // The document keeps its old name until the write has succeeded, so after a failure the label,
    // the last folder and the recent list still belong to the old file.
    if (!WriteDocument(name, WorkDocument::Tail::Drop, format))
        return false;
    StoreLastDir(name);
    m_model.rename(name);
    m_controls.Label7->setText(QDir::toNativeSeparators(name));
    RememberRecent(name, format);
    // WriteDocument has already called this, but before the rename.
    ShowStatus();
    return true;
}

// Back to the state of the last save, through the history when it can.
void frmEditor::Revert()
{
    // The order matters: ReadyForCommand may complete a half byte and so set m_modified.
    if (!ReadyForCommand() || !m_modified)
        return;
    // Dropping changes cannot be taken back by Enter alone.
    const Dialogs::Message question{windowTitle(),
                                    tr("%1: drop every change since the last save?").arg(Quoted(m_model.fileName())),
                                    Dialogs::Icon::Question, Dialogs::Buttons::YesNo, Dialogs::Answer::No};
    if (m_dialogs.message(this, question) != Dialogs::Answer::Yes)
        return;
    // Taken before anything is reloaded, because OpenFile sets the page back to the start.
    const qint64 position = CurrentPosition();
    if (!m_model.session().Revert()) {
        // A copy, so that the name stays steady while OpenFile replaces the model's own.
        const QString file = m_model.fileName();
        if (!OpenFile(file, m_model.format()))
            return;
        m_model.session().Reset();
    }
    // The given positions are kept beside the bytes, so they are restored separately, from the
    // copy made at the last load or write.
    m_model.given() = m_model.savedGiven();
    m_modified = m_model.session().IsModified();
    FillGrid();
    GoToPosition(position);
    ShowSums();
    ShowDifferences();
}

void frmEditor::Undo()
{
    // A half byte is written to the session before CanUndo is asked, so the answer takes it into
    // account.
    if (!ReadyForCommand() || !m_model.session().CanUndo())
        return;
    if (m_model.session().Undo())
        AfterEdit();
}

void frmEditor::Redo()
{
    if (!ReadyForCommand() || !m_model.session().CanRedo())
        return;
    if (m_model.session().Redo())
        AfterEdit();
}

// The page shows the document as it now is, with the cursor on the byte
// last changed.
void frmEditor::AfterEdit()
{
    // Asked of the session instead of set to true, since an undo can lead back to the saved state.
    m_modified = m_model.session().IsModified();
    FillGrid();
    // Positions count from 1, so 0 means there is no change to go to and the cursor stays.
    if (m_model.lastChange() > 0)
        GoToPosition(m_model.lastChange());
    ShowSums();
    ShowDifferences();
}

void frmEditor::GoToOffset()
{
    if (!ReadyForCommand())
        return;
    const auto answer = m_dialogs.askText(this, {windowTitle(), SearchController::GoToPrompt(), m_search.GoToText(),
                                                 {}, 0});
    if (answer)
        ShowOutcome(m_search.GoTo(answer->text, CurrentPosition(), m_model.document().Length()));
}

// The cursor goes where the outcome says, a match is selected, and the user
// is told what there is to tell.
void frmEditor::ShowOutcome(const CommandOutcome &outcome)
{
    // Zero stands for no position, as positions count from 1; the cursor then stays where it is.
    if (outcome.position > 0)
        JumpToPosition(outcome.position, false);
    if (outcome.anchor > 0) {
        // Set after the jump has moved the cursor, so the page and the status have to be drawn
        // again to show the selection.
        m_model.selection().SetAnchor(outcome.anchor);
        ColourPage();
        ShowStatus();
    }
    // Comes last, so that the cursor and the selection are already in place behind the message.
    if (!outcome.message.isEmpty())
        ShowInformation(outcome.message, outcome.warning);
}

// True only when a pattern was accepted. Cancelling gives false silently; a pattern that is
// refused gives false after a warning.
bool frmEditor::AskPattern()
{
    const auto answer = m_dialogs.askText(this, {windowTitle(), SearchController::FindPrompt(), m_search.FindText(),
                                                 SearchController::Kinds(), m_search.FindKind()});
    if (!answer)
        return false;
    const QString problem = m_search.TakePattern(answer->text, answer->choice);
    if (!problem.isEmpty())
        ShowInformation(problem, true);
    return problem.isEmpty();
}

void frmEditor::Find()
{
    // Starts on the cursor's own byte, so a match right there is found.
    if (ReadyForCommand() && AskPattern())
        RunFind(CurrentPosition(), true);
}

void frmEditor::FindNext()
{
    if (!ReadyForCommand())
        return;
    if (!m_search.HasPattern() && !AskPattern())
        return;
    // One further than the cursor, or the match it stands on would be found again. On the last
    // byte this passes Length() + 1, which the search has to accept.
    RunFind(CurrentPosition() + 1, true);
}

void frmEditor::FindPrevious()
{
    if (!ReadyForCommand())
        return;
    if (!m_search.HasPattern() && !AskPattern())
        return;
    // On the first byte this passes 0, a start before the document, which the search has to
    // accept.
    RunFind(CurrentPosition() - 1, false);
}

void frmEditor::RunFind(qint64 start, bool forward)
{
    // Declared outside the block so that the busy flag is released before ShowOutcome moves the
    // cursor or opens a message.
    CommandOutcome outcome;
    {
        BusyScope busy(m_model.busyFlag());
        m_controls.Picture1->Start(QCoreApplication::translate("frmEditor", "Searching... (Esc stops)"));
        // Reads the work file, not the grid, which holds just one page. The callback borrows busy
        // by reference, so it must not outlive this call.
        outcome = m_search.Find(m_model.document().WorkPath(), start, forward, m_model.document().Length(),
                                [&](qint64 done, qint64 total) { return ScanProgressed(busy, done, total); });
        m_controls.Picture1->hide();
    }
    ShowOutcome(outcome);
}

void frmEditor::CompareWithFile()
{
    if (!ReadyForCommand())
        return;
    Dialogs::FileRequest request;
    request.title = windowTitle();
    request.folder = Global::Settings()->value(QLatin1String(LastDirKey), Global::AppPath()).toString();
    request.filters = EditorFilters();
    const std::optional<QString> other = m_dialogs.chooseFile(this, request);
    // Trimming serves only the test for an empty name; the path itself is passed on unchanged.
    if (other && !other->trimmed().isEmpty())
        CompareWith(*other);
}

void frmEditor::NextDifference()
{
    RunDifference(true);
}

void frmEditor::PreviousDifference()
{
    RunDifference(false);
}

void frmEditor::RunDifference(bool forward)
{
    // Without an active comparison the command does nothing and shows no message.
    if (!ReadyForCommand() || !m_model.compare().IsActive())
        return;
    CommandOutcome outcome;
    {
        // Progress reports process events, so keys and menus stay live during the scan; the flag
        // makes ReadyForCommand turn other commands away until the block ends.
        BusyScope busy(m_model.busyFlag());
        m_controls.Picture1->Start(QCoreApplication::translate("frmEditor", "Comparing... (Esc stops)"));
        outcome = m_model.compare().FindDifference(CurrentPosition(), forward, m_model.document().Length(),
                                           [&](qint64 done, qint64 total) { return ScanProgressed(busy, done, total); });
        m_controls.Picture1->hide();
    }
    ShowOutcome(outcome);
}
