/*
 * Checks how a language is chosen and that its texts are right. The first tests pass environment
 * variables, a stored setting or the system's languages straight into Languages, so the machine's
 * own locale does not matter. The next ones deal with code pages: decoding bytes, comparing the
 * built .lpk files with the .qm files, and running the build's CMake script on a small .ts file.
 * The last ones cover the locale for numbers and dates and the English plural forms, where
 * translators are installed in the application and taken out again.
 */
#include "frame/codepages.h"
#include "frame/languagefile.h"
#include "frame/languages.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Which language each program speaks, and the language files written from
// the translations.
class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void environment_data();
    void environment();
    void setting_data();
    void setting();
    void firstStart_data();
    void firstStart();
    void codePages_data();
    void codePages();
    void languageFilesFollowTheTranslations_data();
    void languageFilesFollowTheTranslations();
    void writtenInTheCodePage_data();
    void writtenInTheCodePage();
    void windowLocale_data();
    void windowLocale();
    void englishPlurals_data();
    void englishPlurals();
};

using Variables = QHash<QString, QString>;

// Each row gives the variables that are set, the system's languages and the code expected.
// Together they fix the order LC_ALL, LC_MESSAGES, LANG, with LANGUAGE put in front of them when a
// locale other than C is set.
void tst_Languages::environment_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("code");
    QTest::newRow("LANG") << Variables{{"LANG", "de_DE.UTF-8"}} << QStringList() << "de";
    QTest::newRow("LC_ALL=C wins over LANG") << Variables{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}} << QStringList()
                                             << "en";
    // A C locale means English even though the system reports German: once a locale variable is
    // set, the system's list is not consulted.
    QTest::newRow("C.UTF-8") << Variables{{"LANG", "C.UTF-8"}} << QStringList{"de-DE"} << "en";
    QTest::newRow("POSIX") << Variables{{"LC_MESSAGES", "POSIX"}, {"LANG", "fr_FR"}} << QStringList() << "en";
    QTest::newRow("LC_MESSAGES over LANG") << Variables{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}
                                           << QStringList() << "fr";
    QTest::newRow("LC_ALL over LC_MESSAGES") << Variables{{"LC_ALL", "pl_PL.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}
                                             << QStringList() << "pl";
    // Italian is not among the program's languages, so the list moves on to Russian and stops
    // there; neither the German after it nor the Spanish of LANG is reached.
    QTest::newRow("LANGUAGE list first") << Variables{{"LANGUAGE", "it:ru:de"}, {"LANG", "es_ES.UTF-8"}}
                                         << QStringList() << "ru";
    QTest::newRow("LANGUAGE not under C") << Variables{{"LANGUAGE", "de"}, {"LC_ALL", "C"}} << QStringList() << "en";
    // LANGUAGE does not count alone: with no locale variable set, German is not taken from it.
    QTest::newRow("LANGUAGE without a locale") << Variables{{"LANGUAGE", "de"}} << QStringList() << "en";
    // A language the program lacks gives English and not the system's German, since LANG has
    // already decided the matter.
    QTest::newRow("unknown language") << Variables{{"LANG", "it_IT.UTF-8"}} << QStringList{"de"} << "en";
    QTest::newRow("modifier") << Variables{{"LANG", "es_ES@euro"}} << QStringList() << "es";
    QTest::newRow("nothing set: the system's") << Variables{} << QStringList{"ru-RU", "en-US"} << "ru";
    QTest::newRow("nothing set, no system") << Variables{} << QStringList() << "en";
}

void tst_Languages::environment()
{
    QFETCH(Variables, variables);
    QFETCH(QStringList, system);
    QFETCH(QString, code);
    const auto variable = [&variables](const char *name) { return variables.value(QLatin1String(name)); };
    QCOMPARE(QLatin1String(Languages::ForEnvironment(variable, system).code), code);
}

// A stored file name decides before the system's languages do; those count when nothing is stored,
// as in the first two rows.
void tst_Languages::setting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("code");
    QTest::newRow("no setting: the system's") << QString() << QStringList{"de-AT", "en"} << "de";
    QTest::newRow("no setting, system unknown") << QString() << QStringList{"it-IT"} << "en";
    QTest::newRow("stored wins") << "Russian.lpk" << QStringList{"de"} << "ru";
    // The name is matched without regard to upper and lower case.
    QTest::newRow("any case") << "polish.LPK" << QStringList() << "pl";
    QTest::newRow("English stored") << "English.lpk" << QStringList{"fr"} << "en";
    // A file name that belongs to no known language gives English, not the system's French,
    // because a setting is present.
    QTest::newRow("the user's own file") << "Mine.lpk" << QStringList{"fr"} << "en";
}

void tst_Languages::setting()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, system);
    QFETCH(QString, code);
    QCOMPARE(QLatin1String(Languages::ForSetting(stored, system).code), code);
}

// The answer is a bare file name. The file for the system's language is taken if one of the
// folders holds it; otherwise the answer is English.lpk.
void tst_Languages::firstStart_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("file");
    QTest::newRow("the system's language") << QStringList{"English.lpk", "German.lpk"} << QStringList{"de-CH"}
                                           << "German.lpk";
    QTest::newRow("its file missing") << QStringList{"English.lpk"} << QStringList{"de-CH"} << "English.lpk";
    QTest::newRow("unknown language") << QStringList{"English.lpk", "German.lpk"} << QStringList{"it"}
                                      << "English.lpk";
    // The file lies in the second folder of the list, yet the result carries no folder part.
    QTest::newRow("second folder") << QStringList{"data/Spanish.lpk"} << QStringList{"es-MX"} << "Spanish.lpk";
}

void tst_Languages::firstStart()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, system);
    QFETCH(QString, file);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Made for every row, so that the second folder exists even when it holds nothing.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("data")));
    for (const QString &name : present) {
        QFile made(folder.filePath(name));
        // The files stay empty, as their presence is all that counts here.
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    const QStringList folders{folder.path(), folder.filePath(QStringLiteral("data"))};
    QCOMPARE(Languages::FirstStartFile(system, folders), file);
}

void tst_Languages::codePages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::newRow("1252") << QByteArray("\x80 \xC4\xE9\xF1") << 1252 << QStringLiteral("\u20AC \u00C4\u00E9\u00F1");
    // The literal is split before the d, which is a hexadecimal digit and would otherwise become
    // part of the escape.
    QTest::newRow("1250") << QByteArray("\xA3\xF3" "d\xBF") << 1250 << QStringLiteral("\u0141\u00F3d\u017C");
    QTest::newRow("1251") << QByteArray("\xD0\xF3\xF1\xF1\xEA\xE8\xE9") << 1251
                          << QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439");
    // With a number that is none of the three code pages each byte becomes the character of the
    // same value: 80 gives U+0080 here, but the euro sign in the 1252 row.
    QTest::newRow("other: Latin-1") << QByteArray("\x80\xC4") << 0 << QStringLiteral("\u0080\u00C4");
}

void tst_Languages::codePages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QCOMPARE(CodePages::Decode(bytes, codePage), text);
}

void tst_Languages::languageFilesFollowTheTranslations_data()
{
    QTest::addColumn<int>("index");
    // Starts at 1, so the entry at index 0 gets no row. The language's code names the row, and the
    // index lets the test look the entry up again.
    for (int i = 1; i < int(Languages::All.size()); ++i)
        QTest::newRow(Languages::All.at(std::size_t(i)).code) << i;
}

// Every record of each language's file is the translation of the English
// record in that language's .qm (English where it has none yet), in the
// language's code page: the editor's captions and the windows agree.
void tst_Languages::languageFilesFollowTheTranslations()
{
    QFETCH(int, index);
    const Languages::Language &language = Languages::All.at(std::size_t(index));
    const QString folder = QStringLiteral(VELTRA_PROGRAM_FOLDER);
    QTranslator translator;
    // QTranslator adds the .qm ending itself, so for German this looks for veltra_de.qm. The
    // translator is asked directly below and is not installed in the application.
    QVERIFY(translator.load(QStringLiteral("veltra_%1").arg(QLatin1String(language.code)), folder));
    LanguageFile english(folder + QStringLiteral("/English.lpk"), 1252);
    LanguageFile translated(folder + QLatin1Char('/') + QLatin1String(language.languageFile), language.codePage);
    QVERIFY(english.isOpen());
    QVERIFY(translated.isOpen());
    // Equal sizes mean equal numbers of records, so a loop bounded by the English file leaves no
    // extra record of the translated one unread.
    QCOMPARE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(language.languageFile)).size(),
             QFileInfo(folder + QStringLiteral("/English.lpk")).size());
    int records = 0;
    // Ends at the first record without a value, which is the one past the end. A blank record
    // gives an empty text, which still has a value, so gaps in the numbering do not end the loop
    // early.
    for (qint16 record = 1; const std::optional<QString> text = english.text(record); ++record) {
        if (text->isEmpty())
            continue;
        // The English text itself is the key, in UTF-8. The result is empty when the .qm has no
        // entry for it, and the next line then expects the English text.
        const QString wanted = translator.translate("LanguageFile", text->toUtf8().constData());
        // Fails also for a translation that cannot survive its record: one longer than 100 bytes,
        // or one with a character its code page lacks.
        QCOMPARE(translated.text(record), std::optional<QString>(wanted.isEmpty() ? *text : wanted));
        ++records;
    }
    // Guards against a pass with next to nothing compared, as with an English file that holds
    // blank records alone.
    QVERIFY(records > 10);
}

void tst_Languages::writtenInTheCodePage_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("translation");
    QTest::newRow("ru 1251") << 1251 << QStringLiteral("\u0421\u0442\u0440\u0430\u043D\u0438\u0446\u0430 \u00AB1\u00BB");
    QTest::newRow("pl 1250") << 1250 << QStringLiteral("Strona \u017C\u00F3\u0142ta \u201E1\u201D");
    QTest::newRow("de 1252") << 1252 << QStringLiteral("Seite \u00C4\u00D6\u00DC\u00DF \u20AC");
    // Holds all five characters that XML replaces with entities, so the writer must turn each of
    // them back.
    QTest::newRow("XML entities") << 1252 << QStringLiteral("\"A\" & <B> 'C'");
}

// The build's writer of a language file from a .ts file, on a small one:
// a finished translation in the code page, English for an unfinished one.
void tst_Languages::writtenInTheCodePage()
{
    QFETCH(int, codePage);
    QFETCH(QString, translation);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile source(folder.filePath(QStringLiteral("English.lpk.txt")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // Number 2 is left out on purpose: texts are found by position, so the gap must become a blank
    // record for "Open" to stay the third. The line starting with # must not become a record.
    source.write("# captions\n1\tPage\n3\tOpen\n");
    source.close();
    QString escaped = translation.toHtmlEscaped();
    // toHtmlEscaped replaces the double quote, the ampersand and the angle brackets but leaves the
    // apostrophe, so that one is added by hand.
    escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    QFile ts(folder.filePath(QStringLiteral("veltra_xx.ts")));
    QVERIFY(ts.open(QIODevice::WriteOnly));
    // "Offen" is marked unfinished and so must not turn up in the output, although it is there to
    // be read.
    ts.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                            "<context>\n    <name>LanguageFile</name>\n"
                            "    <message>\n        <source>Page</source>\n        <translation>%1</translation>\n"
                            "    </message>\n"
                            "    <message>\n        <source>Open</source>\n"
                            "        <translation type=\"unfinished\">Offen</translation>\n    </message>\n"
                            "</context>\n</TS>\n")
                 .arg(escaped)
                 .toUtf8());
    // Both input files are closed before CMake starts, so that it finds their full contents on
    // disk.
    ts.close();
    const QString output = folder.filePath(QStringLiteral("Xx.lpk"));
    QProcess cmake;
    // CMake needs the -D definitions ahead of -P for the script to see them.
    cmake.start(QStringLiteral(VELTRA_CMAKE_COMMAND),
                {QStringLiteral("-DSOURCE=") + source.fileName(), QStringLiteral("-DTS=") + ts.fileName(),
                 QStringLiteral("-DCODEPAGE=%1").arg(codePage), QStringLiteral("-DOUTPUT=") + output,
                 QStringLiteral("-P"), QStringLiteral(VELTRA_TSLPK_SCRIPT)});
    // False when the program cannot be started or takes longer than 60 seconds; the exit code
    // below has a meaning once this has passed.
    QVERIFY(cmake.waitForFinished(60000));
    QVERIFY2(cmake.exitCode() == 0, cmake.readAllStandardError().constData());
    // The highest number is 3, so the file has three records of 104 bytes, 312 in all, with the
    // missing number 2 included.
    QCOMPARE(QFileInfo(output).size(), 3 * LanguageFile::RecordLength);
    LanguageFile written(output, codePage);
    QCOMPARE(written.text(1), std::optional<QString>(translation));
    // An empty text with a value: the record for the gap exists and is blank.
    QCOMPARE(written.text(2), std::optional<QString>(QString()));
    QCOMPARE(written.text(3), std::optional<QString>(QStringLiteral("Open")));
}

// The system's locale is kept, region and all, when its language is the chosen one: German on
// de_AT stays de_AT. Otherwise the language brings its own region, so German on en_US becomes
// de_DE.
void tst_Languages::windowLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("locale");
    QTest::newRow("German on an Austrian system") << "de" << "de_AT" << "de_AT";
    QTest::newRow("German on an American system") << "de" << "en_US" << "de_DE";
    QTest::newRow("Polish on a German system") << "pl" << "de_DE" << "pl_PL";
    // The C locale has no language to match, so it is handled like a foreign system.
    QTest::newRow("Russian on a C system") << "ru" << "C" << "ru_RU";
    QTest::newRow("English on a British system") << "en" << "en_GB" << "en_GB";
    QTest::newRow("English on a French system") << "en" << "fr_FR" << "en_US";
}

void tst_Languages::windowLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, system);
    QFETCH(QString, locale);
    const Languages::Language *chosen = nullptr;
    // The loop variable must be a reference: its address is kept after the loop and has to point
    // into Languages::All, not to a copy that is gone by then.
    for (const Languages::Language &entry : Languages::All) {
        if (language == QLatin1String(entry.code))
            chosen = &entry;
    }
    QVERIFY(chosen);
    const QLocale windows = Languages::WindowLocale(*chosen, QLocale(system));
    QCOMPARE(windows.name(), locale);
    // The numbers and dates of the windows follow it.
    QCOMPARE(windows.toString(1234567), QLocale(locale).toString(1234567));
}

// English speaks its plural forms from veltra_en.qm: "1 byte", never "1 bytes" or "1 byte(s)".
void tst_Languages::englishPlurals_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("stopped after 1 byte") << QByteArray("ChipComparison") << QByteArray("programming stopped after %n bytes") << 1
                                         << "programming stopped after 1 byte";
    QTest::newRow("stopped after 2 bytes") << QByteArray("ChipComparison") << QByteArray("programming stopped after %n bytes") << 2
                                          << "programming stopped after 2 bytes";
    // translate fills in the count alone, so %L1 and %L2 stay in the result for the caller. The
    // singular form says "once" and drops the number altogether.
    QTest::newRow("sent again once") << QByteArray("TForm2") << QByteArray("Block %L1 of %L2, sent again %Ln times") << 1
                                    << "Block %L1 of %L2, sent again once";
    QTest::newRow("sent again 3 times") << QByteArray("TForm2") << QByteArray("Block %L1 of %L2, sent again %Ln times") << 3
                                       << "Block %L1 of %L2, sent again 3 times";
    QTest::newRow("editor: 1 byte") << QByteArray("OffsetText") << QByteArray("%n byte(s)") << 1 << "1 byte";
    // English uses the plural form for zero too, so a test for "more than one" would be the wrong
    // rule.
    QTest::newRow("editor: 0 bytes") << QByteArray("OffsetText") << QByteArray("%n byte(s)") << 0 << "0 bytes";
    QTest::newRow("checksum: 1 bit") << QByteArray("ChecksumDefinition")
                                    << QByteArray("The polynomial, the initial value and the final XOR must fit in %n bit(s).") << 1
                                    << "The polynomial, the initial value and the final XOR must fit in 1 bit.";
}

void tst_Languages::englishPlurals()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(int, count);
    QFETCH(QString, text);
    // The plural forms come from an installed translator; without one, translate would return the
    // source text with the number put in, such as "1 byte(s)".
    QVERIFY(Languages::Install(Languages::English(), {QStringLiteral(VELTRA_PROGRAM_FOLDER)}));
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(), nullptr, count), text);
    // Takes out the translators that belong to the application object, so the next row's Install
    // starts without them. findChildren returns a list of its own, so deleting the children while
    // walking through it does not disturb the loop.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QTEST_GUILESS_MAIN(tst_Languages)
#include "tst_languages.moc"
