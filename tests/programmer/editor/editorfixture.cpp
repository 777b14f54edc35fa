/*
 * Opens an editor window with recorded dialogs and gives tests the means to make files, open them
 * and press keys. Open() goes through the editor's own menu handler, so a test starts from the
 * same state as a user's File > Open. Key() and Type() send events to a pane, and WorkBytes() and
 * Info() read back what came of them.
 */
#include "tests/programmer/editor/editorfixture.h"

#include "grid/grid.h"
#include "grid/gridsurface.h"

#include <QFile>
#include <QLabel>
#include <QTest>

// The editor uses dialogs and mainWindow; declared after both, it is built last and destroyed
// first.
EditorFixture::EditorFixture(EditorTexts::Lookup lookup, const QFont &paneFont)
    : editor(std::make_unique<frmEditor>(dialogs, &mainWindow, std::move(lookup), paneFont))
{
    mainWindow.hide();
    editor->show();
    editor->activateWindow();
    if (!QTest::qWaitForWindowActive(editor.get()))
        qWarning("The editor window did not become active");
}

EditorFixture::~EditorFixture() = default;

EditorTexts::Lookup EditorFixture::NoLanguageFile()
{
    return [](qint16) { return std::optional<QString>(); };
}

QByteArray EditorFixture::Counting(qint64 length)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    // The low eight bits make the count start over: index 255 gives 255 and index 256 gives 0.
    for (qint64 i = 0; i < length; ++i)
        bytes[qsizetype(i)] = char(i & 0xFF);
    return bytes;
}

QByteArray EditorFixture::ReadFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString EditorFixture::WriteImage(const QString &name, const QByteArray &bytes)
{
    const QString path = files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qWarning("Cannot write %s", qPrintable(path));
    return path;
}

void EditorFixture::Open(const QString &path)
{
    // The answer must be queued before the click, because the handler asks for the file while it
    // runs.
    dialogs.AnswerFiles({path});
    editor->sm1_Click();
    // The checksums come from a thread of their own; tests see them done.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->SumsPending(), 10000);
}

QByteArray EditorFixture::WorkBytes() const
{
    return ReadFile(editor->Document().WorkPath());
}

void EditorFixture::Key(QWidget *pane, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(pane, key, modifiers);
}

void EditorFixture::Type(QWidget *pane, const QString &text, Qt::KeyboardModifiers modifiers)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, pane, Qt::Key_unknown, QString(ch), modifiers);
}

GridSurface *EditorFixture::PicHex() const
{
    return editor->Controls().PicHex;
}

GridSurface *EditorFixture::PicText() const
{
    return editor->Controls().PicText;
}

QString EditorFixture::Info(int index) const
{
    // at() throws for an index outside the labels instead of reading past them.
    return editor->Controls().lblInfo.at(std::size_t(index))->text();
}
