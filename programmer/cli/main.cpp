#include "cli/cliapplication.h"
#include "cli/terminal.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // First of all, before Qt or anything else opens a file.
    Terminal::EnsureStandardDescriptors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(CliApplication::ProgramName));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return CliApplication().Run(arguments);
}
