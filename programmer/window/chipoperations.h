#pragma once

#include "safety/backupstore.h"
#include "safety/datafolders.h"
#include "formats/imageformat.h"
#include "frame/dialogs.h"
#include "engine/chipjob.h"
#include "engine/operationengine.h"
#include "safety/safetyoptions.h"

#include <QString>
#include <functional>
#include <memory>

class OperationHost;
class OperationRecord;
class OperationScope;
class WireLogSession;

// The main window's face of the chip jobs: the five buttons start an
// operation (with the backup and verify the Options ask for), the file
// dialogs and message boxes answer the job, the busy window stands in for the
// main window during the data phase, and the outcome becomes the main
// window's messages.
class ChipOperations final : public ChipJobObserver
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
        // Opens a chip's image in the memory editor compared with the file
        // it was verified against; none: the image is opened alone.
        std::function<void(const QString &path, const QString &comparedWith)> openComparedInEditor;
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
    bool Running() const { return m_engine.running() || m_job.running(); }
    // The main window was asked to close while an operation runs: stop it
    // where the box allows (the box drops a command that waits for "c"),
    // otherwise let it reach its end; show nothing more, then close.
    void CloseWhenDone();
    OperationEngine &Engine() { return m_engine; }
    // How the last job ended, as the messages put it into words.
    const std::optional<ChipJobVerdict> &LastVerdict() const { return m_lastVerdict; }
    // Logs the single-chip operations to the production record while the
    // "ProductionRecord" settings ask for it; made on first use.
    OperationRecord *Record() const { return m_record.get(); }

    std::optional<QString> chooseImageFile(Operation operation) override;
    std::optional<ImageFormat> chosenImageFormat(Operation operation) override;
    void dataPhaseStarted(Operation operation) override;
    void commandWaitOver(Operation operation) override;
    bool answer(const OperationQuestion &question) override;
    void progressed(const OperationProgress &progress) override;
    void wire(const WireRecord &record) override;
    void stepStarted(const ChipJobStep &step) override;
    void stepFinished(const ChipJobStep &step, const OperationOutcome &outcome) override;
    void jobProgressed(const ChipJobProgress &progress) override;

private:
    void Run(Operation operation, const QString &imagePath = QString());
    OperationRequest RequestFor(Operation operation, const QString &imagePath = QString()) const;
    // What the Options ask to check after PROGRAM.
    VerifyAfter VerifyMode() const;
    void PresentJob(const ChipJobOutcome &outcome, OperationScope &scope);
    void PresentRestored(const ChipJobOutcome &outcome);
    // A read of the job's own (backup, read-back, comparison) that did not
    // give the whole chip: the lead says what that stops.
    void PresentReadFailure(const OperationOutcome &read, const QString &lead, OperationScope &scope);
    void PresentVerifyAfter(const ChipJobVerdict &verdict, const ChipJobOutcome &outcome, OperationScope &scope);
    // Reads the chip and compares it with the file.
    void CompareWithChip(const QString &path, ImageFormat format);
    void ShowComparison(const QByteArray &chip, const ChipComparison &comparison, bool offerEditor);
    QString ChooseFile(const Dialogs::FileRequest &request);
    static Dialogs::FileRequest ImageFileRequest(Operation operation);
    // A job that reached the box goes to the production record, when the
    // settings ask for it; the warnings of rows that did not reach it are
    // told once no operation runs.
    void LogToRecord(const ChipJobOutcome &outcome);
    void RecordWritten(int where, const QString &problem, const QString &operation);
    void TellRecordWarnings();
    void PresentMismatch(const OperationOutcome &outcome);
    void TellLogFailure(const QString &failure);
    void Present(const OperationOutcome &outcome, OperationScope &scope);
    void PresentFailure(const OperationOutcome &outcome, OperationScope &scope);
    void OnBusyClosed();
    // table: the text holds columns of bytes, shown in a fixed-pitch font.
    Dialogs::Answer Tell(const QString &text, Dialogs::Icon icon, Dialogs::Buttons buttons = Dialogs::Buttons::Ok,
                         std::optional<Dialogs::Answer> safeAnswer = std::nullopt, bool table = false);

    OperationHost &m_host;
    OperationEngine m_engine;
    ChipJob m_job;
    std::optional<ChipJobVerdict> m_lastVerdict;
    OperationScope *m_scope = nullptr;
    SafetyNet m_net;
    std::unique_ptr<WireLogSession> m_log;
    QString m_stepTitle;
    // The file to compare against, while its warnings may come.
    QString m_comparedPath;
    // How the backup before a PROGRAM is named: a restore's is its own kind.
    BackupStore::Kind m_backupKind = BackupStore::Kind::BeforeWriting;
    // The backup a restore programs, named once it is in the chip.
    QString m_restoring;
    // The file and filter the user chose.
    std::optional<Dialogs::ChosenFile> m_chosen;
    std::unique_ptr<OperationRecord> m_record;
    QStringList m_recordWarnings;
};
