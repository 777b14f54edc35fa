#include "station/stationwindow.h"
#include "tests/programmer/station/fakeround.h"
#include "tests/programmer/window/fakeportlist.h"
#include "tests/programmer/window/mainwindow/mainwindowfixture.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// The Production menu and the station it opens, with a round the test plays.
class tst_StationMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entryOpensOneStation();
    void stationOnAJobFile();
    void closingTheProgramDuringARound_data();
    void closingTheProgramDuringARound();

private:
    std::unique_ptr<MainWindowFixture> m_f;
    FakePortList m_ports;
    FakeRound *m_round = nullptr;
    int m_made = 0;
};

void tst_StationMenu::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    m_made = 0;
    m_f->window->SetStationFactory([this](Veltra &owner) {
        ++m_made;
        auto round = std::make_unique<FakeRound>();
        m_round = round.get();
        return new StationWindow(owner.dialogs(), owner.clock(), m_ports, std::move(round), &owner);
    });
}

void tst_StationMenu::cleanup()
{
    if (m_f->window->Station() && m_round->running())
        m_round->end();
    m_f.reset();
}

void tst_StationMenu::entryOpensOneStation()
{
    const QList<QAction *> entries = m_f->window->mnuProduction()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->text(), QStringLiteral("Production station..."));
    QCOMPARE(entries.first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    entries.first()->trigger();
    QVERIFY(m_f->window->Station());
    QVERIFY(m_f->window->Station()->isVisible());
    // A second time brings the same window forward.
    m_f->window->Station()->close();
    entries.first()->trigger();
    QCOMPARE(m_made, 1);
    QVERIFY(m_f->window->Station()->isVisible());
}

void tst_StationMenu::stationOnAJobFile()
{
    QTemporaryDir dir;
    QFile job(dir.filePath(QStringLiteral("job.json")));
    QVERIFY(job.open(QIODevice::WriteOnly));
    job.write(R"({"operation": "program", "chip": "TMS370C036", "ports": "simulator:2"})");
    job.close();
    QVERIFY(m_f->window->ShowStation(job.fileName()));
    QCOMPARE(m_f->window->Station()->job().text(StationJob::Field::Chip), QStringLiteral("TMS370C036"));
    QCOMPARE(m_f->window->Station()->tickedBoxes(), QStringList{QStringLiteral("simulator:2")});
    // A file that is no job says why, and the station stays on the job it had.
    QVERIFY(!m_f->window->ShowStation(dir.filePath(QStringLiteral("missing.json"))));
    QVERIFY(m_f->dialogs.Texts().last().contains(QStringLiteral("missing.json")));
    QCOMPARE(m_f->window->Station()->job().text(StationJob::Field::Chip), QStringLiteral("TMS370C036"));
}

void tst_StationMenu::closingTheProgramDuringARound_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("stays") << false;
    QTest::newRow("closes after the round") << true;
}

void tst_StationMenu::closingTheProgramDuringARound()
{
    QFETCH(bool, yes);
    m_f->window->show();
    QVERIFY(m_f->window->ShowStation());
    StationWindow *station = m_f->window->Station();
    // The round as the job would start it; the window's own checks are another suite's.
    QVERIFY(!m_round->start(station->job(), {QStringLiteral("simulator:1")}));
    m_f->dialogs.AnswerMessages({yes ? Dialogs::Answer::Yes : Dialogs::Answer::No});
    m_f->window->close();
    QVERIFY(m_f->window->isVisible());
    QVERIFY(station->isVisible());
    QCOMPARE(m_round->stops, yes ? 1 : 0);
    m_round->end();
    QCOMPARE(m_f->window->isVisible(), !yes);
    QCOMPARE(station->isVisible(), !yes);
}

QTEST_MAIN(tst_StationMenu)
#include "tst_stationmenu.moc"
