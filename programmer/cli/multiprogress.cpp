#include "cli/multiprogress.h"

#include <algorithm>

MultiProgress::MultiProgress(ProgressRenderer::Style style, const QStringList &ports, Sink sink, int columns)
    : m_style(style)
    , m_ports(ports)
    , m_sink(std::move(sink))
    , m_columns(std::max(columns, 20))
{
    for (const QString &port : ports)
        m_nameWidth = std::max(m_nameWidth, int(port.size()));
    m_lines.resize(ports.size());
    for (qsizetype i = 0; i < ports.size(); ++i)
        m_renderers.push_back(std::make_unique<ProgressRenderer>(style, [this, i](const QString &text) { take(i, text); }));
}

void MultiProgress::restart()
{
    const std::lock_guard lock(m_mutex);
    m_drawn = false;
    for (QString &line : m_lines)
        line.clear();
}

void MultiProgress::take(qsizetype port, const QString &text)
{
    const std::lock_guard lock(m_mutex);
    const QString name = m_ports.at(port).leftJustified(m_nameWidth);
    if (m_style != ProgressRenderer::Style::Bar) {
        m_sink(name + QStringLiteral("  ") + text);
        return;
    }
    // The single renderer's bar comes as "\r" and the line, its end as "\n",
    // a note as a line of its own: each becomes the port's one line.
    QString line = text;
    line.remove(QLatin1Char('\r'));
    if (line.trimmed().isEmpty())
        return;
    m_lines[port] = line.trimmed();
    redrawLocked();
}

void MultiProgress::redrawLocked()
{
    QString block;
    if (m_drawn)
        block += QStringLiteral("\x1b[%1A").arg(m_lines.size());
    // Short of the last column: a terminal moves on to the next line once
    // that is written.
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        block += QStringLiteral("\r\x1b[K") + (m_ports.at(i).leftJustified(m_nameWidth) + QStringLiteral("  ") + m_lines.at(i)).left(m_columns - 1)
                 + QLatin1Char('\n');
    m_drawn = true;
    m_sink(block);
}
