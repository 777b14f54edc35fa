#pragma once

#include "safety/backupstore.h"
#include "safety/datafolders.h"
#include "formats/imageformat.h"
#include "frame/dialogs.h"
#include "engine/operationengine.h"
#include "safety/safetyoptions.h"

#include <QString>
#include <functional>
#include <memory>

class OperationHost;
class OperationScope;
class WireLogSession;

// The main window's face of the operation engine: the five buttons start an
// operation, the file dialogs and message boxes answer the engine, the busy
// window stands in for the main window during the data phase, and the
// outcome becomes the main window's messages.
class ChipOperations final : public OperationObserver
{
public:
    // What the Options menu adds around the operations: backups, verify
    // after program, wire logs, and the editor for a chip's image.
    struct SafetyNet
    {
        std::function<SafetyOptions()> options;
        DataFolders folders;
        // The selected chip's name for backup files ("TMS370C756A").
        std::function<QString()> chipName;
        // Opens a file in the memory editor; none: the offer is not made.
        std::function<void(const QString &path)> openInEditor;
    };

    explicit ChipOperations(OperationHost &host);
    ~ChipOperations() override;

    void SetSafetyNet(SafetyNet net) { m_net = std::move(net); }
    const SafetyNet &Net() const { return m_net; }

    void Read();
    void Program();
    void Verify();
    void ClearWpo();
    void BulkErase();
    // Reads the chip and compares it with a file the user chooses.
    void VerifyAgainstFile();
    // Programs the chip from one of its backups the user chooses (the last
    // backup offered first); another chip's backup is refused.
    void RestoreBackup();

    // Whether an operation is under way (its waits let other events in).
    bool Running() const { return m_engine.running(); }
    // The main window was asked to close while an operation runs: stop it
    // where the box allows (the box drops a command that waits for "c"),
    // otherwise let it reach its end; show nothing more, then close.
    void CloseWhenDone();
    OperationEngine &Engine() { return m_engine; }

    std::optional<QString> chooseImageFile(Operation operation) override;
    std::optional<ImageFormat> chosenImageFormat(Operation operation) override;
    void dataPhaseStarted(Operation operation) override;
    void commandWaitOver(Operation operation) override;
    bool answer(const OperationQuestion &question) override;
    void progressed(const OperationProgress &progress) override;
    void wire(const WireRecord &record) override;

private:
    void Run(Operation operation, const QString &imagePath = QString());
    // One engine run inside the current scope, with its own wire log; the
    // busy window names it by the title.
    OperationOutcome RunStep(const OperationRequest &request, const QString &title);
    // READ of the whole chip into memory; nothing when it failed (the user was told).
    std::optional<QByteArray> ReadChip(const QString &title, const QString &failureLead, OperationScope &scope);
    OperationRequest RequestFor(Operation operation, const QString &imagePath = QString()) const;
    // Before PROGRAM and BULK ERASE when the option is on; false: the
    // operation must not start (the user was told why).
    bool BackupFirst(Operation operation, OperationScope &scope);
    void VerifyAfterProgram(const OperationOutcome &programmed, OperationScope &scope);
    // Reads the chip and shows how it differs from the image.
    void CompareWithChip(const QByteArray &image);
    void ShowComparison(const QByteArray &chip, const QByteArray &file, bool offerEditor);
    QString ChooseFile(const Dialogs::FileRequest &request);
    static Dialogs::FileRequest ImageFileRequest(Operation operation);
    void PresentMismatch(const OperationOutcome &outcome);
    // The file's image as the chip would hold it; nothing when it cannot be read (the user was told).
    std::optional<QByteArray> LoadImage(const QString &path, ImageFormat format);
    void TellLogFailure(const QString &failure);
    void Present(const OperationOutcome &outcome, OperationScope &scope);
    void PresentFailure(const OperationOutcome &outcome, OperationScope &scope);
    void OnBusyClosed();
    // table: the text holds columns of bytes, shown in a fixed-pitch font.
    Dialogs::Answer Tell(const QString &text, Dialogs::Icon icon, Dialogs::Buttons buttons = Dialogs::Buttons::Ok,
                         std::optional<Dialogs::Answer> safeAnswer = std::nullopt, bool table = false);

    OperationHost &m_host;
    OperationEngine m_engine;
    OperationScope *m_scope = nullptr;
    SafetyNet m_net;
    std::unique_ptr<WireLogSession> m_log;
    QString m_stepTitle;
    // A READ for the safety net: an incomplete image is never kept.
    bool m_readForCheck = false;
    // How the backup before a PROGRAM is named: a restore's is its own kind.
    BackupStore::Kind m_backupKind = BackupStore::Kind::BeforeWriting;
    // The file and filter the user chose.
    std::optional<Dialogs::ChosenFile> m_chosen;
};
