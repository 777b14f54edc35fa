#pragma once

#include "station/stationwindow.h"
#include "link/commport.h"
#include "frame/dialogs.h"
#include "window/operationhost.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class ChipOperations;
class Clock;
class DataFolders;
class OptionsMenu;
class PortSettings;

class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The main window: port and device menus, the five operation buttons, the
// device label, and the doors to the memory editor and the About box.
class Veltra : public QMainWindow, public OperationHost
{
    Q_OBJECT

public:
    static constexpr int PortCount = 8;

    // Makes the editor window on first use; it shows the main window again at Done.
    using WindowFactory = std::function<QWidget *(Veltra &mainWindow)>;

    Veltra(Dialogs &dialogs, Clock &clock, CommPort::DeviceFactory devices, QWidget *parent = nullptr);
    ~Veltra() override;

    void SetEditorFactory(WindowFactory factory) { m_editorFactory = std::move(factory); }
    // Opens a file in the editor window the factory made.
    using EditorFileOpener = std::function<void(QWidget *editor, const QString &path)>;
    void SetEditorFileOpener(EditorFileOpener opener) { m_editorFileOpener = std::move(opener); }
    // Opens a file in the editor compared with another file.
    using EditorComparedOpener = std::function<void(QWidget *editor, const QString &path, const QString &other)>;
    void SetEditorComparedOpener(EditorComparedOpener opener) { m_editorComparedOpener = std::move(opener); }
    // Shows the editor on the file, as "veltra FILE" starts.
    void OpenInEditor(const QString &path);
    // Makes the production station on first use.
    using StationFactory = std::function<StationWindow *(Veltra &mainWindow)>;
    void SetStationFactory(StationFactory factory) { m_stationFactory = std::move(factory); }
    // Shows the production station, on the job file when one is given
    // ("veltra --station JOB"); false when that file is no job.
    bool ShowStation(const QString &jobPath = QString());
    StationWindow *Station() const { return m_station; }
    QMenu *mnuProduction() const { return m_mnuProduction; }
    // Where backups, logs and chip images go (the per-user data folder unless a test says otherwise).
    void SetDataFolders(const DataFolders &folders);

    // Port menu.
    void mnuComm_Click(int portNumber);
    void InitSerialPorts();
    void SerialErrors(int code) override;
    void LockPortMenu();
    void UnlockPortMenu();
    void ClearPortChecks();

    // Device menu.
    void mnuDevice_Click(int index);
    // Whether an operation may go on; shows the refusal when not.
    bool DeviceGuard();
    bool FamilyRestriction();

    // Operation buttons.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    void mnuMemory_Click();
    void mnuAbout_Click();
    void mnuVerifyAgainstFile_Click();
    void mnuRestoreBackup_Click();
    // The selected chip's name ("TMS370C756A"), empty before a choice.
    QString ChipName() const;
    OptionsMenu *mnuOptions() const { return m_mnuOptions; }
    PortSettings *PortSettingsEntry() const { return m_portSettings; }

    QString FamilyCode() const override { return m_familyCode; }
    int PortNumber() const { return m_portNumber; }
    CommPort &MSComm1() override { return m_port; }
    Dialogs &dialogs() override { return m_dialogs; }
    Clock &clock() override { return m_clock; }
    QWidget &HostWindow() override { return *this; }
    void SetControlsEnabled(bool enabled) override;
    void FinishClosing() override;
    ChipOperations &Operations() { return *m_operations; }
    QWidget *Editor() const { return m_editor; }

    // Controls, by the names the program gives them.
    QAction *PortEntry(int portNumber) const { return m_portEntries.at(portNumber - 1); }
    QAction *DeviceEntry(int index) const { return m_deviceEntries.at(index); }
    QMenu *mnuDevice() const { return m_mnuDevice; }
    QLabel *Label1() const { return m_label1; }
    QPushButton *Command(int number) const { return m_commands.at(number - 1); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildAdditions();
    void PortDevicesChanged(const QList<int> &portNumbers);
    void ShowMessage(const QString &text, Dialogs::Icon icon);
    void Form_QueryUnload();
    void Form_Unload();
    void CloseAll();
    void DropWindows();

    Dialogs &m_dialogs;
    Clock &m_clock;
    CommPort m_port;
    std::unique_ptr<ChipOperations> m_operations;
    WindowFactory m_editorFactory;
    QPointer<QWidget> m_editor;
    QPointer<QWidget> m_about;

    int m_portNumber = 0;
    QString m_familyCode;

    std::array<QAction *, PortCount> m_portEntries{};
    std::array<QAction *, 8> m_deviceEntries{};
    std::array<QPushButton *, 5> m_commands{};
    QMenu *m_mnuPortNumber = nullptr;
    QMenu *m_mnuDevice = nullptr;
    OptionsMenu *m_mnuOptions = nullptr;
    QMenu *m_mnuProduction = nullptr;
    StationFactory m_stationFactory;
    QPointer<StationWindow> m_station;
    // The program was asked to close while the station finished its round.
    bool m_closeAfterStation = false;
    PortSettings *m_portSettings = nullptr;
    EditorFileOpener m_editorFileOpener;
    EditorComparedOpener m_editorComparedOpener;
    QLabel *m_label1 = nullptr;
};
