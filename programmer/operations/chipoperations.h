#pragma once

#include "dialogs.h"

#include <QString>
#include <functional>

class OperationScope;
class ProtocolSteps;
class Veltra;

// The exchanges of the five operation buttons with the box, run after the
// main window's device guard (and family restriction) let them go on.
class ChipOperations
{
public:
    explicit ChipOperations(Veltra &mainWindow);

    void Read();
    void Program();
    void Verify();
    void ClearWpo();
    void BulkErase();

    // Whether an operation is under way (its waits let other events in).
    bool Running() const { return m_steps != nullptr; }

private:
    using Body = std::function<void(ProtocolSteps &steps, OperationScope &scope)>;

    void Run(const char *name, const Body &body);
    void ReadBody(ProtocolSteps &steps, OperationScope &scope);
    void ProgramBody(ProtocolSteps &steps, OperationScope &scope);
    void VerifyBody(ProtocolSteps &steps, OperationScope &scope);
    void CommandBody(char command, ProtocolSteps &steps, OperationScope &scope);
    QString ChooseImageFile(Dialogs::FileRequest::Mode mode);
    bool KeepIncompleteRead(qint64 fromBox, qint64 size, const QString &path);
    int DropCommand(ProtocolSteps &steps);
    // Closes the port and restores the windows, then shows the text.
    void EndWith(OperationScope &scope, const QString &text, Dialogs::Icon icon);
    void RequestStop();
    void PleaseWait(OperationScope &scope);
    Dialogs::Answer Tell(const QString &text, Dialogs::Icon icon, Dialogs::Buttons buttons = Dialogs::Buttons::Ok);
    qint64 ImageSize() const;

    Veltra &m_main;
    ProtocolSteps *m_steps = nullptr;
};
