#pragma once

#include "link/clock.h"
#include "engine/operationrequest.h"

#include <QByteArray>
#include <QString>

// How an operation ended, for the front end to present.
struct OperationOutcome
{
    enum class Kind {
        Success,
        // Nothing was chosen, or a question was answered no before "c":
        // the box dropped the command.
        Cancelled,
        // The front end asked the engine to stop.
        Stopped,
        // The request cannot be carried out (no chip, a family the command
        // does not support): nothing was sent.
        Refused,
        // VERIFY: the box reported a difference (see mismatchPass).
        Mismatch,
        // READ: fewer bytes than the chip holds came, and the front end
        // turned the incomplete image down.
        Incomplete,
        // READ or VERIFY: not one byte came from the box.
        SilentBox,
        // DSR was off when the operation began: nothing was sent.
        NoBox,
        // READ or VERIFY: the box sent more bytes than the chip holds (see
        // extraBytes), so what came cannot be trusted; no file was written.
        ExtraBytes,
        SerialFailure,
        FileFailure,
        InternalFailure,
    };

    Operation operation = Operation::Read;
    Kind kind = Kind::Success;
    // For the user: what happened ("Verify OK", a file's name and reason, ...).
    QString message;
    // SerialFailure: the serial error code. Also set when dropping the
    // command after another failure met a serial failure.
    int serialCode = 0;
    // Mismatch: the receive pass (from 1) that took 65h; the first differing
    // offset is one less.
    qint64 mismatchPass = 0;
    qint64 imageSize = 0;
    // READ and VERIFY: bytes that came from the box. PROGRAM: data bytes sent.
    qint64 bytesTransferred = 0;
    // The box was told to go ("c"): from here on it may have taken data or
    // carried out its command, whatever came after.
    bool dataPhaseBegan = false;
    // ExtraBytes: how many more than the chip holds.
    qint64 extraBytes = 0;
    // READ: the image as written (also when kept in memory only).
    QByteArray image;
    // READ and PROGRAM: the file used, when one was.
    QString imagePath;
    Clock::Microseconds elapsed{0};

    bool succeeded() const { return kind == Kind::Success; }
};
