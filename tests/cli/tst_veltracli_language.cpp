/*
 * Starts the built command-line programs as child processes under chosen locales and compares
 * their exit status, standard output and standard error. initTestCase() comes first: it fills one
 * temporary folder with a copy of veltra-cli and a tiny German catalogue compiled from known
 * texts, and the first two tests run that copy. The last test runs the programs where the build
 * put them, with the catalogues found there. Every start goes through run(), which sets the locale
 * and a private home and hands back a Run for the test to judge.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// veltra-cli speaks the locale's language: under LANG=de_DE.UTF-8 its
// messages and --help are German, under LC_ALL=C English; what programs read
// (--json, the exit status) is the same in both. veltra answers --help in
// the same language.
class tst_VeltraCliLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void germanWithGermanTranslations_data();
    void germanWithGermanTranslations();
    void sameJsonInEveryLanguage_data();
    void sameJsonInEveryLanguage();
    void buildTranslationsUsed_data();
    void buildTranslationsUsed();

private:
    struct Run
    {
        // Stays -1 when the program did not start, crashed or ran out of time, so a comparison
        // with an expected status of 0 or 2 fails.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // locale: "C" for LC_ALL=C, otherwise the LANG given (LC_ALL unset).
    Run run(const QString &program, const QStringList &arguments, const QString &locale) const;
    // The copy keeps the file name of the built program, including any suffix the platform gives
    // it.
    QString fixtureProgram() const
    {
        return m_folder.filePath(QStringLiteral("bin/") + QFileInfo(QStringLiteral(VELTRA_CLI_PATH)).fileName());
    }

    // Shared by all tests of the class and removed with the object. It holds bin/ with the copied
    // program and its catalogue, and home/ for what the runs write.
    QTemporaryDir m_folder;
};

namespace {

// Makes text fit for the XML of a .ts file. The apostrophe is replaced last: done first, the
// ampersand of its entity would itself be escaped and the source text would no longer match the
// program's.
QString Escaped(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    return escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

QByteArray Message(const char *context, const QString &source, const QString &translation)
{
    // All three values go into one arg() call, which fills the places in a single pass. Chained
    // calls would also replace the %1 and %2 that belong to the message texts themselves.
    return QStringLiteral("<context><name>%1</name><message><source>%2</source><translation>%3</translation>"
                          "</message></context>\n")
        .arg(QLatin1String(context), Escaped(source), Escaped(translation))
        .toUtf8();
}

// The texts of the fixture's German translations.
const QString UnknownCommand = QStringLiteral("unbekannter Befehl \u00BB%1\u00AB");
// %1 occurs twice and both places take the program name; %2 takes the finished error text.
const QString SeeHelp = QStringLiteral("%1: %2 (siehe \u201E%1 --help\u201C)\n");
const QString ChipsPage = QStringLiteral("Aufruf: veltra-cli chips [--json]\nListet die acht Chips auf.\n");

} // namespace

// Qt Test runs this once before the other tests, and a failure here keeps them from running.
void tst_VeltraCliLanguage::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The program and a small German translation beside it, where it looks.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QFile::copy(QStringLiteral(VELTRA_CLI_PATH), fixtureProgram()));
    // The English help page is the lookup key of its own translation, so it is taken from the
    // program's output instead of being repeated here. A changed help text then needs no change in
    // this fixture.
    const Run english = run(QStringLiteral(VELTRA_CLI_PATH), {QStringLiteral("help"), QStringLiteral("chips")},
                            QStringLiteral("C"));
    QCOMPARE(english.exitCode, 0);
    QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n";
    ts += Message("ArgumentParser", QStringLiteral("unknown command '%1'"), UnknownCommand);
    ts += Message("CliApplication", QStringLiteral("%1: %2 (see '%1 --help')\n"), SeeHelp);
    ts += Message("CliHelp", QString::fromUtf8(english.out), ChipsPage);
    ts += "</TS>\n";
    const QString tsPath = m_folder.filePath(QStringLiteral("veltra_de.ts"));
    QFile file(tsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ts);
    // Closing flushes the text to disk before lrelease, a separate process, reads it.
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(VELTRA_LRELEASE_PATH),
                   {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), m_folder.filePath(QStringLiteral("bin/veltra_de.qm"))});
    // Also false if lrelease could not be started at all.
    QVERIFY(lrelease.waitForFinished(60000));
    QCOMPARE(lrelease.exitCode(), 0);
}

// Does not assert anything itself: a failed run comes back as a Run with exitCode -1, and the
// caller's comparisons report it.
tst_VeltraCliLanguage::Run tst_VeltraCliLanguage::run(const QString &program, const QStringList &arguments,
                                                      const QString &locale) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A home of the test's own keeps the user's settings out of the result. All runs share it, so
    // a file left by one is there for the next.
    const QString home = m_folder.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    // All four are cleared because LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG; one
    // inherited from the developer's shell would decide the language instead of the value set
    // below.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(locale == QLatin1String("C") ? QStringLiteral("LC_ALL") : QStringLiteral("LANG"), locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    // Relative names in the arguments, such as chip.eeprom, land in the private home.
    process.setWorkingDirectory(home);
    process.start(program, arguments);
    // The child sees end of input at once and cannot sit waiting for an answer.
    process.closeWriteChannel();
    Run result;
    if (!process.waitForFinished(60000)) {
        // After the kill the process is waited for, so that the QProcess is not destroyed with its
        // child still running.
        process.kill();
        process.waitForFinished();
        return result;
    }
    // After a crash exitCode() carries no meaning, hence the -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void tst_VeltraCliLanguage::germanWithGermanTranslations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help page") << QStringList{"help", "chips"} << 0 << ChipsPage << QString();
    QTest::newRow("--help of a command") << QStringList{"chips", "--help"} << 0 << ChipsPage << QString();
    // The expected line comes from the fixture's own templates: "veltra-cli: unbekannter Befehl
    // »frob« (siehe „veltra-cli --help“)".
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << QString()
                                     << SeeHelp.arg(QStringLiteral("veltra-cli"), UnknownCommand.arg(QStringLiteral("frob")));
}

void tst_VeltraCliLanguage::germanWithGermanTranslations()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run german = run(fixtureProgram(), arguments, QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(german.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(german.out), out);
    QCOMPARE(QString::fromUtf8(german.err), err);
    // The same program under LC_ALL=C: English.
    const Run english = run(fixtureProgram(), arguments, QStringLiteral("C"));
    QCOMPARE(english.exitCode, exitCode);
    // Each row checks the stream it uses. For the unknown command out is empty, and any output
    // starts with an empty array; for the help rows err is empty and the next check passes without
    // looking.
    QVERIFY(english.out.startsWith(out.isEmpty() ? QByteArray() : QByteArray("Usage: veltra-cli chips")));
    QVERIFY(err.isEmpty() || english.err.contains("unknown command 'frob'"));
}

void tst_VeltraCliLanguage::sameJsonInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("chips") << QStringList{"chips", "--json"};
    QTest::newRow("usage error") << QStringList{"frob", "--json"};
    QTest::newRow("checksum refused") << QStringList{"checksum", "no-such-file.bin", "--algo=sum8", "--json"};
    // The simulated chip's file is a relative name, so both runs of this row use the same file in
    // the shared home.
    QTest::newRow("simulated verify") << QStringList{"-p", "simulator", "-c", "TMS370C756A", "--sim-instant",
                                                     "--sim-chip=chip.eeprom", "verify", "--json"};
    QTest::newRow("unknown chip") << QStringList{"-p", "simulator", "-c", "TMS999", "read", "x.bin", "--json"};
}

void tst_VeltraCliLanguage::sameJsonInEveryLanguage()
{
    QFETCH(QStringList, arguments);
    const Run english = run(fixtureProgram(), arguments, QStringLiteral("C"));
    const Run german = run(fixtureProgram(), arguments, QStringLiteral("de_DE.UTF-8"));
    // Two runs that both failed to start would agree with each other, -1 and no output; this check
    // keeps them from passing as equal.
    QVERIFY(!english.out.isEmpty());
    QCOMPARE(german.exitCode, english.exitCode);
    QCOMPARE(german.out, english.out);
}

void tst_VeltraCliLanguage::buildTranslationsUsed_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QString>("code");
    // Five languages for two programs make ten rows. The context differs because the two programs
    // keep their help text under different names in the catalogue.
    for (const char *code : {"de", "fr", "es", "pl", "ru"}) {
        QTest::newRow(qPrintable(QStringLiteral("veltra-cli, ") + QLatin1String(code)))
            << QStringLiteral(VELTRA_CLI_PATH) << QByteArray("CliHelp") << QString::fromLatin1(code);
        QTest::newRow(qPrintable(QStringLiteral("veltra, ") + QLatin1String(code)))
            << QStringLiteral(VELTRA_PATH) << QByteArray("StartOptions") << QString::fromLatin1(code);
    }
}

// The programs as built, with the translations the build put beside them:
// their --help is the translation of the English one (English while the
// translation is unfinished). veltra answers --help in the terminal's
// language as veltra-cli does.
void tst_VeltraCliLanguage::buildTranslationsUsed()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, context);
    QFETCH(QString, code);
    QTranslator translator;
    // Loads the same catalogue the program should find, for example veltra_de.qm in the program's
    // own folder, to work out the expected text independently of the program.
    QVERIFY(translator.load(QStringLiteral("veltra_") + code, QFileInfo(program).absolutePath()));
    const Run english = run(program, {QStringLiteral("--help")}, QStringLiteral("C"));
    // For "de" this is LANG=de_XX.UTF-8: the territory matches no real country, so the catalogue
    // has to be found by the language alone.
    const Run translated = run(program, {QStringLiteral("--help")}, code + QStringLiteral("_XX.UTF-8"));
    QCOMPARE(english.exitCode, 0);
    QCOMPARE(translated.exitCode, 0);
    // Empty when the catalogue has no entry for the complete text; the loop below then looks for a
    // split.
    QString wanted = translator.translate(context.constData(), english.out.constData());
    // veltra-cli's overview is followed by the production record's note, a
    // message of its own: the help is then the two translations one after
    // the other.
    for (qsizetype at = english.out.indexOf('\n'); wanted.isEmpty() && at > 0; at = english.out.indexOf('\n', at + 1)) {
        // Tries each newline as the seam until both halves have a translation. The newline belongs
        // to the second half: "A\nB\n" split at 1 gives "A" and "\nB\n".
        const QString head = translator.translate(context.constData(), english.out.left(at).constData());
        const QString tail = translator.translate(context.constData(), english.out.mid(at).constData());
        if (!head.isEmpty() && !tail.isEmpty())
            wanted = head + tail;
    }
    // Without this an untranslated help text would surface as a puzzling comparison with an empty
    // string.
    QVERIFY(!wanted.isEmpty());
    QCOMPARE(QString::fromUtf8(translated.out), wanted);
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_VeltraCliLanguage)
#include "tst_veltracli_language.moc"
