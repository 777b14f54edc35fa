#pragma once

#include "link/portassignments.h"
#include "link/serialportlist.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QTreeWidget;

// Points each of the port entries "&Comm1" to "&Comm8" at a serial port found
// on the machine, at a typed path, or at the simulated programmer. The
// dialog only hands the choice back; the caller stores it.
class PortSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    PortSettingsDialog(const SerialPortList &portList, const PortAssignments &current, QWidget *parent = nullptr);

    PortAssignments assignments() const;

    QComboBox *entry(int portNumber) const { return m_entries.at(portNumber - 1); }
    QLabel *detail(int portNumber) const { return m_details.at(portNumber - 1); }
    QTreeWidget *foundList() const { return m_foundList; }

public slots:
    // Asks the system for its ports again (an adapter plugged in meanwhile).
    void searchAgain();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildFoundList();
    QWidget *buildEntries(const PortAssignments &current);
    void fillFoundList();
    void fillChoices(QComboBox *entry);
    void showDetail(int portNumber);

    const SerialPortList &m_portList;
    QList<FoundPort> m_found;
    QTreeWidget *m_foundList = nullptr;
    std::array<QComboBox *, PortAssignments::Count> m_entries{};
    std::array<QLabel *, PortAssignments::Count> m_details{};
    bool m_sized = false;
};
