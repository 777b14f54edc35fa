#pragma once

#include <QObject>

// Holds off the user's keys, clicks and shortcuts for as long as it lives, so
// nothing can be typed, chosen or closed while a copy processes window events.
// The input is dropped, not kept for later. Paint and timer events go on.
class InputBlocker : public QObject
{
    Q_OBJECT

public:
    explicit InputBlocker(QObject *parent = nullptr);
    ~InputBlocker() override;

    static bool IsUserInput(int eventType);
    // Esc was pressed while the input was held off: the user wants the
    // running work stopped.
    bool CancelRequested() const { return m_cancelRequested; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_cancelRequested = false;
};
