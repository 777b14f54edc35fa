#pragma once

#include "link/clock.h"
#include "formats/imageformat.h"
#include "engine/operationrequest.h"

#include <QString>
#include <optional>

struct OperationOutcome;

// Where an operation stands. `done` counts receive passes (READ, VERIFY) or
// data bytes sent (PROGRAM) of `total`; CLEAR WPO and BULK ERASE have none.
// The remaining time follows from the protocol's fixed pacing.
struct OperationProgress
{
    Operation operation = Operation::Read;
    qint64 done = 0;
    qint64 total = 0;
    Clock::Microseconds elapsed{0};
    Clock::Microseconds remaining{0};
};

// A question the front end answers.
struct OperationQuestion
{
    enum class Kind {
        // PROGRAM: the file is not as long as the chip's image.
        SizeMismatch,
        // READ: fewer bytes came than the chip holds; keep them?
        IncompleteRead,
        // PROGRAM from a text file: what the file left open (positions it
        // does not give, a missing end record). Told before "c"; it goes on.
        FileWarnings,
    };
    Kind kind = Kind::SizeMismatch;
    // Ready to show.
    QString text;
    // SizeMismatch: the file's length. IncompleteRead: the bytes that came.
    qint64 have = 0;
    qint64 imageSize = 0;
    QString imagePath;
    // False where the operation goes on whatever the answer (the size
    // warning once the box takes the data): the question is a notice then.
    bool canDecline = true;
};

// One byte on the line, with its time since the operation started.
struct WireRecord
{
    enum class Direction { Sent, Received };
    Clock::Microseconds at{0};
    Direction direction = Direction::Sent;
    quint8 byte = 0;
};

// How the engine reports to a front end. Every call comes on the thread that
// runs the operation, from inside the operation's run.
class OperationObserver
{
public:
    virtual ~OperationObserver() = default;

    // READ and PROGRAM without a path: called after the preamble, while the
    // box waits for "c". Nothing (or "") cancels: the box drops the command.
    virtual std::optional<QString> chooseImageFile(Operation) { return std::nullopt; }
    // The format of a file chosen above (a dialog's filter); nothing keeps
    // the request's format.
    virtual std::optional<ImageFormat> chosenImageFormat(Operation) { return std::nullopt; }
    // "c" went out (READ, PROGRAM, VERIFY) or the command runs (CLEAR WPO,
    // BULK ERASE): the long part begins.
    virtual void dataPhaseStarted(Operation) {}
    // CLEAR WPO, BULK ERASE: the box's time is over; the port closes next.
    virtual void commandWaitOver(Operation) {}
    virtual void progressed(const OperationProgress &) {}
    // The answer; false is the safe one and the default.
    virtual bool answer(const OperationQuestion &) { return false; }
    virtual void wire(const WireRecord &) {}
    // The port is closed by now.
    virtual void finished(const OperationOutcome &) {}
};
