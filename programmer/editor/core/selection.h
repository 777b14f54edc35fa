#pragma once

#include <QtGlobal>

// The bytes selected in a document, positions from 1: from the anchor (where
// a Shift movement started, or the end of a found match) to the cursor, or
// the cursor's byte alone while there is no anchor. The cursor is not kept
// here: it is wherever the grid has it, and is handed in.
class Selection
{
public:
    struct Range
    {
        qint64 first = 0;
        qint64 count = 0;
        bool Contains(qint64 position) const { return position >= first && position < first + count; }
        friend bool operator==(const Range &, const Range &) = default;
    };

    bool IsActive() const { return m_anchor > 0; }
    qint64 Anchor() const { return m_anchor; }
    // A Shift movement: the selection starts at the cursor unless it has
    // started already.
    void StretchFrom(qint64 cursor)
    {
        if (m_anchor == 0)
            m_anchor = cursor;
    }
    void SetAnchor(qint64 position) { m_anchor = position; }
    // A jump of the cursor (Go to offset, a bookmark, a difference): with
    // Shift it stretches the selection from where the cursor was, as a Shift
    // movement does; without, the selection ends, so that no later command
    // works on a range the user did not mean.
    void Jump(qint64 cursor, bool stretch)
    {
        if (stretch)
            StretchFrom(cursor);
        else
            Clear();
    }
    void Clear() { m_anchor = 0; }

    // The selected bytes with the cursor where it is; none without a cursor.
    Range RangeAt(qint64 cursor) const
    {
        if (m_anchor <= 0)
            return {cursor, cursor > 0 ? 1 : 0};
        return {qMin(m_anchor, cursor), qAbs(m_anchor - cursor) + 1};
    }

private:
    qint64 m_anchor = 0;
};
