#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class BookmarkPanel;
class ChecksumDialog;
class ValuesPanel;
class QAction;
class QDockWidget;
class Dialogs;
class EditorModel;
class EditorPlacement;
class QMainWindow;
class QMenu;

// The technician's tools beside the editor's panes: the data inspector and
// the bookmarks as panels that can be hidden (remembered in the settings),
// and the checksum dialog, with their menu and keys, in the editor's window.
// They follow the editor's model through its change signal and change the
// document only through its write(), so each change is one undo step like
// any other.
class EditorTools : public QObject
{
    Q_OBJECT

public:
    static constexpr char InspectorShownKey[] = "Editor/InspectorShown";
    static constexpr char BookmarksShownKey[] = "Editor/BookmarksShown";
    // The inspector follows the cursor at most once a frame of a 60 Hz
    // screen: a held key or a turning wheel moves the page as fast as it
    // can, and the inspector shows the last place at the next frame.
    static constexpr int InspectorFrameMs = 16;

    // The panels dock in the window, are placed by the placement and can be
    // shown again from the view menu as well as from the Tools menu.
    EditorTools(QMainWindow &window, EditorModel &model, Dialogs &dialogs, EditorPlacement &placement,
                QMenu *viewMenu);

    ValuesPanel *Inspector() const { return m_inspector; }
    BookmarkPanel *Bookmarks() const { return m_bookmarks; }
    QDockWidget *InspectorDock() const { return m_inspectorDock; }
    QDockWidget *BookmarksDock() const { return m_bookmarksDock; }
    ChecksumDialog *Checksum() const { return m_checksum; }
    void ShowChecksum();

private:
    QDockWidget *AddDock(QWidget *panel, const QString &title, const char *key);
    void BuildMenu();
    void FollowEditor();
    void RefreshInspector();

    QMainWindow &m_window;
    EditorModel &m_model;
    EditorPlacement &m_placement;
    QMenu *m_viewMenu;
    ValuesPanel *m_inspector = nullptr;
    BookmarkPanel *m_bookmarks = nullptr;
    QDockWidget *m_inspectorDock = nullptr;
    QDockWidget *m_bookmarksDock = nullptr;
    ChecksumDialog *m_checksum = nullptr;
    QElapsedTimer m_sinceInspector;
    QTimer m_inspectorLater;
};
