// A whole update of 16380 bytes against a boot loader that takes and gives
// bytes at 9600 baud, with the program's own waits (the 1 s restart included).
#include "tests/updater/bootloadersimulator.h"
#include "tests/updater/firmwaretext.h"
#include "updater/rwthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr qint32 ImageSize = 16380;
constexpr qint64 Blocks = ImageSize / 130;
// 131 block bytes out and one echo back, ten bit times each.
constexpr double BlockLineSeconds = 132 * 10.0 / 9600.0;
constexpr double RestartSeconds = 1.0;

} // namespace

int main(int argc, char *argv[])
{
    // The run finds its port in the settings; keep the user's own out of it.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);

    BootLoaderSimulator::Behaviour behaviour;
    behaviour.characterTime = BootLoaderSimulator::LineCharacterTime;
    // The line's own times only: the echo's last bit comes one character after the block's.
    behaviour.blockTime = {};
    BootLoaderSimulator box(behaviour);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bytewell"), QStringLiteral("Bytewell"))
        .setValue(QStringLiteral("Ports/COM1"), box.devicePath());

    const QTemporaryDir dir;
    rwThread::Options options;
    options.imagePath = dir.filePath(QStringLiteral("veltrauf.hex"));
    const QByteArray image = FirmwareText::pattern(ImageSize);
    QFile file(options.imagePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(FirmwareText::make(ImageSize, image)) < 0)
        return 1;
    file.close();

    rwThread worker(QStringLiteral("COM1"), options);
    UpdateOutcome ended;
    QObject::connect(&worker, &rwThread::ended, [&](const UpdateOutcome &outcome) {
        ended = outcome;
        if (const auto message = outcome.windowMessage())
            out << "message: " << message->text << Qt::endl;
    });
    QElapsedTimer clock;
    clock.start();
    worker.Execute();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

    const double goal = Blocks * BlockLineSeconds + RestartSeconds;
    out << "blocks sent:        " << box.blocks().size() << " (" << Blocks << " needed, " << ended.sendings
        << " sendings counted by the updater), image "
        << (box.acceptedImage() == image ? "complete" : "WRONG") << Qt::endl
        << "line time + 1 s:    " << QString::number(goal, 'f', 3) << " s" << Qt::endl
        << "upload took:        " << QString::number(seconds, 'f', 3) << " s" << Qt::endl
        << "ratio:              " << QString::number(seconds / goal, 'f', 4) << " (goal: at most 1.05)" << Qt::endl;
    return 0;
}
