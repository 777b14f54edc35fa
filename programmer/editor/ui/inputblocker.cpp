/*
 * For as long as an InputBlocker exists, it swallows the application's key, mouse, wheel, touch
 * and input-method events while others, such as painting and timers, pass, and it remembers
 * whether Escape was pressed.
 */
#include "editor/ui/inputblocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

InputBlocker::InputBlocker(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::IsUserInput(int eventType)
{
    switch (QEvent::Type(eventType)) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool InputBlocker::eventFilter(QObject *, QEvent *event)
{
    // Escape is swallowed like other keys, so the press has to be noted here; the flag is not
    // reset by later events.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        m_cancelRequested = true;
    return IsUserInput(event->type());
}
