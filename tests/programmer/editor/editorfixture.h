#pragma once

#include "editor/ui/frmeditor.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/recordingdialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class GridSurface;

// An editor window shown in place of a stand-in main window, a folder for
// the user's files, and the keys and files the tests need.
struct EditorFixture
{
    explicit EditorFixture(EditorTexts::Lookup lookup = NoLanguageFile(),
                           const QFont &paneFont = EditorControls::DefaultPaneFont());
    ~EditorFixture();
    EditorFixture(const EditorFixture &) = delete;
    EditorFixture &operator=(const EditorFixture &) = delete;

    // Every record missing: the built-in texts stay.
    static EditorTexts::Lookup NoLanguageFile();
    // Bytes 0, 1, 2 ... 255, 0, 1 ... of the given length.
    static QByteArray Counting(qint64 length);
    static QByteArray ReadFile(const QString &path);

    QString WriteImage(const QString &name, const QByteArray &bytes);
    // File > Open with the dialog answering this path.
    void Open(const QString &path);
    QByteArray WorkBytes() const;

    void Key(QWidget *pane, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // One key per character, each carrying that character.
    void Type(QWidget *pane, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    GridSurface *PicHex() const;
    GridSurface *PicText() const;
    QString Info(int index) const;

    RecordingDialogs dialogs;
    QWidget mainWindow;
    QTemporaryDir files;
    std::unique_ptr<frmEditor> editor;
};

// Tests run with a settings folder of their own, so the user's stored settings
// are never read or written.
#define EDITOR_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char *argv[])                                                                       \
    {                                                                                                      \
        const IsolatedSettings settings;                                                                   \
        QApplication app(argc, argv);                                                                      \
        TestObject test;                                                                                   \
        return QTest::qExec(&test, argc, argv);                                                            \
    }
