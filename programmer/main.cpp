#include "link/clock.h"
#include "window/devicefactory.h"
#include "frame/dialogs.h"
#include "editor/ui/frmeditor.h"
#include "frame/global.h"
#include "frame/languages.h"
#include "frame/startoptions.h"
#include "frame/workfile.h"
#include "link/qtserialportlist.h"
#include "station/productionround.h"
#include "station/stationwindow.h"
#include "window/veltra.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

namespace {

QStringList RawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Report(const StartOptions::Outcome &outcome)
{
    std::fputs(outcome.text.toLocal8Bit().constData(), outcome.status == 0 ? stdout : stderr);
    return outcome.status;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and mistakes are answered without a display.
    const StartOptions::Outcome outcome = StartOptions::Parse(RawArguments(argc, argv));
    if (outcome.exit) {
        // Written to the terminal, in the terminal's language, as veltra-cli
        // speaks it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
        QCoreApplication terminal(argc, argv);
        const auto variable = [](const char *name) { return qEnvironmentVariable(name); };
        Languages::Install(Languages::ForEnvironment(variable, QLocale::system().uiLanguages()),
                           Languages::SearchFolders(QCoreApplication::applicationDirPath()));
        return Report(StartOptions::Parse(RawArguments(argc, argv)));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELTRA"));
    Global::StartUp();
    // The windows speak the language of the language file; with a file of the
    // user's own they speak English, as they always did.
    const Languages::Language *language = Languages::ForLanguageFile(Global::LanguageFile());
    const Languages::Language &spoken = language ? *language : Languages::English();
    Languages::Install(spoken, Languages::SearchFolders(QCoreApplication::applicationDirPath()));
    QLocale::setDefault(Languages::WindowLocale(spoken, QLocale::system()));
    // Work copies left by earlier runs that were killed would otherwise stay for good.
    WorkFile::RemoveAbandoned();

    QtDialogs dialogs;
    RealClock clock;
    Veltra mainWindow(dialogs, clock, MakeDeviceFactory(clock));
    mainWindow.SetEditorFactory([](Veltra &owner) { return new frmEditor(owner.dialogs(), &owner); });
    mainWindow.SetEditorFileOpener(&frmEditor::OpenIn);
    mainWindow.SetEditorComparedOpener(&frmEditor::OpenComparedIn);
    const QtSerialPortList portList;
    mainWindow.SetStationFactory([&clock, &portList](Veltra &owner) {
        return new StationWindow(owner.dialogs(), clock, portList, std::make_unique<ProductionRound>(), &owner);
    });
    mainWindow.show();
    if (!outcome.file.isEmpty())
        mainWindow.OpenInEditor(outcome.file);
    if (!outcome.station.isEmpty())
        mainWindow.ShowStation(outcome.station);
    return QApplication::exec();
}
