#include "tests/support/platformfiles.h"
#include "editor/ui/frmeditor.h"
#include "frame/workfile.h"
#include "tests/programmer/window/mainwindow/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// One screen of 1280x720 with a large font (QT_FONT_DPI=144, which Qt turns
// into a scale of 1.5): the memory editor's content is wider and taller than
// the screen. Windows
// stay on it: the editor is made as large as the free part of the screen,
// inside it, and its content scrolls.
class tst_SmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editorStaysOnTheScreen();

private:
    QTemporaryDir m_temp;
};

void tst_SmallScreen::initTestCase()
{
    WorkFile::SetParentFolder(m_temp.path());
}

void tst_SmallScreen::cleanupTestCase()
{
    WorkFile::Release();
}

void tst_SmallScreen::editorStaysOnTheScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Qt scales by 1.5: 853x480 of its pixels, 1280x720 of the screen's.
    QCOMPARE(qRound(screen->geometry().width() * screen->devicePixelRatio()), 1280);
    MainWindowFixture f;
    f.window->SetEditorFactory([](Veltra &owner) { return new frmEditor(owner.dialogs(), &owner); });
    f.window->show();
    f.window->findChild<QAction *>(QStringLiteral("mnuMemory"))->trigger();
    QWidget *editor = f.window->Editor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    auto *scroll = editor->findChild<QScrollArea *>();
    QVERIFY(scroll && scroll->widget());
    const QSize content = scroll->widget()->size();
    // The case at hand: the content does not fit this screen at this font.
    QVERIFY2(content.width() > screen->geometry().width() || content.height() > screen->geometry().height(),
             qPrintable(QStringLiteral("%1x%2").arg(content.width()).arg(content.height())));
    const QRect shown = editor->frameGeometry();
    QVERIFY2(screen->availableGeometry().contains(shown),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    // Everything can be reached.
    if (content.width() > scroll->viewport()->width())
        QVERIFY(scroll->horizontalScrollBar()->maximum() >= content.width() - scroll->viewport()->width());
    if (content.height() > scroll->viewport()->height())
        QVERIFY(scroll->verticalScrollBar()->maximum() >= content.height() - scroll->viewport()->height());
}

int main(int argc, char *argv[])
{
    const auto screens = PlatformFiles::UseOffscreenScreens(R"({"screens": [
        {"name": "small", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    if (!screens)
        return 1;
    qputenv("QT_FONT_DPI", "144");
    QApplication app(argc, argv);
    tst_SmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
