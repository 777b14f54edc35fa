#include "chipoperations.h"

#include "veltra.h"

ChipOperations::ChipOperations(Veltra &mainWindow)
    : m_main(mainWindow)
{
}

void ChipOperations::Read()
{
}

void ChipOperations::Program()
{
}

void ChipOperations::Verify()
{
}

void ChipOperations::ClearWpo()
{
}

void ChipOperations::BulkErase()
{
}
