#include "cli/cliapplication.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(CliApplication::ProgramName));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return CliApplication().Run(arguments);
}
