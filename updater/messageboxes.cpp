/*
 * Shows the message boxes with QMessageBox, mapping the interface's icons to Qt's and filling in
 * the application title when a caption is empty.
 */
#include "updater/messageboxes.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::None:
        return QMessageBox::NoIcon;
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtMessageBoxes::QtMessageBoxes(const QString &applicationTitle)
    : m_applicationTitle(applicationTitle)
{
}

void QtMessageBoxes::show(QWidget *parent, const QString &text, const QString &caption, Icon icon,
                         const QString &detail)
{
    const QString title = caption.isEmpty() ? m_applicationTitle : caption;
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    // Blocks the caller but runs an event loop of its own, so queued signals are still delivered
    // while the box is up.
    box.exec();
}
