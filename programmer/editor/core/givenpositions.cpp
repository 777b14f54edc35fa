/*
 * Keeps a set of half-open ranges in a map ordered by start, merging at each add, so that spans
 * returns them ascending and with a gap between neighbours.
 */
#include "editor/core/givenpositions.h"

#include <algorithm>
#include <iterator>

GivenPositions::GivenPositions(const QList<ImageSpan> &spans)
{
    for (const ImageSpan &span : spans)
        add(span.start, span.end);
}

void GivenPositions::add(qint64 start, qint64 end)
{
    if (start >= end)
        return;
    // The ranges lie apart, so only one earlier range can reach start. Adding [10, 20) to [0, 10)
    // and [20, 30) steps back to the first, absorbs both and stores [0, 30).
    auto it = m_ranges.upper_bound(start);
    if (it != m_ranges.begin() && std::prev(it)->second >= start)
        --it;
    while (it != m_ranges.end() && it->first <= end) {
        start = std::min(start, it->first);
        end = std::max(end, it->second);
        it = m_ranges.erase(it);
    }
    m_ranges.emplace(start, end);
}

QList<ImageSpan> GivenPositions::spans() const
{
    QList<ImageSpan> spans;
    spans.reserve(qsizetype(m_ranges.size()));
    for (const auto &[start, end] : m_ranges)
        spans.append({start, end});
    return spans;
}
