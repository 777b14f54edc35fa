#include "frame/frmabout.h"
#include "frame/startoptions.h"

#include <QtTest>

class tst_StartOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void aboutBoxShowsTheSameVersion();
};

void tst_StartOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exit");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("no arguments") << QStringList{"veltra"} << false << 0 << QString();
    QTest::newRow("--help") << QStringList{"veltra", "--help"} << true << 0 << StartOptions::HelpText();
    QTest::newRow("-h") << QStringList{"veltra", "-h"} << true << 0 << StartOptions::HelpText();
    QTest::newRow("--version") << QStringList{"veltra", "--version"} << true << 0 << StartOptions::VersionText();
    QTest::newRow("--help beside a Qt option")
        << QStringList{"veltra", "-platform", "offscreen", "--help"} << true << 0 << StartOptions::HelpText();
    QTest::newRow("Qt's options go to QApplication")
        << QStringList{"veltra", "-platform", "offscreen", "-style=fusion", "-reverse"} << false << 0 << QString();
    QTest::newRow("Qt option without its value") << QStringList{"veltra", "-platform"} << true << 2
                                                 << "veltra: Missing value after '-platform'.\nTry 'veltra --help' for more information.\n";
    QTest::newRow("unknown option") << QStringList{"veltra", "--port"} << true << 2
                                    << "veltra: Unknown option 'port'.\nTry 'veltra --help' for more information.\n";
    QTest::newRow("argument") << QStringList{"veltra", "chip.bin"} << true << 2
                              << "veltra: unexpected argument 'chip.bin'\nTry 'veltra --help' for more information.\n";
}

void tst_StartOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exit);
    QFETCH(int, status);
    QFETCH(QString, text);

    const StartOptions::Outcome outcome = StartOptions::Parse(arguments);

    QCOMPARE(outcome.exit, exit);
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.text, text);
}

void tst_StartOptions::aboutBoxShowsTheSameVersion()
{
    const QString version = StartOptions::VersionText().trimmed().section(QLatin1Char(' '), 1);
    QVERIFY(!version.isEmpty());
    QCOMPARE(frmAbout::InfoText(2), QStringLiteral("VELTRA software v ") + version);
}

QTEST_GUILESS_MAIN(tst_StartOptions)
#include "tst_startoptions.moc"
