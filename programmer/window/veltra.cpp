/*
 * Builds the main window, keeps the port and device choices and passes the buttons and chip menu
 * entries on to ChipOperations, which reports back to this window as its host. A port is chosen
 * and tested first, which opens the Device menu, and a device must be checked before a chip
 * operation starts. The check marks on the menu entries are the state the guards read. The editor
 * and the about box take this window's place while they show, and closing waits for a running
 * station round or chip operation before the port, windows and work file are dropped.
 */
#include "window/veltra.h"

#include "window/chipoperations.h"
#include "link/clock.h"
#include "safety/datafolders.h"
#include "link/devicecatalogue.h"
#include "frame/frmabout.h"
#include "frame/global.h"
#include "window/optionsmenu.h"
#include "window/portsettings.h"
#include "station/stationwindow.h"
#include "window/serialerrors.h"
#include "link/serialfailure.h"
#include "frame/workfile.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char DsrLowMessage[] = QT_TRANSLATE_NOOP("Veltra", "Error Comm: Check Port Number/Cable/Turn ON Power Supply");

// Where the named family is not installed, the style hint has Qt look for another sans serif font.
QFont CaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    return font;
}

QFont LabelFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

Veltra::Veltra(Dialogs &dialogs, Clock &clock, CommPort::DeviceFactory devices, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_clock(clock)
    , m_port(std::move(devices))
{
    setObjectName(QStringLiteral("Veltra"));
    setWindowTitle(QStringLiteral("VELTRA"));
    m_port.setObjectName(QStringLiteral("MSComm1"));
    // Has to exist before BuildAdditions, which ends by handing the safety net to it.
    // BuildAdditions in turn needs the port menu and entries from BuildMenus.
    m_operations = std::make_unique<ChipOperations>(*this);
    BuildControls();
    BuildMenus();
    BuildAdditions();
    // Form_Load: no port and no device are chosen yet.
    m_mnuDevice->setEnabled(false);
}

Veltra::~Veltra()
{
    DropWindows();
}

void Veltra::DropWindows()
{
    // The about box shows this window again when it is destroyed. Disconnecting first keeps the
    // delete from bringing back a window that is going away.
    if (m_about) {
        m_about->disconnect(this);
        delete m_about;
    }
    delete m_editor;
}

void Veltra::BuildControls()
{
    //: The command buttons: the trade usually keeps these words in English.
    static constexpr std::array<const char *, 5> Captions{
        QT_TR_NOOP(" READ    <-------"), QT_TR_NOOP("PROGRAM ------->"), QT_TR_NOOP("VERIFY <----->"),
        QT_TR_NOOP("CLEAR WPO REGISTER #00h"), QT_TR_NOOP("EEPROM BULK ERASE #FFh")};
    // The index ties caption, name, slot and place together: index 3 is CLEAR WPO, named Command4,
    // wired to Command4_Click and put in the second frame. Reordering the captions alone would put
    // a label on another operation.
    for (int i = 0; i < 5; ++i) {
        m_commands[i] = new QPushButton(tr(Captions[i]));
        m_commands[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        m_commands[i]->setFont(CaptionFont());
        m_commands[i]->setMinimumHeight(40);
    }
    connect(m_commands[0], &QPushButton::clicked, this, &Veltra::Command1_Click);
    connect(m_commands[1], &QPushButton::clicked, this, &Veltra::Command2_Click);
    connect(m_commands[2], &QPushButton::clicked, this, &Veltra::Command3_Click);
    connect(m_commands[3], &QPushButton::clicked, this, &Veltra::Command4_Click);
    connect(m_commands[4], &QPushButton::clicked, this, &Veltra::Command5_Click);

    auto *frame1 = new QGroupBox(tr("Main Control"));
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFont(CaptionFont());
    auto *mainRow = new QHBoxLayout(frame1);
    for (int i = 0; i < 3; ++i)
        mainRow->addWidget(m_commands[i]);

    auto *frame2 = new QGroupBox(tr("Auxilary Control"));
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFont(CaptionFont());
    auto *auxColumn = new QVBoxLayout(frame2);
    auxColumn->addWidget(m_commands[3]);
    auxColumn->addWidget(m_commands[4]);

    m_label1 = new QLabel(QStringLiteral("-VELTRA-"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(LabelFont());
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setFrameShape(QFrame::Panel);
    m_label1->setFrameShadow(QFrame::Sunken);
    m_label1->setMinimumHeight(28);

    // The frames, buttons and label were made without a parent; the layouts and setCentralWidget
    // give them their owners, so none is deleted by hand.
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    column->addWidget(frame1);
    column->addWidget(frame2);
    column->addWidget(m_label1);
    setCentralWidget(central);
    resize(560, 300);
}

void Veltra::BuildMenus()
{
    m_mnuPortNumber = menuBar()->addMenu(tr("&Port Number"));
    m_mnuPortNumber->setObjectName(QStringLiteral("mnuPort_Number"));
    // Port numbers start at 1 and the array at 0, so Comm3 sits in m_portEntries[2]. The lambda
    // copies n, which gives each entry its own number.
    for (int n = 1; n <= PortCount; ++n) {
        QAction *entry = m_mnuPortNumber->addAction(QStringLiteral("&Comm%1").arg(n));
        entry->setObjectName(QStringLiteral("mnuComm%1").arg(n));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, n] { mnuComm_Click(n); });
        m_portEntries[n - 1] = entry;
    }

    m_mnuDevice = menuBar()->addMenu(tr("&Device"));
    m_mnuDevice->setObjectName(QStringLiteral("mnuDevice"));
    // The entry's index is also its index in the catalogue; ChipName and mnuDevice_Click rely on
    // the two staying in step.
    for (int i = 0; i < int(DeviceCatalogue::Devices.size()); ++i) {
        const ::DeviceEntry &device = DeviceCatalogue::Devices[i];
        QAction *entry = m_mnuDevice->addAction(QString::fromLatin1(device.caption));
        entry->setObjectName(QString::fromLatin1(device.menuName));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, i] { mnuDevice_Click(i); });
        m_deviceEntries[i] = entry;
    }

    QAction *memory = menuBar()->addAction(tr("&Memory"));
    memory->setObjectName(QStringLiteral("mnuMemory"));
    connect(memory, &QAction::triggered, this, &Veltra::mnuMemory_Click);
    QAction *about = menuBar()->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &Veltra::mnuAbout_Click);
}

// What comes after the original menus: the port settings at the end of the
// port menu, the Options menu after About, and the Production menu last.
void Veltra::BuildAdditions()
{
    m_portSettings = new PortSettings(*this, *m_mnuPortNumber, {m_portEntries.begin(), m_portEntries.end()});
    connect(m_portSettings, &PortSettings::devicesChanged, this, &Veltra::PortDevicesChanged);
    m_mnuOptions = new OptionsMenu(m_dialogs, this);
    menuBar()->addMenu(m_mnuOptions);
    connect(m_mnuOptions, &OptionsMenu::verifyAgainstFileRequested, this, &Veltra::mnuVerifyAgainstFile_Click);
    connect(m_mnuOptions, &OptionsMenu::restoreBackupRequested, this, &Veltra::mnuRestoreBackup_Click);
    m_mnuProduction = menuBar()->addMenu(tr("&Production"));
    m_mnuProduction->setObjectName(QStringLiteral("mnuProduction"));
    QAction *station = m_mnuProduction->addAction(tr("Production station..."));
    station->setObjectName(QStringLiteral("mnuStation"));
    station->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(station, &QAction::triggered, this, [this] { ShowStation(); });
    // Comes last because it uses the Options menu made above. The operations thus have a safety
    // net from the start, with default folders.
    SetDataFolders(DataFolders());
}

// The options and the chip name are passed as functions and read at each call, so a change in the
// menus counts from the next time they are asked for. The folders hold until this is called again.
void Veltra::SetDataFolders(const DataFolders &folders)
{
    m_mnuOptions->setFolders(folders);
    ChipOperations::SafetyNet net;
    net.options = [this] { return m_mnuOptions->options(); };
    net.folders = folders;
    net.chipName = [this] { return ChipName(); };
    net.openInEditor = [this](const QString &path) { OpenInEditor(path); };
    // Without an opener for two files the chip's image is opened alone; without an editor nothing
    // is opened.
    net.openComparedInEditor = [this](const QString &path, const QString &other) {
        mnuMemory_Click();
        if (m_editor && m_editorComparedOpener)
            m_editorComparedOpener(m_editor, path, other);
        else if (m_editor && m_editorFileOpener)
            m_editorFileOpener(m_editor, path);
    };
    m_operations->SetSafetyNet(std::move(net));
}

// The port test was made on the device the entry led to before: the user
// chooses the port again to test the new one.
void Veltra::PortDevicesChanged(const QList<int> &portNumbers)
{
    // ClearPortChecks leaves m_portNumber as it was, so the number alone does not tell that a port
    // is chosen; the entry must be checked too.
    if (m_portNumber == 0 || !portNumbers.contains(m_portNumber) || !PortEntry(m_portNumber)->isChecked())
        return;
    ClearPortChecks();
    UnlockPortMenu();
}

QString Veltra::ChipName() const
{
    for (int i = 0; i < int(m_deviceEntries.size()); ++i) {
        if (m_deviceEntries[i]->isChecked()) {
            // "Device : TMS370C756A / Adapter : Kovar AD-1"
            const QString label = QString::fromLatin1(DeviceCatalogue::Devices.at(i).label);
            // The part before " / " is "Device : TMS370C756A", and what follows its first ": " is
            // "TMS370C756A". Backups are looked up by this name, so a changed label format in the
            // catalogue would change which ones are found.
            return label.section(QStringLiteral(" / "), 0, 0).section(QStringLiteral(": "), 1).trimmed();
        }
    }
    // No device is checked: the name is empty.
    return QString();
}

void Veltra::mnuVerifyAgainstFile_Click()
{
    if (DeviceGuard())
        m_operations->VerifyAgainstFile();
}

void Veltra::mnuRestoreBackup_Click()
{
    if (DeviceGuard())
        m_operations->RestoreBackup();
}

void Veltra::OpenInEditor(const QString &path)
{
    // Makes the editor if need be and shows it, so this has to come before the opener is given the
    // path.
    mnuMemory_Click();
    if (m_editor && m_editorFileOpener)
        m_editorFileOpener(m_editor, path);
}

void Veltra::ShowMessage(const QString &text, Dialogs::Icon icon)
{
    m_dialogs.message(this, {QString::fromLatin1(Global::ProgramTitle), text, icon, Dialogs::Buttons::Ok});
}

void Veltra::mnuComm_Click(int portNumber)
{
    // Keeps one entry checked, also when the checked one is clicked again and has just toggled
    // itself off. setChecked does not emit triggered, so the loop does not start this slot again.
    for (int n = 1; n <= PortCount; ++n)
        PortEntry(n)->setChecked(n == portNumber);
    if (PortEntry(portNumber)->isChecked())
        m_portNumber = portNumber;
    LockPortMenu();
    InitSerialPorts();
}

// Tries the chosen port by opening it and reading DSR. A port that passes is closed again and
// stays checked with the port entries locked; one that fails loses its check mark and the entries
// are unlocked for a new choice.
void Veltra::InitSerialPorts()
{
    try {
        if (m_port.IsOpen())
            m_port.Close();
        OperationEngine::preparePort(m_port, m_portNumber);
        m_port.Open();
        if (m_port.Dsr()) {
            LockPortMenu();
            m_port.SetReceiveThreshold(1);
            m_port.Close();
            return;
        }
        ShowMessage(tr(DsrLowMessage), Dialogs::Icon::Critical);
        ClearPortChecks();
        UnlockPortMenu();
        m_port.Close();
    } catch (const SerialFailure &failure) {
        // A failure can come from more than one of the calls above, with the port open or not, so
        // the port is dropped before the user is told.
        m_port.Discard();
        SerialErrors(failure.code());
    }
}

// Chip operations report their serial failures here too. The port has to be chosen again
// afterwards, even when the code has no message to show.
void Veltra::SerialErrors(int code)
{
    if (const auto message = MessageForSerialError(code))
        ShowMessage(QCoreApplication::translate("SerialErrors", message->text), message->icon);
    UnlockPortMenu();
    ClearPortChecks();
}

void Veltra::LockPortMenu()
{
    // The entries are disabled one by one, not the whole menu, so the port settings at its end are
    // not locked with them.
    for (QAction *entry : m_portEntries)
        entry->setEnabled(false);
    m_mnuDevice->setEnabled(true);
}

void Veltra::UnlockPortMenu()
{
    for (QAction *entry : m_portEntries)
        entry->setEnabled(true);
}

void Veltra::ClearPortChecks()
{
    for (QAction *entry : m_portEntries)
        entry->setChecked(false);
}

void Veltra::mnuDevice_Click(int index)
{
    for (int i = 0; i < int(m_deviceEntries.size()); ++i)
        m_deviceEntries[i]->setChecked(i == index);
    const ::DeviceEntry &device = DeviceCatalogue::Devices.at(index);
    m_label1->setText(QString::fromLatin1(device.label));
    // FamilyRestriction tests this code, so it has to change together with the check mark.
    m_familyCode = QString::fromLatin1(device.familyCode);
}

// True means the operation may go on; otherwise the user has been told why not.
bool Veltra::DeviceGuard()
{
    for (const QAction *entry : m_deviceEntries) {
        if (entry->isChecked())
            return true;
    }
    ShowMessage(QCoreApplication::translate("DeviceCatalogue", DeviceCatalogue::NoDeviceText), Dialogs::Icon::Exclamation);
    return false;
}

// Asked before VERIFY, CLEAR WPO and BULK ERASE only. READ, PROGRAM, the comparison with a file
// and the restore run for a restricted family as well.
bool Veltra::FamilyRestriction()
{
    if (!DeviceCatalogue::IsRestrictedFamily(m_familyCode))
        return true;
    ShowMessage(QCoreApplication::translate("DeviceCatalogue", DeviceCatalogue::RestrictedFamilyText), Dialogs::Icon::Exclamation);
    return false;
}

void Veltra::Command1_Click()
{
    if (DeviceGuard())
        m_operations->Read();
}

void Veltra::Command2_Click()
{
    if (DeviceGuard())
        m_operations->Program();
}

void Veltra::Command3_Click()
{
    // The device is asked about first, so with none chosen the user gets that one message and the
    // family is not looked at.
    if (DeviceGuard() && FamilyRestriction())
        m_operations->Verify();
}

void Veltra::Command4_Click()
{
    if (DeviceGuard() && FamilyRestriction())
        m_operations->ClearWpo();
}

void Veltra::Command5_Click()
{
    if (DeviceGuard() && FamilyRestriction())
        m_operations->BulkErase();
}

void Veltra::mnuMemory_Click()
{
    // The editor is made on first use and used again while it exists.
    if (!m_editor && m_editorFactory)
        m_editor = m_editorFactory(*this);
    // Has to come before hide(): without an editor the user would be left with no window.
    if (!m_editor)
        return;
    hide();
    m_editor->show();
}

void Veltra::mnuAbout_Click()
{
    // The box is made afresh every time; any way of closing it brings us back.
    auto *about = new frmAbout;
    about->setAttribute(Qt::WA_DeleteOnClose);
    // With this window as the context object, DropWindows can cut the connection by disconnecting
    // the box from it.
    connect(about, &QObject::destroyed, this, [this] { show(); });
    m_about = about;
    hide();
    about->show();
}

void Veltra::SetControlsEnabled(bool enabled)
{
    // The window itself stays enabled, so it can still be closed during an operation; closeEvent
    // handles that case.
    menuBar()->setEnabled(enabled);
    centralWidget()->setEnabled(enabled);
}

// Closing while an operation runs waits for the operation's safe end (a
// command still waiting for "c" is dropped), then closes for good.
void Veltra::closeEvent(QCloseEvent *event)
{
    // The station asks first when a round runs, and closes once its boxes are safe.
    if (m_station && m_station->isVisible() && !m_station->close()) {
        event->ignore();
        // When this is true, the station's closedAfterRound signal closes this window too. When it
        // is false the close is given up, and a later end of a round leaves this window open.
        m_closeAfterStation = m_station->closingAfterRound();
        return;
    }
    if (m_operations->Running()) {
        event->ignore();
        // The operations call FinishClosing once they are done, which closes the window again and
        // comes back through this method.
        m_operations->CloseWhenDone();
        return;
    }
    // The editor factory is cleared before the windows are dropped, so mnuMemory_Click cannot make
    // a new editor during the unload.
    Form_QueryUnload();
    Form_Unload();
    event->accept();
}

bool Veltra::ShowStation(const QString &jobPath)
{
    if (!m_station && m_stationFactory) {
        m_station = m_stationFactory(*this);
        // Connected only when the station is made, so showing it again does not add a second
        // handler.
        connect(m_station, &StationWindow::closedAfterRound, this, [this] {
            if (m_closeAfterStation)
                close();
        });
    }
    if (!m_station)
        return false;
    m_station->show();
    m_station->raise();
    m_station->activateWindow();
    // With no job to open, showing the station is success enough; otherwise the result is whether
    // the job opened.
    return jobPath.isEmpty() || m_station->openJob(jobPath);
}

void Veltra::FinishClosing()
{
    close();
}

void Veltra::Form_QueryUnload()
{
    // The editor is dropped with everything it holds when the program ends.
    m_editorFactory = nullptr;
}

void Veltra::Form_Unload()
{
    m_port.Discard();
    CloseAll();
}

void Veltra::CloseAll()
{
    // The editor closes its work file as it goes, before the file is deleted.
    DropWindows();
    WorkFile::Remove();
    QApplication::quit();
}
