#pragma once

#include "cli/progressrenderer.h"

#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

// The progress of several ports at once on standard error. On a terminal
// each port keeps one line (port, operation, bar, bytes, time left) that is
// redrawn in place; elsewhere each port's lines (one per 10 %) carry its
// name in front. Each port's commands write through a renderer of their own
// from their own thread.
class MultiProgress
{
public:
    using Sink = ProgressRenderer::Sink;

    // columns: the terminal's width; a redrawn line is cut to fit it, since
    // one that wrapped would throw the redraw out of place.
    MultiProgress(ProgressRenderer::Style style, const QStringList &ports, Sink sink, int columns = 80);

    ProgressRenderer &rendererFor(qsizetype port) { return *m_renderers.at(size_t(port)); }
    // Starts a new block of lines (the next round).
    void restart();

private:
    void take(qsizetype port, const QString &text);
    void redrawLocked();

    ProgressRenderer::Style m_style;
    QStringList m_ports;
    Sink m_sink;
    int m_nameWidth = 0;
    int m_columns = 80;
    std::mutex m_mutex;
    QStringList m_lines;
    bool m_drawn = false;
    std::vector<std::unique_ptr<ProgressRenderer>> m_renderers;
};
