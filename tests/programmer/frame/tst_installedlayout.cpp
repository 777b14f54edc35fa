#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/platformfiles.h"

#include <QCoreApplication>
#include <QtTest>

// This test program is built into an installed layout: the program in bin/,
// the language file only in the data folder, as `cmake --install` lays them
// out. Start-up must find the file there, through the folder compiled into
// the program.
class tst_InstalledLayout : public QObject
{
    Q_OBJECT

private slots:
    void startUpFindsTheLanguageFileInTheDataFolder();
};

void tst_InstalledLayout::startUpFindsTheLanguageFileInTheDataFolder()
{
    if (!PlatformFiles::IsPosix())
        QSKIP("Windows keeps the language file beside the program, installed or not");
    IsolatedSettings settings;
    QVERIFY(settings.isValid());
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/English.lpk")));

    Global::StartUp();

    QCOMPARE(QDir(Global::AppPath()).canonicalPath(), QDir(QStringLiteral(VELTRA_TEST_DATA_FOLDER)).canonicalPath());
    QVERIFY(Global::AppPath().endsWith(QLatin1Char('/')));
    QCOMPARE(Global::LangText(1), std::optional<QString>(QStringLiteral("VELTRA Memory Editor")));
}

QTEST_GUILESS_MAIN(tst_InstalledLayout)
#include "tst_installedlayout.moc"
