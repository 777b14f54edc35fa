#pragma once

#include "editor/core/checksumpass.h"
#include "editor/core/checksums.h"
#include "editor/core/chunkcopy.h"
#include "editor/ui/editorcontrols.h"
#include "editor/core/editormodel.h"
#include "editor/core/comparecontroller.h"
#include "formats/imageformat.h"
#include "formats/imagereadresult.h"
#include "editor/core/givenpositions.h"
#include "editor/ui/editortexts.h"
#include "editor/core/fillcontroller.h"
#include "editor/ui/pagelayout.h"
#include "editor/core/recentfiles.h"
#include "editor/core/searchcontroller.h"
#include "editor/core/selection.h"
#include "editor/core/workdocument.h"

#include <QMainWindow>
#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <functional>
#include <memory>

class BusyScope;
class EditorTools;
class Dialogs;
class DifferencesPanel;
class EditorPlacement;
class QLabel;
class Grid;
class QAction;
class QMenu;

// The memory editor: shows a copy of any file page by page in a hex pane and a
// text pane, lets the user overwrite bytes in either, and writes the copy back
// over the file when the user agrees at Done. The main window hides while the
// editor is shown; Done (or the close box) brings it back.
class frmEditor : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr char OpenFilter[] = QT_TR_NOOP("All Files (*.bin)|*.bin|(*.hex)|*.hex|All files (*)|*");
    static constexpr char LastDirKey[] = "LastDir";
    static constexpr int HexMode = 1;
    static constexpr int TextMode = 2;
    static constexpr int Carriage = 13;
    static constexpr int Tabulator = 9;

    // lookup reads the language file; by default the one beside the program.
    frmEditor(Dialogs &dialogs, QWidget *mainWindow, EditorTexts::Lookup lookup = {},
              const QFont &paneFont = EditorControls::DefaultPaneFont());
    ~frmEditor() override;

    void FillGrid();
    // A text format (Intel HEX, S-record) is decoded; the document is then
    // written back in that format.
    bool OpenFile(const QString &FileName, ImageFormat format = ImageFormat::Raw);
    // Opens the file as File > Open does once a file is chosen: after the
    // question about a modified document, with the page shown, the panes and
    // commands ready and the focus in the hex pane. False when it did not open.
    bool OpenDocument(const QString &FileName, ImageFormat format = ImageFormat::Raw);
    // The way another window hands a file to an editor it shows.
    static void OpenIn(QWidget *editor, const QString &path);
    void SaveData(int R, int c);
    void MoveNextLine();
    void MoveNextPage();
    void MovePreviousLine();

    // Commands beyond Open and Done, each in the menus with its keys.
    void Save();
    void SaveAs();
    void Revert();
    void Undo();
    void Redo();
    void Copy();
    void Paste();
    void Fill();
    void GoToOffset();
    void Find();
    void FindNext();
    void FindPrevious();
    void CompareWithFile();
    void NextDifference();
    void PreviousDifference();
    // Selection, copy and view commands for large work.
    void SelectAll();
    void SelectRange();
    void SelectToStart();
    void SelectToEnd();
    void CopyAsCArray();
    void CopyAsHexDump();
    void ToggleOffsetBase();
    // Compares the document with the file, as Compare with file does once
    // the file is chosen; true once the comparison is loaded.
    bool CompareWith(const QString &otherPath);
    // Opens a file and compares it with another at once (the chip's image
    // and the file it was verified against).
    static void OpenComparedIn(QWidget *editor, const QString &path, const QString &otherPath);
    // A file in the File menu's recent list, opened as that list does.
    void OpenRecent(int index);
    const RecentFiles &Recent() const { return m_recent; }
    QLabel *StatusLabel() const { return m_status; }
    DifferencesPanel *Differences() const { return m_differencesPanel; }
    // The menu entry of a command by its name ("Save", "FindNext" ...).
    QAction *Command(const QString &name) const;

    // For the analysis panels beside the panes: up to count bytes from the
    // position (from 1), and bytes written as one undo step (false when they
    // do not fit in the document or the editor is busy).
    QByteArray ReadBytes(qint64 position, qint64 count) { return m_model.read(BytePosition(position), count); }
    bool WriteBytes(qint64 position, QByteArrayView bytes);
    // Counts every change of the document's bytes.
    qint64 Revision() const { return m_model.revision(); }
    // Counts the documents opened, so that a tool can tell the document it
    // was opened on from the next one.
    quint64 DocumentNumber() const { return m_model.documentNumber(); }
    CompareController &Compare() { return m_model.compare(); }
    // What the window shows and the panels work on.
    EditorModel &Model() { return m_model; }
    EditorTools *Tools() const { return m_tools; }
    // Where the window stands on its screen and how its panels fit.
    EditorPlacement *Placement() const { return m_placement; }
    Dialogs &EditorDialogs() { return m_dialogs; }

    // Position (from 1) of the current byte; 0 without a document.
    qint64 CurrentPosition() const;
    // The selected bytes: from the anchor of a Shift movement to the current
    // byte, or the current byte alone.
    using Range = ::Selection::Range;
    Range Selection() const;
    bool HasSelection() const { return m_model.hasSelection(); }
    qint64 DifferenceCount() const { return m_model.compare().DifferenceCount(); }
    const Checksums &Sums() const { return m_model.sums(); }
    // The page moves, if it must, so that the byte at the position is the
    // current cell.
    void GoToPosition(qint64 position);
    // A jump (Go to offset, a bookmark, a difference): with stretch, the
    // selection reaches from where the cursor was; without, it ends.
    void JumpToPosition(qint64 position, bool stretch);

    // Background colours of the cells.
    static inline const QColor SelectedColour{0xA8, 0xC8, 0xFF};
    static inline const QColor DifferentColour{0xFF, 0xB0, 0xB0};
    static inline const QColor ChangedColour{0xFF, 0xF0, 0x90};

    // Commands and handlers of the window's own controls.
    void sm1_Click();
    void mnuDone_Click();
    void lblSelect_Click();
    void lblInfo_Click(int index);
    void Form_KeyUp(int key, Qt::KeyboardModifiers shift);

    // The editor's state.
    qint64 PagePointer() const { return m_page.PagePointer(); }
    int RowHeight() const { return m_rowHeight; }
    int EditMode() const { return m_editMode; }
    bool Modified() const { return m_modified; }
    bool CtrlDown() const { return m_ctrlDown; }
    bool HexOffsets() const { return m_page.HexOffsets(); }
    QString CurrentFile() const { return m_model.fileName(); }
    ImageFormat CurrentFormat() const { return m_model.format(); }
    bool FileLoaded() const { return m_model.isLoaded(); }
    // The checksums of the open document are still being read.
    bool SumsPending() const { return m_pass.IsRunning(); }
    ChecksumPass &SumsPass() { return m_pass; }
    const QStringList &Messages() const { return m_texts.messages; }
    bool Busy() const { return m_model.isBusy(); }
    const WorkDocument &Document() const { return m_model.document(); }
    QString PageCaption() const { return m_page.PageCaption(m_texts.messages.at(EditorTexts::PageWord)); }
    bool IsPastEnd(int row, int col) const { return m_page.IsPastEnd(row, col); }
    QString FormatOffset(qint64 offset) const { return m_page.FormatOffset(offset); }

    // Controls, by the names the program gives them.
    Grid *grid1() const { return m_grid1; }
    Grid *grid2() const { return m_grid2; }
    const EditorControls &Controls() const { return m_controls; }
    QMenu *mn() const { return m_mn; }
    QAction *sm1() const { return m_sm1; }
    QAction *mnuDone() const { return m_mnuDone; }
    QMenu *ViewMenu() const { return m_mnuView; }

signals:
    // Each progress step of a copy in or a write-back, after the bar has moved.
    void Progress(int percent);
    // The cursor moved, the bytes changed, the offsets' base changed, or a
    // document was opened or closed.
    void Refreshed();
    // Save As wrote the document under a new name, which is now its file.
    void Renamed(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Where the panes scroll (a small screen), the cell the cursor enters comes into view.
    void KeepCellVisible(QWidget *pane, int row, int col);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct CommandEntry;
    static const CommandEntry Commands[];

    void BuildMenus();
    void BuildCommands();
    void BuildWorkCommands();
    void BuildRecentMenu();
    void RememberRecent(const QString &path, ImageFormat format);
    // The status line for the cursor at the position (from 1).
    void ShowStatus(qint64 cursor);
    void ShowStatus() { ShowStatus(CurrentPosition()); }
    void ShowDifferences();
    void JumpToDifference(qint64 position);
    void FitWindow();
    void CopyFormatted(const std::function<QString(QByteArrayView, qint64)> &format);
    void EnableCommands(bool enabled);
    bool ReadyForCommand();
    Grid *ActiveGrid() const;
    void OnChange(qint64 position, QByteArrayView before, QByteArrayView after);
    void AfterEdit();
    void FollowModel();
    void ColourPage();
    QColor CellColour(qint64 position, const QBitArray &changed, const QBitArray &differs) const;
    void ShowSums();
    void ShowScrollPosition();
    void ScrollTo(int value);
    void ScrollByRows(qint64 rows);
    bool FilterPaneEvent(QObject *watched, QEvent *event);
    void ComputeSums();
    void SumsComputed();
    void RunFind(qint64 start, bool forward);
    void ShowOutcome(const CommandOutcome &outcome);
    void RunDifference(bool forward);
    bool AskPattern();
    QStringList EditorFilters() const;
    void ShowInformation(const QString &text, bool warning);
    // Shows a long scan's progress; false once the user pressed Esc.
    bool ScanProgressed(const BusyScope &busy, qint64 done, qint64 total);
    void ConnectGrid(Grid *grid);
    void ConnectPanes();
    void Form_Load();
    void LoadCaptions();
    void ShowNoDocument();
    void EnableEditing();
    void DrawOffsets(int shift = 0);
    void SetHeaders();

    bool CopyToWorkFile(const QString &FileName);
    bool DecodeFile(const QString &FileName, ImageFormat format, ImageReadResult &image);
    void ShowWarnings(const QString &FileName, const QStringList &warnings);
    bool WriteRaw(const QString &path, WorkDocument::Tail tail);
    bool WriteImage(const QString &path, ImageFormat format);
    void ShowProgress(int percent);
    bool SaveFile();
    bool SaveIfWanted(bool mayCancel);
    void ShowFileProblem(const QString &FileName);
    bool WriteDocument(const QString &path, WorkDocument::Tail tail, ImageFormat format);
    void ShowSaveError(const QString &path);
    // The size and time of the file as it was opened or last saved.
    void RememberFileStamp(const QString &path);
    // Whether a save may write over the file: it has not changed since it
    // was opened or saved, or the user says to overwrite it.
    enum class DiskChange { Overwrite, SaveElsewhere, Keep };
    DiskChange AskIfChangedOnDisk();
    // Save As from its dialog on; true once the document is saved.
    bool SaveUnderNewName();
    // Save As's name with the filter's extension when it has none.
    QString WithExtension(const QString &path, const QString &filter, ImageFormat format) const;
    void StoreLastDir(const QString &FileName);

    void MovePreviousPage();
    void MoveFirstPage();
    void MoveLastPage();
    void GoTo(qint64 pagePointer);
    void RequestNextRow();
    void RequestPreviousRow();

    void grid1_EnterCell(int Row, int Col);
    void grid2_EnterCell(int Row, int Col);
    void grid1_LeaveCell(int OldRow, int OldCol);
    void ShowCell(int row, int col, int paneTop);
    // "Selected Byte": the current cell's text and its value.
    void ShowSelectedByte();
    void ShowSelectedByte(int row, int col);
    void CompleteHalfByte(int row, int col);
    // Writes the byte of cell (R, c) into the document: the one way a byte
    // from either pane gets there.
    void WriteCell(int R, int c, quint8 value);

    void PicHex_KeyDown(int key, Qt::KeyboardModifiers shift);
    void PicHex_KeyPress(const QString &text);
    void PicHex_GotFocus();
    void PicHex_LostFocus();
    void PicText_KeyPress(const QString &text);
    void PicText_GotFocus();
    void ShowEditMode(bool hexActive);
    static int CharacterCode(const QString &text);

    Dialogs &m_dialogs;
    QPointer<QWidget> m_mainWindow;
    EditorTexts::Lookup m_lookup;
    EditorTexts m_texts = EditorTexts::BuiltIn();
    EditorControls m_controls;
    // The document and all that goes with it; a copy in or a write-back
    // holds its busy flag, and input is held off meanwhile.
    EditorModel m_model;
    // The model's revision the page last showed.
    qint64 m_pageRevision = -1;
    EditorTools *m_tools = nullptr;
    EditorPlacement *m_placement = nullptr;
    bool m_selectionShown = false;
    SearchController m_search;
    FillController m_fill;
    QMenu *m_mnuEdit = nullptr;
    QMenu *m_mnuSearch = nullptr;
    QList<QAction *> m_commands;
    PageLayout m_page;
    Grid *m_grid1 = nullptr;
    Grid *m_grid2 = nullptr;
    QMenu *m_mn = nullptr;
    QAction *m_sm1 = nullptr;
    QAction *m_mnuDone = nullptr;
    QMenu *m_mnuRecent = nullptr;
    QMenu *m_mnuView = nullptr;
    QLabel *m_status = nullptr;
    DifferencesPanel *m_differencesPanel = nullptr;
    RecentFiles m_recent;

    int m_rowHeight = 0;
    quint64 m_offsetsGeneration = 0;
    int m_editMode = 0;
    bool m_modified = false;
    bool m_ctrlDown = false;
    // The last key pressed in a pane is a command key: what text it brings is
    // not typed.
    bool m_commandKey = false;
    qint64 m_fileSize = -1;
    QDateTime m_fileTime;
    // The first reading of the checksums; last, so that its thread is gone
    // before anything it uses.
    ChecksumPass m_pass;
};
