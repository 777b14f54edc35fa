/*
 * Lists the serial ports found and offers them as choices for the port entries. m_found is the one
 * snapshot behind the list, the choices and the notes, so it has to be renewed before any of them
 * is refilled, as searchAgain() does. What counts is the edit text of the combo boxes:
 * showDetail() describes it while it changes and assignments() returns it trimmed.
 */
#include "window/portsettingsdialog.h"

#include "link/portnames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The macro only marks the texts for translation; buildFoundList() translates them with tr(),
// which finds them because the context is this class's name. Their order must match the cells in
// fillFoundList().
const char *const FoundColumns[] = {QT_TRANSLATE_NOOP("PortSettingsDialog", "Device"),
                                    QT_TRANSLATE_NOOP("PortSettingsDialog", "Description"),
                                    QT_TRANSLATE_NOOP("PortSettingsDialog", "Maker"),
                                    QT_TRANSLATE_NOOP("PortSettingsDialog", "Serial number"),
                                    QT_TRANSLATE_NOOP("PortSettingsDialog", "Stable name")};

} // namespace

// The port list is kept by reference for later searches, so it must outlive the dialog. The ports
// are read in the initializer because buildEntries() already needs them for its choices and notes.
PortSettingsDialog::PortSettingsDialog(const SerialPortList &portList, const PortAssignments &current,
                                       QWidget *parent)
    : QDialog(parent)
    , m_portList(portList)
    , m_found(portList.ports())
{
    setObjectName(QStringLiteral("PortSettingsDialog"));
    setWindowTitle(tr("Port settings"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The action role makes the button neither accept nor reject, so a search leaves the dialog
    // open.
    QPushButton *search = buttons->addButton(tr("&Search again"), QDialogButtonBox::ActionRole);
    search->setObjectName(QStringLiteral("searchAgain"));
    connect(search, &QPushButton::clicked, this, &PortSettingsDialog::searchAgain);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildFoundList());
    layout->addWidget(buildEntries(current));
    layout->addWidget(buttons);
    fillFoundList();
    resize(720, 520);
}

// Wider where large fonts or long words need it, so that the notes beside
// the entries keep to their lines; measured once the entries know their
// widths, before the dialog is placed over its parent.
void PortSettingsDialog::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, such as a return from the minimized
    // state. Together with m_sized this grows the dialog only once and leaves a size the user
    // chose later alone. Each direction takes the larger value: 720 by 520 with a hint of 800 by
    // 400 becomes 800 by 520.
    if (!event->spontaneous() && !m_sized) {
        m_sized = true;
        resize(size().expandedTo(sizeHint()));
    }
    QDialog::showEvent(event);
}

QWidget *PortSettingsDialog::buildFoundList()
{
    auto *group = new QGroupBox(tr("Serial ports on this machine"));
    m_foundList = new QTreeWidget;
    m_foundList->setObjectName(QStringLiteral("foundPorts"));
    m_foundList->setRootIsDecorated(false);
    QStringList columns;
    for (const char *column : FoundColumns)
        columns << tr(column);
    m_foundList->setHeaderLabels(columns);
    m_foundList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(m_foundList);
    return group;
}

QWidget *PortSettingsDialog::buildEntries(const PortAssignments &current)
{
    auto *group = new QGroupBox(tr("Port entries: a port above, a path, or \"simulator\""));
    auto *grid = new QGridLayout(group);
    for (int n = 1; n <= PortAssignments::Count; ++n) {
        auto *entry = new QComboBox;
        entry->setObjectName(QStringLiteral("Comm%1").arg(n));
        entry->setEditable(true);
        // A typed path stays in the edit field and does not join the choices when Enter is
        // pressed.
        entry->setInsertPolicy(QComboBox::NoInsert);
        entry->setMinimumContentsLength(32);
        fillChoices(entry);
        entry->setEditText(current.devices[n - 1]);
        auto *label = new QLabel(tr("Comm&%1").arg(n));
        label->setBuddy(entry);
        m_entries[n - 1] = entry;
        m_details[n - 1] = new QLabel;
        m_details[n - 1]->setWordWrap(true);
        // Picking a choice changes the edit text too, so this one signal covers picking and
        // typing. It is connected after the current device was filled in, which is why
        // showDetail() is called by hand below; that call needs both array slots set.
        connect(entry, &QComboBox::editTextChanged, this, [this, n] { showDetail(n); });
        grid->addWidget(label, n - 1, 0);
        grid->addWidget(entry, n - 1, 1);
        grid->addWidget(m_details[n - 1], n - 1, 2);
        showDetail(n);
    }
    grid->setColumnStretch(2, 1);
    return group;
}

void PortSettingsDialog::fillFoundList()
{
    m_foundList->clear();
    for (const FoundPort &port : m_found) {
        const QStringList cells{port.device, port.description, port.manufacturer, port.serialNumber, port.stableName};
        m_foundList->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    // An empty result gets a row of its own, so it cannot be taken for a list not yet filled.
    if (m_found.isEmpty())
        m_foundList->addTopLevelItem(new QTreeWidgetItem(QStringList{tr("No serial port found")}));
}

// The stable name of a port comes first: it still names the same adapter
// after the system numbers its ports anew.
void PortSettingsDialog::fillChoices(QComboBox *entry)
{
    // Clearing an editable combo box empties its text, and the first item added to it becomes
    // current. The text is therefore saved here and put back at the end.
    const QString typed = entry->currentText();
    entry->clear();
    for (const FoundPort &port : m_found) {
        // A port with a stable name gives two choices, one without it gives only its device.
        for (const QString &path : {port.stableName, port.device}) {
            if (path.isEmpty())
                continue;
            entry->addItem(path);
            entry->setItemData(entry->count() - 1, PortAssignments::describe(path, m_found), Qt::ToolTipRole);
        }
    }
    // Offered even when no port was found.
    entry->addItem(QString::fromLatin1(PortNames::Simulator));
    entry->setEditText(typed);
}

void PortSettingsDialog::showDetail(int portNumber)
{
    // Trimmed just as in assignments(), so the note describes the device that would be handed
    // back; blanks alone count as empty.
    const QString device = entry(portNumber)->currentText().trimmed();
    const QString text = device.isEmpty() ? tr("the default device") : PortAssignments::describe(device, m_found);
    detail(portNumber)->setText(text);
    entry(portNumber)->setToolTip(text);
}

void PortSettingsDialog::searchAgain()
{
    m_found = m_portList.ports();
    fillFoundList();
    for (int n = 1; n <= PortAssignments::Count; ++n) {
        fillChoices(entry(n));
        // The text is the same as before the search, but its description may differ now that
        // m_found has changed.
        showDetail(n);
    }
}

PortAssignments PortSettingsDialog::assignments() const
{
    PortAssignments chosen;
    for (int n = 1; n <= PortAssignments::Count; ++n)
        chosen.devices[n - 1] = entry(n)->currentText().trimmed();
    return chosen;
}
