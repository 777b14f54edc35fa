#include "frame/windowfit.h"

#include "frame/global.h"

#include <algorithm>

namespace {

int Sum(const QList<WindowFit::Panel> &panels, int separator)
{
    int height = 0;
    for (const WindowFit::Panel &panel : panels)
        height += panel.minimumHeight;
    return height + separator * int(qMax<qsizetype>(0, panels.size() - 1));
}

int Tallest(const QList<WindowFit::Panel> &panels)
{
    int height = 0;
    for (const WindowFit::Panel &panel : panels)
        height = qMax(height, panel.minimumHeight);
    return height;
}

} // namespace

// The width the panels get beside the content: what they ask for, what is
// left down to their least width, or nothing. A panel the user has just asked
// for gets its least width all the same (up to half the room), and the
// content scrolls.
int WindowFit::columnWidth(const Request &request, int room)
{
    int wanted = 0;
    int least = 0;
    bool insisted = false;
    for (const Panel &panel : request.panels) {
        wanted = qMax(wanted, panel.width);
        least = qMax(least, panel.minimumWidth);
        insisted = insisted || panel.insisted;
    }
    const int beside = room - request.content.width() - request.separator;
    if (beside >= wanted)
        return wanted;
    if (beside >= least)
        return beside;
    return insisted ? qMin(least, room / 2) : 0;
}

WindowFit::Result WindowFit::fit(const Request &request)
{
    const QSize room = (request.available.size() - request.frame).expandedTo(QSize(0, 0));
    Result result;
    int panelsHeight = 0;
    if (!request.panels.isEmpty()) {
        result.panelWidth = columnWidth(request, room.width());
        if (result.panelWidth == 0) {
            result.arrangement = Arrangement::Hidden;
        } else {
            const int stacked = Sum(request.panels, request.separator);
            // The panels never make the window taller than the content or the screen.
            const bool fits = request.panels.size() == 1 || stacked <= qMin(room.height(), request.content.height());
            result.arrangement = fits ? Arrangement::Stacked : Arrangement::Tabbed;
            panelsHeight = fits ? stacked : Tallest(request.panels);
        }
    }
    const int besideWidth = result.panelWidth > 0 ? request.separator + result.panelWidth : 0;
    const QSize whole(request.content.width() + besideWidth, qMax(request.content.height(), panelsHeight));
    result.inner = whole.boundedTo(room);
    result.contentScrolls = result.inner.width() - besideWidth < request.content.width()
                            || result.inner.height() < request.content.height();
    const QSize outer = result.inner + request.frame;
    result.outer = Global::Placement(outer, outer, request.screen, request.available);
    return result;
}
