#pragma once

#include "cli/clioutcome.h"
#include "link/clock.h"
#include "link/devicecatalogue.h"
#include "formats/imageformat.h"
#include "engine/operationengine.h"
#include "cli/portresolver.h"

#include <QByteArray>
#include <memory>
#include <optional>

class CommPort;
class ProgressRenderer;
class SerialDevice;
class ChipFiles;

// One chip command of veltra-cli (read, program, verify, clear-wpo, erase)
// carried out by the operation engine: the files are checked before anything
// goes to the box, the engine's questions are answered from --yes or the
// terminal, its progress and wire bytes are shown and logged, and its outcome
// becomes the command's exit status and message.
class ChipRun final : public OperationObserver
{
public:
    // Test-only: "off" makes the simulated programmer hold DSR off.
    static constexpr char SimulatorDsrVariable[] = "VELTRA_TEST_SIM_DSR";

    ChipRun(const CliOptions &options, const DeviceEntry &chip, const PortTarget &target, ProgressRenderer &progress);
    ~ChipRun() override;

    CliOutcome Run();

    // The exit status for an engine outcome.
    static int StatusFor(OperationOutcome::Kind kind);
    // The simulated chip's file when --sim-chip names none.
    static QString DefaultSimulatorFile();

    void dataPhaseStarted(Operation operation) override;
    void progressed(const OperationProgress &progress) override;
    bool answer(const OperationQuestion &question) override;
    void wire(const WireRecord &record) override;

private:
    std::optional<QString> CheckBeforeBox();
    std::optional<QString> CheckProgramSize();
    void Connect();
    void FinishInterrupted();
    qint64 BytesCame(const OperationOutcome &result) const;
    void CloseWireLog();
    OperationOutcome RunEngine(const OperationRequest &request, const QString &label);
    OperationRequest Request(Operation operation, const QString &path = QString(), ImageFormat format = ImageFormat::Raw) const;
    bool Failed(const OperationOutcome &result, const QString &label);
    bool Backup();
    void Read();
    void Program();
    void Verify();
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
    std::unique_ptr<ChipFiles> m_files;
    Clock::Microseconds m_start{0};
    Clock::Microseconds m_runOffset{0};
    ImageFormat m_format = ImageFormat::Raw;
    // Whether an incomplete read may be kept (read, backup; never verify --against).
    bool m_mayKeepIncomplete = false;
    bool m_keepIncomplete = false;
    // Bytes from the box since the data phase of the running operation began.
    // A stopped READ took the smaller of the two: each pass takes one byte
    // at most, and a pass that found none took no byte of the box.
    qint64 m_bytesFromBox = 0;
    qint64 m_passesDone = 0;
    bool m_inDataPhase = false;
    CliOutcome m_outcome;
};
