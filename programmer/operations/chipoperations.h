#pragma once

#include "dialogs.h"
#include "operationengine.h"

#include <QString>

class OperationHost;
class OperationScope;

// The main window's face of the operation engine: the five buttons start an
// operation, the file dialogs and message boxes answer the engine, the busy
// window stands in for the main window during the data phase, and the
// outcome becomes the Parts' messages.
class ChipOperations final : public OperationObserver
{
public:
    explicit ChipOperations(OperationHost &host);

    void Read();
    void Program();
    void Verify();
    void ClearWpo();
    void BulkErase();

    // Whether an operation is under way (its waits let other events in).
    bool Running() const { return m_engine.running(); }
    // The main window was asked to close while an operation runs: stop it
    // where the box allows (the box drops a command that waits for "c"),
    // otherwise let it reach its end; show nothing more, then close.
    void CloseWhenDone();
    OperationEngine &Engine() { return m_engine; }

    std::optional<QString> chooseImageFile(Operation operation) override;
    void dataPhaseStarted(Operation operation) override;
    void commandWaitOver(Operation operation) override;
    bool answer(const OperationQuestion &question) override;

private:
    void Run(Operation operation);
    void Present(const OperationOutcome &outcome, OperationScope &scope);
    void PresentFailure(const OperationOutcome &outcome, OperationScope &scope);
    void OnBusyClosed();
    Dialogs::Answer Tell(const QString &text, Dialogs::Icon icon, Dialogs::Buttons buttons = Dialogs::Buttons::Ok,
                         std::optional<Dialogs::Answer> safeAnswer = std::nullopt);

    OperationHost &m_host;
    OperationEngine m_engine;
    OperationScope *m_scope = nullptr;
};
