// Writes pictures of the main window and the memory editor in one language,
// for the README:
//   languageshots de docs
// makes docs/main-window-de.png and docs/editor-de.png. Runs on the offscreen
// platform with one screen of 1280 x 1024 and with settings of its own, with
// the translations and language files of the build, so it needs no display
// and leaves the user's settings alone.

#include "editor/ui/frmeditor.h"
#include "frame/languagefile.h"
#include "frame/languages.h"
#include "link/clock.h"
#include "link/simulatedbox.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/recordingdialogs.h"
#include "window/veltra.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

bool Save(QWidget &window, const QString &path)
{
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "languageshots: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELTRA_SHOT_SCREEN);
    const IsolatedSettings settings;
    QApplication app(argc, argv);
    const Languages::Language *language = nullptr;
    for (const Languages::Language &entry : Languages::All) {
        if (argc == 3 && qstrcmp(argv[1], entry.code) == 0)
            language = &entry;
    }
    if (!language) {
        std::fprintf(stderr, "usage: languageshots LANGUAGE FOLDER (LANGUAGE: en, de, fr, es, pl or ru)\n");
        return 2;
    }
    const QString programFolder = QStringLiteral(VELTRA_PROGRAM_FOLDER);
    Languages::Install(*language, {programFolder});
    QLocale::setDefault(Languages::WindowLocale(*language, QLocale::system()));
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QString code = QString::fromLatin1(language->code);

    RecordingDialogs dialogs;
    VirtualClock clock;
    auto box = std::make_shared<SimulatedBox>(clock);
    Veltra main(dialogs, clock, [box](int) -> std::shared_ptr<SerialDevice> { return box; });
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    main.mnuDevice_Click(0);
    QCoreApplication::processEvents();
    if (!Save(main, folder.filePath(QStringLiteral("main-window-%1.png").arg(code))))
        return 1;

    // The editor's captions from the language's own file, as the program reads it.
    auto lpk = std::make_shared<LanguageFile>(programFolder + QLatin1Char('/') + QLatin1String(language->languageFile),
                                              language->codePage);
    frmEditor editor(dialogs, &main, [lpk](qint16 record) { return lpk->text(record); });
    QTemporaryDir work;
    QByteArray image(512, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 0x20);
    QFile file(work.filePath(QStringLiteral("module.bin")));
    if (!work.isValid() || !file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return 1;
    file.close();
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor) || !editor.OpenDocument(file.fileName()))
        return 1;
    QTest::qWait(100);
    return Save(editor, folder.filePath(QStringLiteral("editor-%1.png").arg(code))) ? 0 : 1;
}
