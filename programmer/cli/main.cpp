#include "cli/cliapplication.h"
#include "cli/terminal.h"
#include "frame/languages.h"

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    // First of all, before Qt or anything else opens a file.
    Terminal::EnsureStandardDescriptors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(CliApplication::ProgramName));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    // The locale's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the
    // system's on Windows), except for --json, which programs read: it is the
    // same in every language, English with its plural forms.
    const auto variable = [](const char *name) { return qEnvironmentVariable(name); };
    Languages::Install(arguments.contains(QStringLiteral("--json"))
                           ? Languages::English()
                           : Languages::ForEnvironment(variable, QLocale::system().uiLanguages()),
                       Languages::SearchFolders(QCoreApplication::applicationDirPath()));
    return CliApplication().Run(arguments);
}
