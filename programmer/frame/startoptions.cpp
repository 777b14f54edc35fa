#include "frame/startoptions.h"

#include "veltraversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>

namespace {

constexpr char Help[] = QT_TRANSLATE_NOOP("StartOptions",
    "Usage: veltra [OPTION]... [FILE]\n"
    "Reads, programs, verifies and erases the data EEPROM of TMS370-family chips\n"
    "through a VELTRA programmer box, and edits image files in its memory editor.\n"
    "With FILE, the memory editor opens on it at start.\n"
    "\n"
    "  -h, --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "      --station JOB  open the production station on the job file JOB\n"
    "\n"
    "Qt's standard options, such as -platform offscreen, are accepted too.\n"
    "Settings: ~/.config/Bytewell/Bytewell.conf. Manual: man veltra.\n");

// Options QGuiApplication and QApplication take off the command line
// themselves; they are let through so that mistakes can be told before any
// connection to a display is tried.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr std::array<QtOption, 14> QtOptions{{
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"style", true},
    {"stylesheet", true}, {"display", true}, {"geometry", true}, {"session", true},
    {"reverse", false}, {"widgetcount", false},
}};

void AddQtOptions(QCommandLineParser &parser)
{
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

StartOptions::Outcome Refused(const QString &problem)
{
    return {true, StartOptions::UsageError,
            QCoreApplication::translate("StartOptions", "veltra: %1\nTry 'veltra --help' for more information.\n").arg(problem), QString(), QString()};
}

} // namespace

QString StartOptions::HelpText()
{
    return QCoreApplication::translate("StartOptions", Help);
}

QString StartOptions::VersionText()
{
    return QStringLiteral("veltra " VELTRA_VERSION "\n");
}

StartOptions::Outcome StartOptions::Parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words behind a single dash, "-platform offscreen".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddQtOptions(parser);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    const QCommandLineOption station(QStringLiteral("station"), QString(), QStringLiteral("JOB"));
    parser.addOptions({help, version, station});
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help))
        return {true, 0, HelpText(), QString(), QString()};
    if (parser.isSet(version))
        return {true, 0, VersionText(), QString(), QString()};
    if (!parsed)
        return Refused(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refused(QCoreApplication::translate("StartOptions", "unexpected argument '%1'")
.arg(files.at(1)));
    Outcome outcome;
    if (!files.isEmpty())
        outcome.file = files.constFirst();
    outcome.station = parser.value(station);
    return outcome;
}
