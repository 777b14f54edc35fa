/*
 * Tests the program-wide helpers in Global: path and filter strings, the open dialog, the search
 * for the program's data folder, start-up, language texts and window centering. The start-up tests
 * follow one path: store a Language setting, call StartUp, then read LanguageFile, AppPath or
 * LangText. Settings live in one IsolatedSettings object that is cleared before each test, so a
 * stored language does not leak into the next one. Language files are written into AppPath, the
 * tests' own program folder, and have to be gone again afterwards.
 */
#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/recordingdialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>
#include <QtTest>

class tst_Global : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void withTrailingSeparator_data();
    void withTrailingSeparator();
    void nameFilters_data();
    void nameFilters();
    void showOpenDialog_data();
    void showOpenDialog();
    void programFolder_data();
    void programFolder();
    void startUpReadsLanguageSetting_data();
    void startUpReadsLanguageSetting();
    void langTextReadsFileBesideProgram();
    void langTextWithoutFile();
    void langTextInTheLanguagesCodePage_data();
    void langTextInTheLanguagesCodePage();
    void centerForm();

private:
    // Made in initTestCase and kept until the test object goes, so the settings stay redirected
    // through the whole run.
    std::unique_ptr<IsolatedSettings> m_settings;
};

// QTest runs this once, ahead of the first test. A failure here stops the run before any test can
// touch settings.
void tst_Global::initTestCase()
{
    m_settings = std::make_unique<IsolatedSettings>();
    QVERIFY(m_settings->isValid());
}

// QTest calls this before each test and before each row of a data-driven one, so a Language value
// stored by one row is gone for the next.
void tst_Global::init()
{
    m_settings->Clear();
}

void tst_Global::withTrailingSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("without") << "/opt/veltra" << "/opt/veltra/";
    QTest::newRow("with") << "/opt/veltra/" << "/opt/veltra/";
    // The root folder is its own separator; adding one would give two slashes.
    QTest::newRow("root folder") << "/" << "/";
}

void tst_Global::withTrailingSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(Global::WithTrailingSeparator(folder), expected);
}

// The input is a flat list of description and pattern pairs split by bars. A description that
// already holds its pattern in parentheses stays as it is; for the others the pattern is added, so
// "*.bin files|*.bin" becomes "*.bin files (*.bin)".
void tst_Global::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("editor") << "All Files (*.bin)|*.bin|(*.hex)|*.hex"
                            << QStringList{"All Files (*.bin)", "(*.hex)"};
    QTest::newRow("operations") << "*.bin files|*.bin|*.hex files|*.hex"
                                << QStringList{"*.bin files (*.bin)", "*.hex files (*.hex)"};
    // The bar at the end must not produce a third, empty filter.
    QTest::newRow("trailing bar gets no second") << "*.bin files|*.bin|*.hex files|*.hex|"
                                                 << QStringList{"*.bin files (*.bin)", "*.hex files (*.hex)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void tst_Global::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(Global::NameFilters(filter), expected);
}

void tst_Global::showOpenDialog_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("expected");
    // An answer without a value stands for a cancelled dialog, which the caller sees as an empty
    // string.
    QTest::newRow("cancel") << std::optional<QString>() << "";
    QTest::newRow("chosen") << std::optional<QString>("/data/dump.bin") << "/data/dump.bin";
    // A Linux file name may end with a blank; the path is the file's, unchanged.
    QTest::newRow("name ending with a blank") << std::optional<QString>("/data/dump ") << "/data/dump ";
}

void tst_Global::showOpenDialog()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, expected);
    RecordingDialogs dialogs;
    dialogs.AnswerFiles({answer});
    QWidget owner;

    const QString result = Global::ShowOpenDialog(dialogs, &owner, QStringLiteral("All Files (*.bin)|*.bin|(*.hex)|*.hex"),
                                                  QStringLiteral("Memory"), QStringLiteral("/data/"));

    QCOMPARE(result, expected);
    // Checked before constFirst below, which needs a list that is not empty.
    QCOMPARE(dialogs.FileRequests().size(), 1);
    const Dialogs::FileRequest &request = dialogs.FileRequests().constFirst().request;
    QCOMPARE(dialogs.FileRequests().constFirst().parent, &owner);
    QCOMPARE(request.mode, Dialogs::FileRequest::Mode::Open);
    QCOMPARE(request.title, QStringLiteral("Memory"));
    QCOMPARE(request.folder, QStringLiteral("/data/"));
    // nameFilters checks the converted strings themselves; here it is enough that the dialog
    // receives the result of the same conversion.
    QCOMPARE(request.filters, Global::NameFilters(QStringLiteral("All Files (*.bin)|*.bin|(*.hex)|*.hex")));
    QVERIFY(request.mustExist);
    // Holds for the cancelled row as well: cancelling brings up no message.
    QVERIFY(dialogs.Messages().isEmpty());
}

// An installed copy: the program in prefix/bin, its data in prefix/share/veltra.
void tst_Global::programFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    const QString data = QStringLiteral("../share/veltra");
    QTest::newRow("build tree: beside the program") << QStringList{"bin/English.lpk"} << data << "English.lpk" << "bin/";
    QTest::newRow("installed: in the data folder") << QStringList{"share/veltra/English.lpk"} << data << "English.lpk"
                                                   << "share/veltra/";
    QTest::newRow("beside the program wins")
        << QStringList{"bin/English.lpk", "share/veltra/English.lpk"} << data << "English.lpk" << "bin/";
    // The search is for the named language file, not for any language file: English.lpk in bin
    // does not keep the program there when Deutsch.lpk is wanted.
    QTest::newRow("stored language only in the data folder")
        << QStringList{"bin/English.lpk", "share/veltra/Deutsch.lpk"} << data << "Deutsch.lpk" << "share/veltra/";
    QTest::newRow("nowhere: the program's folder") << QStringList{} << data << "English.lpk" << "bin/";
    // With a null data folder the file in share is not considered, and the answer is the program's
    // own folder.
    QTest::newRow("no data folder (Windows)") << QStringList{"share/veltra/English.lpk"} << QString() << "English.lpk"
                                              << "bin/";
}

void tst_Global::programFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, dataFolder);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString &file : files) {
        // The bin folder exists in every row, even with no files in it; the folders of the listed
        // files are added here as needed.
        QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(file).path()));
        // Opening for writing is enough to create the file. It stays empty, as its presence alone
        // decides the folder.
        QFile empty(prefix.filePath(file));
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }

    const QString folder = Global::ProgramFolder(prefix.filePath(QStringLiteral("bin")), dataFolder, language);

    // A plain string comparison, so the result must be free of "..": from bin and ../share/veltra
    // it has to be prefix/share/veltra/ with the closing slash.
    QCOMPARE(folder, prefix.path() + QLatin1Char('/') + expected);
}

void tst_Global::startUpReadsLanguageSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no setting") << QString() << "English.lpk";
    QTest::newRow("stored") << "Deutsch.lpk" << "Deutsch.lpk";
}

void tst_Global::startUpReadsLanguageSetting()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // The null string of the first row leaves the key absent, which is a different case from a
    // stored empty value.
    if (!stored.isNull())
        Global::Settings()->setValue(QStringLiteral("Language"), stored);

    Global::StartUp();

    QCOMPARE(Global::LanguageFile(), expected);
    QCOMPARE(Global::AppPath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // Proves that the settings in use are the isolated ones and not those of the user running the
    // tests.
    QVERIFY(Global::Settings()->fileName().startsWith(m_settings->Folder()));
}

void tst_Global::langTextReadsFileBesideProgram()
{
    // Test functions run in the order of their declaration, so in a full run
    // startUpReadsLanguageSetting has already called StartUp and checked AppPath when it is used
    // here.
    QTemporaryFile language(Global::AppPath() + QStringLiteral("XXXXXX.lpk"));
    QVERIFY(language.open());
    // One record is 4 bytes followed by 100 bytes of text padded with blanks, 104 in all. The two
    // blanks in front of the text must be gone when it is read.
    language.write(QByteArray("0001") + QByteArray("  Memory editor").leftJustified(100, ' '));
    language.write(QByteArray("0002") + QByteArray("Page").leftJustified(100, ' '));
    // Closing writes out the buffered bytes so that LangText can read them; the file itself stays
    // until the object is destroyed.
    language.close();
    Global::Settings()->setValue(QStringLiteral("Language"), QFileInfo(language.fileName()).fileName());
    Global::StartUp();

    QCOMPARE(Global::LangText(1), std::optional<QString>(QStringLiteral("Memory editor")));
    QCOMPARE(Global::LangText(2), std::optional<QString>(QStringLiteral("Page")));
    // The file holds two records, so the third is past its end and gives no value.
    QCOMPARE(Global::LangText(3), std::nullopt);
}

void tst_Global::langTextWithoutFile()
{
    // Start-up must get through a missing file; the lack of it shows later, as a text without a
    // value.
    Global::Settings()->setValue(QStringLiteral("Language"), QStringLiteral("no-such-language.lpk"));
    Global::StartUp();
    QCOMPARE(Global::LangText(1), std::nullopt);
}

void tst_Global::langTextInTheLanguagesCodePage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The bytes tell the code pages apart: D1 F2 F0 are three Cyrillic letters in 1251, but would
    // be accented Latin ones if read as Latin-1.
    QTest::newRow("Russian: 1251") << "Russian.lpk" << QByteArray("\xD1\xF2\xF0.") << QStringLiteral("\u0421\u0442\u0440.");
    QTest::newRow("Polish: 1250") << "Polish.lpk" << QByteArray("\xA3\xF3\xBF") << QStringLiteral("\u0141\u00F3\u017C");
    // Byte 80 is the euro sign in 1252 and a control character in Latin-1; C4 is the same letter
    // in both and could not show the difference.
    QTest::newRow("German: 1252") << "German.lpk" << QByteArray("\x80 \xC4") << QStringLiteral("\u20AC \u00C4");
    QTest::newRow("the user's own: Latin-1") << "Mine.lpk" << QByteArray("\xC4") << QStringLiteral("\u00C4");
}

// A language file is read in its language's code page.
void tst_Global::langTextInTheLanguagesCodePage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Beside the program, where StartUp looks first, under the language's own name.
    QFile language(Global::AppPath() + name);
    // The test writes and later deletes a file under a real language's name, so it must not start
    // when such a file is already there.
    QVERIFY2(!language.exists(), "the build tree holds no language files beside the tests");
    QVERIFY(language.open(QIODevice::WriteOnly));
    language.write(QByteArray("0001") + bytes.leftJustified(100, ' '));
    language.close();
    Global::Settings()->setValue(QStringLiteral("Language"), name);
    Global::StartUp();
    const std::optional<QString> read = Global::LangText(1);
    // Removed before the comparison, since a failed QCOMPARE returns at once and would leave the
    // file behind, and the check for an existing file would then fail in the next run.
    language.remove();
    QCOMPARE(read, std::optional<QString>(text));
}

void tst_Global::centerForm()
{
    QWidget window;
    window.resize(200, 100);
    Global::CenterForm(&window);
    const QRect screen = window.screen()->geometry();
    // QRect::center rounds to whole pixels, so the two centers may differ by one without the
    // window being out of place.
    QVERIFY2(qAbs(window.geometry().center().x() - screen.center().x()) <= 1, "horizontal");
    QVERIFY2(qAbs(window.geometry().center().y() - screen.center().y()) <= 1, "vertical");
}

QTEST_MAIN(tst_Global)
#include "tst_global.moc"
