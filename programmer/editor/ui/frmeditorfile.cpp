// frmEditor: opening, saving and leaving a document.
#include "editor/ui/frmeditor.h"

#include "frame/dialogs.h"
#include "frame/global.h"
#include "formats/imagefile.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"
#include "editor/ui/busyscope.h"
#include "editor/ui/progressbox.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <memory>

namespace {

QString Quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

} // namespace

void frmEditor::sm1_Click()
{
    if (m_model.isBusy())
        return;
    if (m_model.isLoaded())
        CompleteHalfByte(m_grid1->Row(), m_grid1->Col());
    const QString folder = Global::Settings()->value(QLatin1String(LastDirKey), Global::AppPath()).toString();
    Dialogs::FileRequest request;
    request.mode = Dialogs::FileRequest::Mode::Open;
    request.title = windowTitle();
    request.folder = folder;
    request.filters = EditorFilters();
    request.mustExist = true;
    const std::optional<Dialogs::ChosenFile> chosen = m_dialogs.chooseFileAndFilter(this, request);
    // The dialog hands back the exact path; a name may legally end with a blank.
    if (!chosen || chosen->path.trimmed().isEmpty())
        return;
    const QString name = chosen->path.section(QChar(u'\0'), 0, 0);
    const ImageFormat format = ImageFormats::fromFilter(chosen->filter);
    StoreLastDir(name);
    OpenDocument(name, format);
}

bool frmEditor::OpenDocument(const QString &FileName, ImageFormat format)
{
    if (m_model.isBusy())
        return false;
    if (m_model.isLoaded())
        CompleteHalfByte(m_grid1->Row(), m_grid1->Col());
    if (m_model.document().Probe(FileName) != WorkDocument::Problem::None) {
        ShowFileProblem(FileName);
        return false;
    }
    if (!SaveIfWanted(true) || !OpenFile(FileName, format))
        return false;
    FillGrid();
    EnableEditing();
    m_grid1->Reset();
    m_grid2->Reset();
    m_controls.PicHex->setFocus();
    ShowCell(m_grid1->Row(), m_grid1->Col(), m_controls.PicOffSet->y());
    RememberRecent(FileName, format);
    ShowDifferences();
    return true;
}

void frmEditor::OpenIn(QWidget *editor, const QString &path)
{
    if (auto *window = qobject_cast<frmEditor *>(editor))
        window->OpenDocument(path);
}

// The folder of the chosen file, whatever other folders on its path are named.
void frmEditor::StoreLastDir(const QString &FileName)
{
    const QString folder = Global::WithTrailingSeparator(QFileInfo(FileName).absolutePath());
    // Stored settings are rewritten (and synced) only when they change.
    const std::unique_ptr<QSettings> settings = Global::Settings();
    if (settings->value(QLatin1String(LastDirKey)).toString() != folder)
        settings->setValue(QLatin1String(LastDirKey), folder);
}

bool frmEditor::OpenFile(const QString &FileName, ImageFormat format)
{
    if (m_model.document().Probe(FileName) != WorkDocument::Problem::None) {
        ShowFileProblem(FileName);
        return false;
    }
    ImageReadResult image;
    if (format != ImageFormat::Raw && !DecodeFile(FileName, format, image))
        return false;
    m_controls.Label7->setText(QDir::toNativeSeparators(FileName));
    // The work file is about to be replaced; the pass reading it stops.
    m_pass.Stop();
    m_controls.Picture1->show();
    const bool copied = format == ImageFormat::Raw ? CopyToWorkFile(FileName) : m_model.document().LoadBytes(image.bytes);
    m_controls.Picture1->hide();
    if (!copied) {
        // A file that could not even be opened leaves the document as it was.
        if (m_model.document().IsOpen()) {
            m_controls.Label7->setText(QDir::toNativeSeparators(m_model.fileName()));
            if (!m_model.sums().IsValid())
                ComputeSums();
        } else {
            ShowNoDocument();
        }
        ShowFileProblem(FileName);
        return false;
    }
    m_model.setLoaded(FileName, format, QString::fromLatin1(image.header));
    RememberFileStamp(FileName);
    m_model.setSparse(format != ImageFormat::Raw);
    m_model.given() = GivenPositions(image.given);
    m_model.savedGiven() = m_model.given();
    m_modified = false;
    m_page.setPagePointer(1);
    m_page.setDataLength(m_model.document().Length());
    m_grid1->setMax(m_model.document().Length());
    m_grid2->setMax(m_model.document().Length());
    m_controls.lblInfo[5]->setText(QString::number(m_model.document().Length()));
    m_controls.lblInfo[8]->setText(QString::number(PageLayout::BytesPerPage));
    m_model.session().Reset();
    m_model.compare().Reset();
    m_model.selection().Clear();
    ComputeSums();
    ShowWarnings(FileName, image.warnings);
    return true;
}

// A text file that does not decode leaves the document as it was; the
// message names the file, the line and the column.
bool frmEditor::DecodeFile(const QString &FileName, ImageFormat format, ImageReadResult &image)
{
    image = ImageFile::read(FileName, format, -1, ImageBuilder::GapWording::NotInFile);
    if (image.ok())
        return true;
    m_dialogs.message(this, {QString::fromLatin1(Global::ProgramTitle),
                             QStringLiteral("%1: %2").arg(Quoted(FileName), image.error->message()),
                             Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
    return false;
}

void frmEditor::ShowWarnings(const QString &FileName, const QStringList &warnings)
{
    if (warnings.isEmpty())
        return;
    ShowInformation(Quoted(FileName) + QStringLiteral(":\n") + warnings.join(QLatin1Char('\n')), true);
}

bool frmEditor::CopyToWorkFile(const QString &FileName)
{
    BusyScope busy(m_model.busyFlag());
    m_controls.Picture1->Start(m_texts.messages.at(EditorTexts::Loading));
    QCoreApplication::processEvents();
    return m_model.document().Load(FileName, [this](int percent) { ShowProgress(percent); });
}

void frmEditor::ShowProgress(int percent)
{
    m_controls.Picture1->ShowPercent(percent);
    emit Progress(percent);
    QCoreApplication::processEvents();
}

void frmEditor::ShowFileProblem(const QString &FileName)
{
    using Problem = WorkDocument::Problem;
    const Problem problem = m_model.document().LastProblem();
    QString text = m_texts.messages.at(problem == Problem::Empty ? EditorTexts::EmptyFile : EditorTexts::CannotOpen);
    text += QLatin1Char('\n') + Quoted(FileName);
    if (problem != Problem::Empty && !m_model.document().ErrorString().isEmpty())
        text += QLatin1Char('\n') + m_model.document().ErrorString();
    m_dialogs.message(this, {QString::fromLatin1(Global::ProgramTitle), text, Dialogs::Icon::Exclamation,
                             Dialogs::Buttons::Ok});
}

bool frmEditor::SaveFile()
{
    if (!m_model.isLoaded() || !m_modified)
        return true;
    switch (AskIfChangedOnDisk()) {
    case DiskChange::Overwrite: break;
    case DiskChange::SaveElsewhere: return SaveUnderNewName();
    case DiskChange::Keep: return false;
    }
    return WriteDocument(m_model.fileName(), WorkDocument::Tail::Keep, m_model.format());
}

void frmEditor::RememberFileStamp(const QString &path)
{
    const QFileInfo info(path);
    m_fileSize = info.exists() ? info.size() : -1;
    m_fileTime = info.exists() ? info.lastModified() : QDateTime();
}

// Another program may have written the file while it was open here; its
// changes are not lost without the user's word.
frmEditor::DiskChange frmEditor::AskIfChangedOnDisk()
{
    const QFileInfo info(m_model.fileName());
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    if (size == m_fileSize && time == m_fileTime)
        return DiskChange::Overwrite;
    const QString text =
        tr("%1 has changed on disk since you opened it.\n\n"
           "Overwrite it with the editor's document (Yes), or save under another name (No)?")
            .arg(Quoted(m_model.fileName()));
    const Dialogs::Message question{windowTitle(), text, Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNoCancel,
                                    Dialogs::Answer::No};
    switch (m_dialogs.message(this, question)) {
    case Dialogs::Answer::Yes: return DiskChange::Overwrite;
    case Dialogs::Answer::No: return DiskChange::SaveElsewhere;
    case Dialogs::Answer::Ok:
    case Dialogs::Answer::Cancel: break;
    }
    return DiskChange::Keep;
}

// The one way the document reaches a file, with its progress; afterwards
// the written state is the saved one.
bool frmEditor::WriteDocument(const QString &path, WorkDocument::Tail tail, ImageFormat format)
{
    const bool saved = format == ImageFormat::Raw ? WriteRaw(path, tail) : WriteImage(path, format);
    if (!saved)
        return false;
    m_model.setFormat(format, m_model.header());
    // A raw file gives every position.
    if (format == ImageFormat::Raw) {
        m_model.setSparse(false);
        m_model.given() = GivenPositions();
    }
    m_model.savedGiven() = m_model.given();
    RememberFileStamp(path);
    m_model.session().MarkSaved();
    m_modified = false;
    ColourPage();
    ShowStatus();
    return true;
}

// The document byte for byte, with its progress.
bool frmEditor::WriteRaw(const QString &path, WorkDocument::Tail tail)
{
    bool saved = false;
    {
        BusyScope busy(m_model.busyFlag());
        m_controls.Picture1->Start(m_texts.messages.at(EditorTexts::Saving));
        m_controls.Picture1->show();
        saved = m_model.document().SaveTo(path, [this](int percent) { ShowProgress(percent); }, tail);
        m_controls.Picture1->hide();
    }
    if (!saved)
        ShowSaveError(path);
    return saved;
}

// The document's bytes encoded in the format; the file is replaced only once
// the new text is complete. The bytes come straight from the work file, so a
// large document is never held in memory.
bool frmEditor::WriteImage(const QString &path, ImageFormat format)
{
    QString why;
    bool read = false;
    const bool written = m_model.document().UseBytes([&](QByteArrayView bytes) {
        read = true;
        ImageWriteOptions options{m_model.header()};
        if (m_model.isSparse())
            options.spans = m_model.given().spans();
        return ImageFile::write(path, bytes, format, options, &why);
    });
    if (written)
        return true;
    if (!read)
        why = m_model.document().ErrorString().isEmpty() ? QCoreApplication::translate("frmEditor", "the work file cannot be read")
                                                 : m_model.document().ErrorString();
    const QString text = QStringLiteral("%1 %2: %3").arg(m_texts.messages.at(EditorTexts::NotSaved), Quoted(path), why);
    m_dialogs.message(this, {QString::fromLatin1(Global::ProgramTitle), text, Dialogs::Icon::Exclamation,
                             Dialogs::Buttons::Ok});
    return false;
}

// The error's number and what it means, then what was kept: the file is as
// it was and the changes are still in the editor.
void frmEditor::ShowSaveError(const QString &path)
{
    const int code = m_model.document().SystemError() != 0 ? m_model.document().SystemError() : m_model.document().ErrorCode();
    const QString reason = WorkDocument::Describe(m_model.document().SystemError(), m_model.document().ErrorString());
    const QString kept = QFileInfo::exists(path) ? tr("The file %1 is as it was; the changes are still here in the "
                                                      "editor.").arg(Quoted(path))
                                                 : tr("No file was made; the changes are still here in the editor.");
    const QString text = QStringLiteral("%1\n%2 %3: %4\n\n%5")
                             .arg(code)
                             .arg(m_texts.messages.at(EditorTexts::NotSaved), Quoted(path), reason, kept);
    m_dialogs.message(this, {QString::fromLatin1(Global::ProgramTitle), text, Dialogs::Icon::Exclamation,
                             Dialogs::Buttons::Ok});
}

// Asks about a modified document. True when the caller may go on: the user
// said No, or Yes and the save went through.
bool frmEditor::SaveIfWanted(bool mayCancel)
{
    if (!m_model.isLoaded() || !m_modified)
        return true;
    const Dialogs::Message question{windowTitle(),
                                    Quoted(m_model.fileName()) + QLatin1Char(' ')
                                        + m_texts.messages.at(EditorTexts::SaveQuestion),
                                    Dialogs::Icon::Question,
                                    mayCancel ? Dialogs::Buttons::YesNoCancel : Dialogs::Buttons::YesNo};
    switch (m_dialogs.message(this, question)) {
    case Dialogs::Answer::Yes: return SaveFile();
    case Dialogs::Answer::No: return true;
    case Dialogs::Answer::Ok:
    case Dialogs::Answer::Cancel: break;
    }
    return false;
}

void frmEditor::mnuDone_Click()
{
    if (m_model.isBusy())
        return;
    // A byte typed halfway is part of the document the question is about.
    if (m_model.isLoaded())
        CompleteHalfByte(m_grid1->Row(), m_grid1->Col());
    if (!SaveIfWanted(false))
        return;
    hide();
    // What is left is the fresh editor the next Memory command shows.
    ShowNoDocument();
    LoadCaptions();
    FitWindow();
    if (m_mainWindow)
        m_mainWindow->show();
}
