#pragma once

#include "formats/imageformat.h"

#include <QString>

// The five things the box can be asked to do with the chip.
enum class Operation { Read, Program, Verify, ClearWpo, BulkErase };

// "READ", "PROGRAM", "VERIFY", "CLEAR WPO", "BULK ERASE".
const char *OperationName(Operation operation);

// What a front end asks of the engine.
struct OperationRequest
{
    Operation operation = Operation::Read;
    // The chip's family code: "x", "y" or "t".
    QString familyCode;
    // READ and PROGRAM: the image file. Empty: the observer chooses it after
    // the preamble, while the box waits for "c".
    QString imagePath;
    // READ and PROGRAM: the file's format. Raw files are written and read
    // byte for byte; a text format is padded with FFh to the chip's size.
    ImageFormat imageFormat = ImageFormat::Raw;
    // Written into a text file's header where the format has one (S0).
    QString chipName;
    // READ: keep the image in the outcome and write no file.
    bool readIntoMemory = false;
    // PROGRAM: ask about a file of another size before "c", where a "no"
    // still drops the command; otherwise the size is only told, after "c".
    bool confirmSizeBeforeStart = false;
    // PROGRAM: the file's size and what a text file leaves open were told
    // before the whole command began (a job that reads a backup first); the
    // operation does not tell them again.
    bool fileToldBeforeStart = false;
};
