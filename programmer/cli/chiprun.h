#pragma once

#include "cli/chipfiles.h"
#include "cli/clioutcome.h"
#include "link/clock.h"
#include "link/devicecatalogue.h"
#include "formats/imageformat.h"
#include "engine/chipjob.h"
#include "engine/operationengine.h"
#include "cli/portresolver.h"

#include <QByteArray>
#include <QTemporaryFile>
#include <memory>
#include <optional>

class CommPort;
class ProgressRenderer;
class SerialDevice;

// One chip command of veltra-cli (read, program, verify, clear-wpo, erase)
// carried out as a chip job: the files are checked and read before anything
// goes to the box, the job's questions are answered from the flags or the
// terminal, its progress and wire bytes are shown and logged, and its outcome
// becomes the command's exit status and message.
class ChipRun final : public ChipJobObserver
{
public:
    // Test-only: "off" makes the simulated programmer hold DSR off.
    static constexpr char SimulatorDsrVariable[] = "VELTRA_TEST_SIM_DSR";

    ChipRun(const CliOptions &options, const DeviceEntry &chip, const PortTarget &target, ProgressRenderer &progress);
    ~ChipRun() override;

    CliOutcome Run();
    // Run() in two halves, for several ports at once: every check before
    // any box is touched (the problem, or nothing), then the command on the
    // thread that is to own the box. The box is let go at the end of Execute().
    std::optional<QString> Prepare();
    // Prepare() in two halves: every check, then the outputs opened (the
    // backup folder made, the wire log begun), so that the files of several
    // ports can be checked against each other in between.
    std::optional<QString> Check();
    std::optional<QString> Open();
    // What the command writes, once Check() passed.
    QList<ChipFiles::Output> Outputs() const;
    CliOutcome Execute();
    // program: the image as read from FILE, and a replacement for it (the
    // chip's own copy with its serial number), sent in its place.
    const QByteArray &ProgramImage() const;
    void SetProgramImage(const QByteArray &image) { m_programImage = image; }
    // False: questions on the way are answered no, never asked on the terminal.
    void SetAskOnTerminal(bool ask) { m_askOnTerminal = ask; }
    // Test-only: "PORT@N,..." makes the simulator on PORT keep a worn cell
    // during its N-th PROGRAM of the process, so that the chip fails a read-back.
    static constexpr char SimulatorWeakChipsVariable[] = "VELTRA_TEST_SIM_WEAK_CHIPS";

    // The exit status for an engine outcome.
    static int StatusFor(OperationOutcome::Kind kind);
    // The simulated chip's file when --sim-chip names none: each numbered
    // simulator ("simulator:N") has its own.
    static QString DefaultSimulatorFile(int simulator = 0);
    // What --verify and --no-verify ask for after PROGRAM.
    static VerifyAfter VerifyFor(const CliOptions &options);

    void dataPhaseStarted(Operation operation) override;
    void progressed(const OperationProgress &progress) override;
    bool answer(const OperationQuestion &question) override;
    void wire(const WireRecord &record) override;
    void stepStarted(const ChipJobStep &step) override;
    void stepFinished(const ChipJobStep &step, const OperationOutcome &outcome) override;

private:
    std::optional<QString> CheckBeforeBox();
    std::optional<QString> CheckProgramSize();
    void Connect();
    void FinishInterrupted();
    qint64 BytesCame(const ChipJobVerdict &verdict) const;
    void CloseWireLog();
    ChipJobOutcome RunJob(const ChipJobRequest &request);
    ChipJobRequest Request(Operation operation, const QString &path = QString(), ImageFormat format = ImageFormat::Raw) const;
    bool Failed(const OperationOutcome &result, const QString &label);
    // The backup's part of the outcome; false when it stopped the operation.
    bool BackupPresented(const ChipJobOutcome &job, const ChipJobVerdict &verdict);
    bool StepFailed(const ChipJobVerdict &verdict, ChipJobVerdict::Step step, const std::optional<OperationOutcome> &outcome, const QString &label);
    // The job's verdict, kept in the outcome.
    ChipJobVerdict Judged(const ChipJobOutcome &job);
    void Read();
    void Program();
    void Verify();
    void PresentBoxVerify(const ChipJobVerdict &verdict, ChipJobVerdict::Step step, const std::optional<OperationOutcome> &result);
    void PresentReadBack(const ChipJobVerdict &verdict, const ChipJobOutcome &job);
    void VerifyAgainst();
    void Command(Operation operation);
    void Fail(int status, const QString &message);
    QString SerialReason(int code, const QString &text) const;

    CliOptions m_options;
    const DeviceEntry &m_chip;
    PortTarget m_target;
    ProgressRenderer &m_progress;
    std::unique_ptr<Clock> m_clock;
    std::shared_ptr<SerialDevice> m_device;
    std::unique_ptr<CommPort> m_port;
    std::unique_ptr<OperationEngine> m_engine;
    std::unique_ptr<ChipJob> m_job;
    std::unique_ptr<ChipFiles> m_files;
    Clock::Microseconds m_start{0};
    Clock::Microseconds m_runOffset{0};
    ImageFormat m_format = ImageFormat::Raw;
    // Whether an incomplete read may be kept (read only: the job's own
    // reads, backup and verify, never keep one).
    bool m_mayKeepIncomplete = false;
    bool m_keepIncomplete = false;
    // Bytes from the box since the data phase of the running step began.
    // A stopped READ took the smaller of the two: each pass takes one byte
    // at most, and a pass that found none took no byte of the box.
    qint64 m_bytesFromBox = 0;
    qint64 m_passesDone = 0;
    bool m_inDataPhase = false;
    CliOutcome m_outcome;
    std::optional<QByteArray> m_programImage;
    std::unique_ptr<QTemporaryFile> m_programImageFile;
    bool m_askOnTerminal = true;
};
