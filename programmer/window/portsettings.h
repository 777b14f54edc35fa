#pragma once

#include "window/portsettingsdialog.h"
#include "link/serialportlist.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QWidget;

// The door from the port menu to the port settings: its "Port settings..."
// entry, the dialog it opens, and the tool tips that tell which device
// stands behind each port entry.
class PortSettings : public QObject
{
    Q_OBJECT

public:
    // Adds a separator and "Port settings..." at the end of the menu; the
    // dialog opens over the window.
    PortSettings(QWidget &window, QMenu &portMenu, QList<QAction *> portEntries);

    // The machine's ports as the system reports them, unless a test gives others.
    void setPortList(std::shared_ptr<SerialPortList> portList);
    QAction *settingsEntry() const { return m_settingsEntry; }
    // The dialog while it is up.
    PortSettingsDialog *dialog() const { return m_dialog; }
    // Tells each port entry's device in its tool tip and status text.
    void describeEntries();

signals:
    // The settings now lead these port entries (from 1) to another device.
    void devicesChanged(const QList<int> &portNumbers);

private:
    void openDialog();
    void store(const PortAssignments &chosen);

    QWidget &m_window;
    QList<QAction *> m_portEntries;
    QAction *m_settingsEntry = nullptr;
    std::shared_ptr<SerialPortList> m_portList;
    QPointer<PortSettingsDialog> m_dialog;
};
