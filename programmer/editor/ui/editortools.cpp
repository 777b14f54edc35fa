/*
 * Puts two panels and a checksum dialog beside the editor and keeps them in step with the model.
 * Each change signal refreshes the bookmarks and the dialog at once, while the inspector is held
 * to one refresh per frame through an elapsed timer and a one-shot timer. Whether a panel is shown
 * goes through the placement, which reports the user's choice back to be stored in the settings.
 */
#include "editor/ui/editortools.h"

#include "editor/ui/bookmarkpanel.h"
#include "editor/ui/checksumdialog.h"
#include "editor/ui/editorplacement.h"
#include "editor/core/editormodel.h"
#include "editor/ui/valuespanel.h"
#include "frame/global.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

EditorTools::EditorTools(QMainWindow &window, EditorModel &model, Dialogs &dialogs, EditorPlacement &placement,
                         QMenu *viewMenu)
    : QObject(&window)
    , m_window(window)
    , m_model(model)
    , m_placement(placement)
    , m_viewMenu(viewMenu)
    , m_inspector(new ValuesPanel(model, dialogs))
    , m_bookmarks(new BookmarkPanel(model, dialogs))
{
    m_inspectorDock = AddDock(m_inspector, tr("Data inspector"), InspectorShownKey);
    m_bookmarksDock = AddDock(m_bookmarks, tr("Bookmarks"), BookmarksShownKey);
    m_checksum = new ChecksumDialog(model, dialogs, *m_bookmarks, &window);
    // The menu takes its toggle actions from the docks, so both must exist by now.
    BuildMenu();
    // FollowEditor takes an active timer to mean a refresh is pending; a repeating timer would
    // stay active and make it return early from then on.
    m_inspectorLater.setSingleShot(true);
    connect(&m_inspectorLater, &QTimer::timeout, this, &EditorTools::RefreshInspector);
    connect(&model, &EditorModel::changed, this, &EditorTools::FollowEditor);
    connect(&model, &EditorModel::renamed, m_bookmarks, &BookmarkPanel::CarryTo);
}

void EditorTools::FollowEditor()
{
    // The bookmarks change only with the document, which they check first.
    m_bookmarks->Refresh();
    m_checksum->FollowEditor();
    // The pending refresh reads the model when it fires, so it covers this change too.
    if (m_inspectorLater.isActive())
        return;
    // Before the first refresh the clock is invalid and counts as a full frame, so the inspector
    // is filled at once. Later, a change 5 ms after a refresh waits the remaining 11 ms.
    const qint64 since = m_sinceInspector.isValid() ? m_sinceInspector.elapsed() : InspectorFrameMs;
    if (since >= InspectorFrameMs)
        RefreshInspector();
    else
        m_inspectorLater.start(int(InspectorFrameMs - since));
}

void EditorTools::RefreshInspector()
{
    // Started before the refresh, so the time the refresh takes counts towards the frame.
    m_sinceInspector.start();
    m_inspector->Refresh();
}

QDockWidget *EditorTools::AddDock(QWidget *panel, const QString &title, const char *key)
{
    auto *dock = new QDockWidget(title, &m_window);
    dock->setObjectName(panel->objectName() + QStringLiteral("Dock"));
    // The panel was made without a parent; the dock, itself a child of the window, now owns it.
    dock->setWidget(panel);
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    m_window.addDockWidget(Qt::RightDockWidgetArea, dock);
    // What the user chose is remembered; a panel left out for want of room stays wanted.
    EditorPlacement *placement = &m_placement;
    // With nothing stored yet, the panel counts as wanted.
    placement->addPanel(dock, Global::Settings()->value(QLatin1String(key), true).toBool());
    // The signal reports whichever panel was chosen, so each dock picks out its own. The key is
    // kept as a bare pointer and must outlive the connection, as the static key arrays do.
    connect(placement, &EditorPlacement::panelChosen, this, [dock, key](QDockWidget *chosen, bool shown) {
        if (chosen == dock)
            Global::Settings()->setValue(QLatin1String(key), shown);
    });
    return dock;
}

void EditorTools::BuildMenu()
{
    QMenu *menu = m_window.menuBar()->addMenu(tr("&Tools"));
    menu->setObjectName(QStringLiteral("mnuTools"));
    menu->addAction(m_inspectorDock->toggleViewAction());
    menu->addAction(m_bookmarksDock->toggleViewAction());
    menu->addSeparator();
    // Beside the differences panel too: a panel left out for want of room comes back from there.
    m_viewMenu->addAction(m_inspectorDock->toggleViewAction());
    m_viewMenu->addAction(m_bookmarksDock->toggleViewAction());
    QAction *add = menu->addAction(tr("&Bookmark selection..."), m_bookmarks, &BookmarkPanel::AddSelection);
    add->setObjectName(QStringLiteral("BookmarkSelection"));
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    QAction *apply = menu->addAction(tr("&Apply bookmarks from..."), m_bookmarks, &BookmarkPanel::ApplyFrom);
    apply->setObjectName(QStringLiteral("ApplyBookmarks"));
    QAction *checksum = menu->addAction(tr("&Checksum..."), this, &EditorTools::ShowChecksum);
    checksum->setObjectName(QStringLiteral("ChecksumDialog"));
    // These actions are in no menu; adding them to the window makes their keys work. For i = 0
    // that is Ctrl+1, "Go to bookmark 1" and JumpTo(0).
    for (int i = 0; i < 9; ++i) {
        auto *jump = new QAction(tr("Go to bookmark %1").arg(i + 1), &m_window);
        jump->setObjectName(QStringLiteral("GoToBookmark%1").arg(i + 1));
        jump->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        connect(jump, &QAction::triggered, m_bookmarks, [this, i] { m_bookmarks->JumpTo(i); });
        m_window.addAction(jump);
    }
    for (QAction *action : {add, apply})
        m_window.addAction(action);
}

void EditorTools::ShowChecksum()
{
    if (!m_model.isLoaded())
        return;
    m_checksum->TakeRange();
    // Only a hidden dialog is centred; an open one stays where the user put it.
    if (!m_checksum->isVisible())
        Global::CenterForm(m_checksum);
    m_checksum->show();
    m_checksum->raise();
}
