// The tests' box model as a program of its own, for a veltra-cli that the
// tests cannot start themselves (the Windows build under Wine, which reaches
// the pseudo-terminal through a COM port mapping). It prints the device path,
// runs until its standard input ends, then writes what the box took.
#include "tests/cli/ptyboxmodel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <string>

namespace {

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The programmer box model on a pseudo-terminal"));
    parser.addHelpOption();
    const QCommandLineOption chip(QStringLiteral("chip"), QStringLiteral("Start with the EEPROM bytes of <file>."),
                                  QStringLiteral("file"));
    const QCommandLineOption chipOut(QStringLiteral("chip-out"), QStringLiteral("Write the EEPROM to <file> at the end."),
                                     QStringLiteral("file"));
    const QCommandLineOption received(QStringLiteral("received"),
                                      QStringLiteral("Write the bytes the box received to <file> at the end."),
                                      QStringLiteral("file"));
    parser.addOptions({chip, chipOut, received});
    parser.process(application);

    PtyBoxModel box;
    if (parser.isSet(chip)) {
        QFile file(parser.value(chip));
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << "ptybox: cannot read " << qPrintable(parser.value(chip)) << '\n';
            return 2;
        }
        box.SetChip(file.readAll());
    }
    if (!box.Start()) {
        std::cerr << "ptybox: no pseudo-terminal to be had\n";
        return 1;
    }
    std::cout << qPrintable(box.DevicePath()) << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
    }
    box.Stop();

    bool written = true;
    if (parser.isSet(chipOut))
        written = WriteAll(parser.value(chipOut), box.Chip()) && written;
    if (parser.isSet(received))
        written = WriteAll(parser.value(received), box.ReceivedBytes()) && written;
    return written ? 0 : 1;
}
