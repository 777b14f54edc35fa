#pragma once

#include "updater/firmwareimage.h"

#include <QMetaType>
#include <QString>
#include <optional>

// How one update run ended, as a value: each front end takes its own words
// and consequences from it (the window its message box, the command line its
// exit status and JSON), so nobody has to read a message text back.
struct UpdateOutcome
{
    enum class Kind {
        Sent,              // every whole block was confirmed by its echo
        Stopped,           // the stop flag was seen before a block
        PortUnusable,      // the port could not be opened or set up
        FileUnreadable,    // the firmware file could not be opened or read
        ImageRefused,      // the dump cannot be sent whole (imageProblem says why)
        WrongIdentity,     // the box is no VELTRA programmer, or says nothing
        NotInBootMode,     // its boot loader does not answer "BOOT370"
        HandshakeTimedOut, // the box held CTS or DSR off past the limit
        PortLost,          // the device went away during the run
        EchoGivenUp,       // one block's echo stayed wrong as often as allowed
    };

    enum class ImageProblem { None, NoMarker, NoByteArea, BadCount, BadByte, BelowOneBlock, TooFewBytes };

    // What the window shows: an OK-only box under its caption (empty: the
    // application's own title).
    struct Message
    {
        enum class Icon { None, Warning, Critical };
        QString text;
        QString caption;
        Icon icon = Icon::None;
        // Shown under the text where there is more to say (why a port would not open).
        QString detail;
    };

    Kind kind = Kind::Sent;
    // PortUnusable: the device that would not open; empty when it opened
    // but failed at once.
    QString portName;
    // PortUnusable: why the device would not open, in the system's words.
    QString portReason;
    // The firmware file's name without its folder.
    QString fileName;
    ImageProblem imageProblem = ImageProblem::None;
    qint64 errorLine = 0;
    qint64 declaredCount = 0;
    qint64 tokenCount = 0;
    // Blocks the box confirmed, and blocks put on the line with repeats:
    // the run ended at block blocksConfirmed (counted from 0).
    qint64 blocksConfirmed = 0;
    qint64 sendings = 0;
    // Sendings of the block the run ended at, for EchoGivenUp.
    int repeats = 0;

    // Everything but a finished or stopped transfer: what the window shows
    // in a box and the command line reports as an error.
    bool failed() const { return kind != Kind::Sent && kind != Kind::Stopped; }
    qint64 bytesConfirmed() const { return blocksConfirmed * FirmwareImage::BlockDataLength; }
    // The whole blocks the dump's count asks for.
    qint64 blockCount() const { return declaredCount / FirmwareImage::BlockDataLength; }
    // The dump's bytes that do not fill a last block and are never sent.
    qint64 bytesLeftOver() const;

    static ImageProblem problemOf(const FirmwareImage &image);
    // The updater window's box for this end, nothing for a silent end.
    std::optional<Message> windowMessage() const;
};

Q_DECLARE_METATYPE(UpdateOutcome)
Q_DECLARE_METATYPE(UpdateOutcome::Kind)
