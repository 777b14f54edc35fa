/*
 * Ties the port menu to the stored port assignments. Entry n of the menu stands for devices[n -
 * 1], and its tips are made from the settings and the ports found. An accepted dialog hands its
 * choice to store(), which saves it, renews the tips and then signals the entries whose device
 * changed.
 */
#include "window/portsettings.h"

#include "frame/global.h"
#include "link/portassignments.h"
#include "window/portsettingsdialog.h"
#include "link/qtserialportlist.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

PortSettings::PortSettings(QWidget &window, QMenu &portMenu, QList<QAction *> portEntries)
    : QObject(&window)
    , m_window(window)
    , m_portEntries(std::move(portEntries))
    , m_portList(std::make_shared<QtSerialPortList>())
{
    portMenu.addSeparator();
    m_settingsEntry = portMenu.addAction(tr("Port settings..."));
    m_settingsEntry->setObjectName(QStringLiteral("mnuPortSettings"));
    portMenu.setToolTipsVisible(true);
    connect(m_settingsEntry, &QAction::triggered, this, &PortSettings::openDialog);
    describeEntries();
}

void PortSettings::setPortList(std::shared_ptr<SerialPortList> portList)
{
    m_portList = std::move(portList);
    describeEntries();
}

void PortSettings::describeEntries()
{
    const PortAssignments assignments = PortAssignments::load(*Global::Settings());
    const QList<FoundPort> found = m_portList->ports();
    // The menu may give at most PortAssignments::Count entries, since each one reads a device at
    // its own index.
    for (int n = 1; n <= m_portEntries.size(); ++n) {
        const QString text = PortAssignments::describe(assignments.devices[n - 1], found);
        m_portEntries.at(n - 1)->setToolTip(text);
        m_portEntries.at(n - 1)->setStatusTip(text);
    }
}

// Window-modal and not waited for: the main window's events go on meanwhile.
void PortSettings::openDialog()
{
    // A dialog already closed may wait for its deletion.
    if (m_dialog && m_dialog->isVisible())
        return;
    m_dialog = new PortSettingsDialog(*m_portList, PortAssignments::load(*Global::Settings()), &m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The choice is read while the dialog is still emitting accepted, before its deletion on
    // close.
    connect(m_dialog, &QDialog::accepted, this, [this, dialog = m_dialog.data()] { store(dialog->assignments()); });
    m_dialog->open();
}

void PortSettings::store(const PortAssignments &chosen)
{
    const auto settings = Global::Settings();
    // This must be loaded before the save, or there would be nothing to compare with.
    const PortAssignments before = PortAssignments::load(*settings);
    chosen.save(*settings);
    // Loaded again instead of using chosen, so the comparison is between what the settings gave
    // before and what they give now. If only the third device differs, the signal carries the list
    // with 3.
    const PortAssignments after = PortAssignments::load(*settings);
    describeEntries();
    QList<int> changed;
    for (int n = 1; n <= PortAssignments::Count; ++n)
        if (before.devices[n - 1] != after.devices[n - 1])
            changed << n;
    if (!changed.isEmpty())
        emit devicesChanged(changed);
}
