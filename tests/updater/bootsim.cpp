// A boot loader on a pseudo-terminal, to run veltra_update without a box:
// it prints the device to name as COM1 and answers like the box at 9600 baud.
#include "tests/updater/bootloadersimulator.h"
#include "tests/updater/firmwaretext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>

namespace {

// A signal handler may portably write only this kind of variable, so it sets the flag and the loop
// in main() does the rest.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Boot-loader simulator for veltra_update"));
    parser.addHelpOption();
    const QCommandLineOption unpaced(QStringLiteral("unpaced"), QStringLiteral("Answer at once instead of at 9600 baud."));
    const QCommandLineOption save(QStringLiteral("save"), QStringLiteral("Write the accepted firmware bytes to <file> at the end."),
                                  QStringLiteral("file"));
    const QCommandLineOption makeImage(QStringLiteral("make-image"),
                                       QStringLiteral("Write a 16380-byte test firmware dump to <file> and end."),
                                       QStringLiteral("file"));
    parser.addOptions({unpaced, save, makeImage});
    parser.process(application);

    QTextStream out(stdout);
    // Done before the simulator is built, so making an image needs no pseudo-terminal.
    if (parser.isSet(makeImage)) {
        // 16380 bytes are 126 whole blocks of 130, so no byte is left over in a transfer.
        const QByteArray text = FirmwareText::make(16380, FirmwareText::pattern(16380));
        QFile file(parser.value(makeImage));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() ? 0 : 1;
    }
    BootLoaderSimulator::Behaviour behaviour;
    // Unpaced leaves the character time at 0, but each block still takes the default block time
    // before its echo.
    if (!parser.isSet(unpaced))
        behaviour.characterTime = BootLoaderSimulator::LineCharacterTime;
    // Runs on the simulator's thread. It holds out by reference, which works because out is
    // declared before box and so outlives it. Blocks count from 0, so n = 9 prints "block 10".
    behaviour.blockArrived = [&out](int n) {
        if ((n + 1) % 10 == 0)
            out << "block " << n + 1 << Qt::endl;
    };
    BootLoaderSimulator box(behaviour);
    if (!box.isReady()) {
        out << "No pseudo-terminal available" << Qt::endl;
        return 1;
    }
    out << "Boot loader listening on " << box.devicePath() << Qt::endl
        << "Name it as COM1 in ~/.config/Bytewell/Bytewell.conf:  [Ports]  Comm1=" << box.devicePath() << Qt::endl
        << "Ctrl+C ends the simulator." << Qt::endl;

    // With the handlers set, Ctrl+C or a termination request ends the loop below instead of the
    // process, and the summary and the saved file still come.
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    while (!stopRequested)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // Copied once, since the box goes on serving until main() returns; the size printed and the
    // bytes saved then agree.
    const QByteArray image = box.acceptedImage();
    out << box.blocks().size() << " blocks received, " << image.size() << " bytes accepted" << Qt::endl;
    if (parser.isSet(save)) {
        QFile file(parser.value(save));
        // A short write also ends with exit code 1, so a script can tell that the file is not
        // complete.
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
            return 1;
    }
    return 0;
}
