// The editor and its dialogs on screens of several sizes and scales, as the
// offscreen platform offers them side by side (screens.json): every window
// lies inside its screen, the data panes come first, and no caption or value
// is cut at the size the window opens with.

#include "editor/ui/checksumdialog.h"
#include "editor/ui/differencespanel.h"
#include "editor/ui/editorplacement.h"
#include "editor/ui/editortools.h"
#include "frame/dialogs.h"
#include "frame/global.h"
#include "grid/gridhighlight.h"
#include "grid/gridsurface.h"
#include "tests/programmer/editor/editorfixture.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

QScreen *ScreenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The widget's rectangle on the desktop.
QRect OnDesktop(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Whether the rectangle of the widget shows whole inside the scroll area's viewport.
bool WhollyInView(const QWidget *widget, const QRect &rect, const QScrollArea *area)
{
    const QRect shown(widget->mapTo(area->viewport(), rect.topLeft()), rect.size());
    return area->viewport()->rect().contains(shown);
}

bool WhollyInView(const QWidget *widget, const QScrollArea *area)
{
    return WhollyInView(widget, widget->rect(), area);
}

} // namespace

class tst_WindowSizes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorFitsItsScreen_data();
    void editorFitsItsScreen();
    void comparingKeepsTheEditorOnScreen_data();
    void comparingKeepsTheEditorOnScreen();
    void leftOutPanelComesBackFromTheViewMenu();
    void closeBoxIsTheUsersChoice();
    void inspectorValuesWholeWhereThereIsRoom();
    void cursorStaysInView();
    void listDialogFitsItsScreen_data();
    void listDialogFitsItsScreen();

private:
    void OpenOn(const QString &screenName);
    QScrollArea *Content() const;

    std::unique_ptr<EditorFixture> f;
};

void tst_WindowSizes::init()
{
    QCOMPARE(QGuiApplication::screens().size(), 5);
}

void tst_WindowSizes::cleanup()
{
    f.reset();
}

void tst_WindowSizes::OpenOn(const QString &screenName)
{
    QScreen *screen = ScreenNamed(screenName);
    QVERIFY2(screen, qPrintable(screenName));
    f = std::make_unique<EditorFixture>();
    f->editor->hide();
    f->editor->setScreen(screen);
    f->editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->editor.get()));
    f->Open(f->WriteImage(QStringLiteral("module.bin"), EditorFixture::Counting(100000)));
}

QScrollArea *tst_WindowSizes::Content() const
{
    return qobject_cast<QScrollArea *>(f->editor->centralWidget());
}

void tst_WindowSizes::editorFitsItsScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("panesWhole");
    QTest::addColumn<bool>("panelsShown");
    QTest::newRow("1280x1024") << "1280x1024" << true << true;
    QTest::newRow("1920x1080") << "1920x1080" << true << true;
    QTest::newRow("1024x768") << "1024x768" << true << false;
    QTest::newRow("1280x720") << "1280x720" << true << true;
    QTest::newRow("1280x720 at scale 2") << "1280x720 at scale 2" << false << false;
}

// The whole window with its frame inside the free part of its screen; the
// panes whole where the screen has room for them; the panels beside them
// where there is room left, each as wide as its content asks; the panel
// values and headings at their full width.
void tst_WindowSizes::editorFitsItsScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, panesWhole);
    QFETCH(bool, panelsShown);
    OpenOn(screen);
    frmEditor &editor = *f->editor;
    const QRect available = editor.screen()->availableGeometry();
    QCOMPARE(editor.screen()->name(), screen);
    QVERIFY2(available.contains(editor.frameGeometry()),
             qPrintable(QStringLiteral("%1 on %2").arg(QDebug::toString(editor.frameGeometry()), QDebug::toString(available))));
    QCOMPARE(Content()->horizontalScrollBar()->isVisible() || Content()->verticalScrollBar()->isVisible(), !panesWhole);
    if (panesWhole) {
        for (QWidget *pane : {static_cast<QWidget *>(f->PicHex()), static_cast<QWidget *>(f->PicText()),
                              static_cast<QWidget *>(editor.Controls().InfoPanel)})
            QVERIFY2(WhollyInView(pane, Content()), qPrintable(pane->objectName()));
    }
    EditorTools &tools = *editor.Tools();
    for (QDockWidget *dock : {tools.InspectorDock(), tools.BookmarksDock()}) {
        QCOMPARE(dock->isVisible(), panelsShown);
        QVERIFY(editor.Placement()->wanted(dock));
        if (!panelsShown)
            continue;
        QVERIFY2(available.contains(OnDesktop(dock)), qPrintable(dock->objectName()));
        QVERIFY2(dock->width() >= dock->widget()->minimumSizeHint().width(), qPrintable(dock->objectName()));
    }
    // No value or heading of the information panel is cut.
    for (QLabel *label : editor.findChildren<QLabel *>()) {
        if (!label->isVisible() || !editor.Controls().InfoPanel->isAncestorOf(label) || label->text().isEmpty())
            continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
    }
}

void tst_WindowSizes::comparingKeepsTheEditorOnScreen_data()
{
    editorFitsItsScreen_data();
}

// The differences panel comes with a comparison; the window stays inside
// its screen and the panel is shown, whatever the room.
void tst_WindowSizes::comparingKeepsTheEditorOnScreen()
{
    QFETCH(QString, screen);
    OpenOn(screen);
    QByteArray other = EditorFixture::Counting(4096);
    other[100] = 'x';
    f->dialogs.AnswerFiles({f->WriteImage(QStringLiteral("other.bin"), other)});
    f->editor->CompareWithFile();
    QVERIFY(f->editor->Differences()->isVisible());
    const QRect available = f->editor->screen()->availableGeometry();
    QVERIFY2(available.contains(f->editor->frameGeometry()),
             qPrintable(QStringLiteral("%1 on %2").arg(QDebug::toString(f->editor->frameGeometry()), QDebug::toString(available))));
    QVERIFY(available.contains(OnDesktop(f->editor->Differences())));
}

// On 1024 x 768 the panels are left out; the View menu shows one again, and
// the window still fits.
void tst_WindowSizes::leftOutPanelComesBackFromTheViewMenu()
{
    OpenOn(QStringLiteral("1024x768"));
    QDockWidget *inspector = f->editor->Tools()->InspectorDock();
    QVERIFY(!inspector->isVisible());
    QVERIFY(f->editor->ViewMenu()->actions().contains(inspector->toggleViewAction()));
    QVERIFY(f->editor->ViewMenu()->actions().contains(f->editor->Tools()->BookmarksDock()->toggleViewAction()));
    inspector->toggleViewAction()->trigger();
    QVERIFY(inspector->isVisible());
    QVERIFY(f->editor->screen()->availableGeometry().contains(f->editor->frameGeometry()));
    QVERIFY(f->editor->screen()->availableGeometry().contains(OnDesktop(inspector)));
    // The panes give way now: the user asked for the panel.
    QVERIFY(f->editor->Placement()->lastFit().contentScrolls);
}

// A panel closed by its close box stays closed and is remembered as such;
// one moved off for want of room is not.
void tst_WindowSizes::closeBoxIsTheUsersChoice()
{
    OpenOn(QStringLiteral("1920x1080"));
    QDockWidget *bookmarks = f->editor->Tools()->BookmarksDock();
    const int wide = f->editor->width();
    QVERIFY(bookmarks->isVisible());
    bookmarks->close();
    QVERIFY(!f->editor->Placement()->wanted(bookmarks));
    QCOMPARE(Global::Settings()->value(QLatin1String(EditorTools::BookmarksShownKey)).toBool(), false);
    f->editor->Placement()->fit();
    QVERIFY(!bookmarks->isVisible());
    QVERIFY(f->editor->Tools()->InspectorDock()->isVisible());
    // The window keeps to the panel that is left: never wider than before.
    QVERIFY(f->editor->width() <= wide);
    QVERIFY(f->editor->screen()->availableGeometry().contains(f->editor->frameGeometry()));
    bookmarks->toggleViewAction()->trigger();
    QVERIFY(bookmarks->isVisible());
    QCOMPARE(Global::Settings()->value(QLatin1String(EditorTools::BookmarksShownKey)).toBool(), true);
}

// Where the panes scroll, the cell the cursor moves to comes into view.
void tst_WindowSizes::cursorStaysInView()
{
    OpenOn(QStringLiteral("1280x720 at scale 2"));
    QVERIFY(Content()->verticalScrollBar()->isVisible() || Content()->horizontalScrollBar()->isVisible());
    const GridHighlight *highlight = f->editor->Controls().Shape1;
    for (const qint64 position : {qint64(16), qint64(320), qint64(305), qint64(1)}) {
        f->editor->GoToPosition(position);
        QVERIFY2(WhollyInView(f->PicHex(), highlight->geometry(), Content()), qPrintable(QString::number(position)));
    }
    f->Key(f->PicHex(), Qt::Key_End);
    QVERIFY(WhollyInView(f->PicHex(), highlight->geometry(), Content()));
}

void tst_WindowSizes::listDialogFitsItsScreen_data()
{
    editorFitsItsScreen_data();
}

// The list of backups with long file names: as wide as its columns where the
// screen has room, never wider than the screen.
void tst_WindowSizes::listDialogFitsItsScreen()
{
    QFETCH(QString, screen);
    QWidget owner;
    owner.setScreen(ScreenNamed(screen));
    owner.move(owner.screen()->geometry().topLeft() + QPoint(20, 20));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    Dialogs::ListRequest request;
    request.title = QStringLiteral("Restore backup");
    request.label = QStringLiteral("Backups of the TMS370C742A, newest first. The one you choose is programmed into the chip.");
    request.columns = QStringList{"Taken", "Content", "Taken before", "File"};
    for (int i = 0; i < 5; ++i)
        request.rows.append({"2026-12-15 08:00:00", "data, CRC-32 CBF43926", "BULK ERASE",
                             QStringLiteral("TMS370C742A-20261215-08000%1-before-restore.bin").arg(i)});
    QRect shown;
    QRect available;
    QTimer::singleShot(0, &owner, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        shown = dialog->frameGeometry();
        available = dialog->screen()->availableGeometry();
        dialog->close();
    });
    QtDialogs dialogs;
    dialogs.chooseFromList(&owner, request);
    QVERIFY(shown.isValid());
    QVERIFY2(available.contains(shown), qPrintable(QStringLiteral("%1 on %2").arg(QDebug::toString(shown), QDebug::toString(available))));
}

// Where the screen has the room, the inspector is as wide as its widest
// values: a 64-bit number in either byte order shows whole.
void tst_WindowSizes::inspectorValuesWholeWhereThereIsRoom()
{
    OpenOn(QStringLiteral("1920x1080"));
    // Bytes that give the longest 64-bit texts in both orders.
    f->Open(f->WriteImage(QStringLiteral("wide.bin"), QByteArray("\x98\x76\x54\x32\x10\xFE\xDC\xBA", 8).repeated(4)));
    auto *table = f->editor->findChild<QTableWidget *>(QStringLiteral("InspectorTable"));
    QVERIFY(table);
    QVERIFY(table->isVisible());
    QTRY_VERIFY(table->item(0, 1) && !table->item(0, 1)->text().isEmpty());
    int checked = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 1; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            if (!item || item->text().isEmpty())
                continue;
            const int needed = table->fontMetrics().horizontalAdvance(item->text());
            QVERIFY2(table->visualItemRect(item).width() > needed,
                     qPrintable(QStringLiteral("%1 in row %2 is cut").arg(item->text()).arg(row)));
            ++checked;
        }
    }
    QVERIFY(checked > 10);
}

EDITOR_TEST_MAIN(tst_WindowSizes)
#include "tst_windowsizes.moc"
