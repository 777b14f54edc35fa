#include "editor/ui/editorplacement.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

EditorPlacement::EditorPlacement(QMainWindow &window, QScrollArea &content)
    : QObject(&window)
    , m_window(window)
    , m_content(content)
{
}

void EditorPlacement::addPanel(QDockWidget *dock, bool wanted)
{
    m_panels.append({dock, wanted});
    dock->setVisible(wanted);
    // Shown or hidden from a menu, or closed by its close box: the user's
    // choice. What fit() shows and hides, or the window system when the
    // window moves, is not.
    connect(dock->toggleViewAction(), &QAction::triggered, this, [this, dock](bool shown) { choose(dock, shown); });
    dock->installEventFilter(this);
}

bool EditorPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && !m_fitting) {
        if (auto *dock = qobject_cast<QDockWidget *>(watched))
            choose(dock, false);
    }
    return QObject::eventFilter(watched, event);
}

void EditorPlacement::choose(QDockWidget *dock, bool shown)
{
    for (Panel &panel : m_panels) {
        if (panel.dock == dock)
            panel.wanted = shown;
    }
    emit panelChosen(dock, shown);
    fit(shown ? dock : nullptr);
}

void EditorPlacement::showPanel(QDockWidget *dock)
{
    for (Panel &panel : m_panels) {
        if (panel.dock == dock)
            panel.wanted = true;
    }
    fit(dock);
}

bool EditorPlacement::wanted(const QDockWidget *dock) const
{
    for (const Panel &panel : m_panels) {
        if (panel.dock == dock)
            return panel.wanted;
    }
    return false;
}

void EditorPlacement::fit(QDockWidget *insisted)
{
    if (m_fitting)
        return;
    m_fitting = true;
    QList<QDockWidget *> shown;
    const WindowFit::Request wish = request(insisted, shown);
    m_last = WindowFit::fit(wish);
    arrange(shown, m_last);
    placeWindow(m_last);
    m_fitting = false;
}

WindowFit::Request EditorPlacement::request(QDockWidget *insisted, QList<QDockWidget *> &shown) const
{
    WindowFit::Request wish;
    // Made now, the native window tells where the system knows its frame in
    // advance; elsewhere the frame is known once the window is shown.
    m_window.winId();
    const QScreen *screen = m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        wish.screen = screen->geometry();
        wish.available = screen->availableGeometry();
    }
    // The frame is the window system's; a window not shown yet has none we can know.
    wish.frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const int menus = m_window.menuBar()->sizeHint().height() + m_window.statusBar()->sizeHint().height();
    const QSize data = m_content.widget() ? m_content.widget()->size() : m_content.sizeHint();
    wish.content = QSize(data.width(), data.height() + menus);
    wish.separator = m_window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_window);
    for (const Panel &panel : m_panels) {
        if (!panel.wanted)
            continue;
        shown.append(panel.dock);
        const QSize hint = panel.dock->sizeHint();
        const QSize least = panel.dock->minimumSizeHint();
        // Narrower than two thirds of its wish a panel cuts its values; its tables would only scroll.
        const int leastWidth = qMin(hint.width(), qMax(least.width(), hint.width() * 2 / 3));
        wish.panels.append({hint.width(), leastWidth, least.height(), panel.dock == insisted});
    }
    return wish;
}

// The wanted panels one above the other or as tabs, in the column's width;
// all of them hidden when they are left out.
void EditorPlacement::arrange(const QList<QDockWidget *> &shown, const WindowFit::Result &fit)
{
    for (const Panel &panel : m_panels) {
        if (!shown.contains(panel.dock))
            panel.dock->hide();
    }
    if (fit.arrangement == WindowFit::Arrangement::Hidden) {
        for (QDockWidget *dock : shown)
            dock->hide();
        return;
    }
    const bool tabbed = fit.arrangement == WindowFit::Arrangement::Tabbed;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QDockWidget *dock = shown.at(i);
        if (i == 0) {
            m_window.addDockWidget(Qt::RightDockWidgetArea, dock);
        } else if (tabbed) {
            m_window.tabifyDockWidget(shown.first(), dock);
        } else {
            m_window.addDockWidget(Qt::RightDockWidgetArea, dock);
            m_window.splitDockWidget(shown.at(i - 1), dock, Qt::Vertical);
        }
        dock->show();
    }
    if (!shown.isEmpty()) {
        shown.first()->raise();
        m_window.resizeDocks(shown, QList<int>(shown.size(), fit.panelWidth), Qt::Horizontal);
    }
}

// A fixed size: the panes keep theirs, and nothing the user drags makes the
// window larger than its screen.
void EditorPlacement::placeWindow(const WindowFit::Result &fit)
{
    if (!fit.inner.isValid() || fit.inner.isEmpty())
        return;
    m_window.setMinimumSize(0, 0);
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window.setFixedSize(fit.inner);
    // A window's position is that of its frame.
    m_window.move(fit.outer.topLeft());
}
