#pragma once

#include "editor/ui/inputblocker.h"

#include <QApplication>

// While a long piece of work runs (a copy, a save, a find, a compare): the
// busy flag set, the user's input held off and the hourglass shown.
class BusyScope
{
public:
    explicit BusyScope(bool &busy)
        : m_busy(busy)
    {
        m_busy = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyScope()
    {
        QApplication::restoreOverrideCursor();
        m_busy = false;
    }
    bool CancelRequested() const { return m_blocker.CancelRequested(); }

    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &m_busy;
    InputBlocker m_blocker;
};
