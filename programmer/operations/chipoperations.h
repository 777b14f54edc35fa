#pragma once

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

private:
    Veltra &m_main;
};
