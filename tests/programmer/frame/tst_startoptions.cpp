/*
 * Checks what StartOptions::Parse makes of a command line, and that the About box and the version
 * option agree on the version. Each _data function fills a table; Qt Test then runs the function
 * of the same name once per row, which fetches its columns by name, parses the arguments and
 * compares the fields of the Outcome. The argument lists start with the program name, as argv
 * does. The test class holds no state, so rows can be added or reordered freely.
 */
#include "frame/frmabout.h"
#include "frame/startoptions.h"

#include <QtTest>

class tst_StartOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void stationJob_data();
    void stationJob();
    void aboutBoxShowsTheSameVersion();
};

void tst_StartOptions::parse_data()
{
    // The values streamed into each row below must follow the order and types of these columns; a
    // string literal counts as a QString.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exit");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::newRow("no arguments") << QStringList{"veltra"} << false << 0 << QString() << QString();
    // The help and version texts are compared with what StartOptions itself returns, so their
    // wording can change without touching the table. The error messages further down are spelled
    // out and must match to the last newline.
    QTest::newRow("--help") << QStringList{"veltra", "--help"} << true << 0 << StartOptions::HelpText() << QString();
    QTest::newRow("-h") << QStringList{"veltra", "-h"} << true << 0 << StartOptions::HelpText() << QString();
    QTest::newRow("--version") << QStringList{"veltra", "--version"} << true << 0 << StartOptions::VersionText() << QString();
    QTest::newRow("--help beside a Qt option")
        << QStringList{"veltra", "-platform", "offscreen", "--help"} << true << 0 << StartOptions::HelpText() << QString();
    // Options meant for Qt are accepted and leave no trace in the outcome. Both ways of giving a
    // value occur here: "offscreen" as a separate argument and "fusion" after an equals sign.
    QTest::newRow("Qt's options go to QApplication")
        << QStringList{"veltra", "-platform", "offscreen", "-style=fusion", "-reverse"} << false << 0 << QString() << QString();
    // A wrong command line ends the program with status 2, while help and version end it with 0.
    QTest::newRow("Qt option without its value") << QStringList{"veltra", "-platform"} << true << 2
                                                 << "veltra: Missing value after '-platform'.\nTry 'veltra --help' for more information.\n"
                                                 << QString();
    // The message names the option without its dashes: "--port" is reported as 'port'.
    QTest::newRow("unknown option") << QStringList{"veltra", "--port"} << true << 2
                                    << "veltra: Unknown option 'port'.\nTry 'veltra --help' for more information.\n" << QString();
    // One file opens in the memory editor; a second is a mistake.
    QTest::newRow("a file") << QStringList{"veltra", "chip.bin"} << false << 0 << QString() << "chip.bin";
    // "offscreen" has to be taken as the value of -platform; otherwise it would count as the first
    // file and chip.bin as an unexpected second one.
    QTest::newRow("a file beside a Qt option")
        << QStringList{"veltra", "-platform", "offscreen", "chip.bin"} << false << 0 << QString() << "chip.bin";
    QTest::newRow("two files") << QStringList{"veltra", "chip.bin", "other.bin"} << true << 2
                               << "veltra: unexpected argument 'other.bin'\nTry 'veltra --help' for more information.\n"
                               << QString();
}

void tst_StartOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exit);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, file);

    const StartOptions::Outcome outcome = StartOptions::Parse(arguments);

    QCOMPARE(outcome.exit, exit);
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.text, text);
    QCOMPARE(outcome.file, file);
}

void tst_StartOptions::stationJob_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{"veltra"} << 0 << QString() << QString();
    QTest::newRow("--station JOB") << QStringList{"veltra", "--station", "job.json"} << 0 << "job.json" << QString();
    QTest::newRow("--station=JOB") << QStringList{"veltra", "--station=job.json"} << 0 << "job.json" << QString();
    QTest::newRow("beside a file") << QStringList{"veltra", "chip.bin", "--station", "job.json"} << 0 << "job.json" << "chip.bin";
    // Without a value the option is an error, so the station stays empty and the status is 2.
    QTest::newRow("without its job") << QStringList{"veltra", "--station"} << 2 << QString() << QString();
}

void tst_StartOptions::stationJob()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, station);
    QFETCH(QString, file);
    const StartOptions::Outcome outcome = StartOptions::Parse(arguments);
    QCOMPARE(outcome.status, status);
    // No exit column is needed: in this table the program goes on exactly when the status is 0.
    QCOMPARE(outcome.exit, status != 0);
    QCOMPARE(outcome.station, station);
    QCOMPARE(outcome.file, file);
}

void tst_StartOptions::aboutBoxShowsTheSameVersion()
{
    // Drops the final newline and takes everything after the first space, so a text of the form
    // "name 1.2" gives "1.2".
    const QString version = StartOptions::VersionText().trimmed().section(QLatin1Char(' '), 1);
    // An empty version could still match an About text that lacks one, so it is ruled out first.
    QVERIFY(!version.isEmpty());
    QCOMPARE(frmAbout::InfoText(2), QStringLiteral("VELTRA software v ") + version);
}

// A core application without a GUI is enough, as the tests only compare strings and never create a
// window.
QTEST_GUILESS_MAIN(tst_StartOptions)
#include "tst_startoptions.moc"
