#pragma once

#include "frame/windowfit.h"

#include <QList>
#include <QObject>

class QDockWidget;
class QMainWindow;
class QScrollArea;

// Puts the editor on its screen once it is built, and again whenever a panel
// is shown or hidden: the data panes first, the panels beside them narrower,
// as tabs or left out when the screen is too small (WindowFit decides). A
// panel left out is still wanted: the View menu shows it again, and it then
// gets its least width while the panes scroll.
class EditorPlacement : public QObject
{
    Q_OBJECT

public:
    EditorPlacement(QMainWindow &window, QScrollArea &content);

    // A panel in the right dock area; wanted: whether the user wants it shown.
    void addPanel(QDockWidget *dock, bool wanted);
    // Shows a panel as the user's own choice would (a comparison shows its differences).
    void showPanel(QDockWidget *dock);
    bool wanted(const QDockWidget *dock) const;
    // Places the window and arranges its panels; insisted is a panel the user
    // has just asked for.
    void fit(QDockWidget *insisted = nullptr);
    const WindowFit::Result &lastFit() const { return m_last; }
    // True while fit() shows and hides panels: that is not the user's choice.
    bool fitting() const { return m_fitting; }

signals:
    // The user showed or hid a panel (a menu, its close box).
    void panelChosen(QDockWidget *dock, bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel
    {
        QDockWidget *dock = nullptr;
        bool wanted = false;
    };

    void choose(QDockWidget *dock, bool shown);
    WindowFit::Request request(QDockWidget *insisted, QList<QDockWidget *> &shown) const;
    void arrange(const QList<QDockWidget *> &shown, const WindowFit::Result &fit);
    void placeWindow(const WindowFit::Result &fit);

    QMainWindow &m_window;
    QScrollArea &m_content;
    QList<Panel> m_panels;
    WindowFit::Result m_last;
    bool m_fitting = false;
};
