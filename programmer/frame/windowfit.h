#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a window with panels beside its content goes on a screen, and how the
// panels fit: the content (the data) comes first; the panels beside it get
// narrower, share one column as tabs, or are left out when the free part of
// the screen is too small. No widgets: sizes in, a placement out.
class WindowFit
{
public:
    struct Panel
    {
        // The width it asks for and the least it can live with.
        int width = 0;
        int minimumWidth = 0;
        // The height it needs, its title included.
        int minimumHeight = 0;
        // The user has just asked for it: it is shown whatever the room.
        bool insisted = false;
    };

    enum class Arrangement {
        // No panel is wanted.
        None,
        // One above the other in one column.
        Stacked,
        // Tabs in one column: one above the other would not fit the height.
        Tabbed,
        // Left out: not even their least width fits beside the content.
        Hidden,
    };

    struct Request
    {
        QRect screen;
        // The screen less task bars and panels.
        QRect available;
        // What the window system adds around the window (title bar, borders).
        QSize frame;
        // The content's whole size, menus and status line included.
        QSize content;
        // Between the content and the panels, and between stacked panels.
        int separator = 0;
        // The panels the user wants shown.
        QList<Panel> panels;
    };

    struct Result
    {
        // The window with its frame, inside the available part of the screen.
        QRect outer;
        // The window without its frame.
        QSize inner;
        Arrangement arrangement = Arrangement::None;
        // The width of the panels' column; 0 when none is shown.
        int panelWidth = 0;
        // The content gets less than its whole size and scrolls.
        bool contentScrolls = false;
    };

    static Result fit(const Request &request);

private:
    static int columnWidth(const Request &request, int room);
};
