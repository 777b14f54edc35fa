/*
 * Drives a ProgressRenderer through Begin, Update, Note and Finish and compares the exact pieces
 * of text it hands to its sink. A Recorder takes the place of the terminal and keeps each piece as
 * one list element, so the tests see how often something was written as well as what. Elapsed and
 * remaining seconds are passed in as plain numbers, so the expected texts do not depend on a
 * clock.
 */
#include "cli/progressrenderer.h"

#include <QtTest>

class tst_ProgressRenderer : public QObject
{
    Q_OBJECT

private slots:
    void linesEveryTenPercent();
    void linesSkipStepsPassedAtOnce();
    void barRedrawsOneLine();
    void barWipesALongerLine();
    void silentWritesNothing();
    void noteIsALineOfItsOwn_data();
    void noteIsALineOfItsOwn();
    void duration_data();
    void duration();
};

namespace {

// The lambda holds a pointer to this object, so a Recorder must neither move nor die before the
// renderer that writes to it. Each test declares it first, which destroys it last.
struct Recorder
{
    QStringList parts;
    ProgressRenderer::Sink sink()
    {
        return [this](const QString &text) { parts.append(text); };
    }
};

} // namespace

void tst_ProgressRenderer::linesEveryTenPercent()
{
    Recorder out;
    ProgressRenderer progress(ProgressRenderer::Style::Lines, out.sink());
    progress.Begin(QStringLiteral("read"));
    // Of 513 updates only ten write. 51 of 512 is 9.96% and stays silent; 52 is 10.16% and gives
    // the first line, at 52 * 0.075 = 3.9 s.
    for (qint64 done = 0; done <= 512; ++done)
        progress.Update(done, 512, double(done) * 0.075, 0);
    progress.Finish();
    QCOMPARE(out.parts.size(), 10);
    QCOMPARE(out.parts.first(), QStringLiteral("read: 10% (52/512 bytes, 3.9 s)\n"));
    QCOMPARE(out.parts.at(4), QStringLiteral("read: 50% (256/512 bytes, 19.2 s)\n"));
    QCOMPARE(out.parts.last(), QStringLiteral("read: 100% (512/512 bytes, 38.4 s)\n"));
}

void tst_ProgressRenderer::linesSkipStepsPassedAtOnce()
{
    Recorder out;
    ProgressRenderer progress(ProgressRenderer::Style::Lines, out.sink());
    progress.Begin(QStringLiteral("program"));
    progress.Update(5, 256, 0.1, 0);
    // 200 of 256 is 78.1%, so the steps from 10 to 70 are passed in one update and only the last
    // gets a line.
    progress.Update(200, 256, 0.5, 0);
    progress.Update(256, 256, 12.2, 0);
    // A new Begin starts the steps again; if the 100% of the phase before were kept, 26 of 256
    // (10.2%) would write nothing.
    progress.Begin(QStringLiteral("verify"));
    progress.Update(26, 256, 2.0, 0);
    QCOMPARE(out.parts,
             QStringList({QStringLiteral("program: 70% (200/256 bytes, 0.5 s)\n"),
                          QStringLiteral("program: 100% (256/256 bytes, 12.2 s)\n"),
                          QStringLiteral("verify: 10% (26/256 bytes, 2.0 s)\n")}));
}

void tst_ProgressRenderer::barRedrawsOneLine()
{
    Recorder out;
    ProgressRenderer progress(ProgressRenderer::Style::Bar, out.sink());
    progress.Begin(QStringLiteral("read"));
    // Half of the 30 cells are filled, the rate is 256 / 19.4 = 13.2 B/s, and 19.2 s left shows as
    // 0:19.
    progress.Update(256, 512, 19.4, 19.2);
    QCOMPARE(out.parts.size(), 1);
    const QString expected = QStringLiteral("\rread [") + QString(15, QLatin1Char('#')) + QString(15, QLatin1Char('.'))
        + QStringLiteral("] 256/512 bytes  13.2 B/s  0:19 left");
    QCOMPARE(out.parts.first(), expected);
    progress.Finish();
    QCOMPARE(out.parts.last(), QStringLiteral("\n"));
    // The line is already ended, so a second Finish must not add an empty one.
    progress.Finish();
    QCOMPARE(out.parts.size(), 2);
}

void tst_ProgressRenderer::barWipesALongerLine()
{
    Recorder out;
    ProgressRenderer progress(ProgressRenderer::Style::Bar, out.sink());
    progress.Begin(QStringLiteral("read"));
    progress.Update(100, 512, 1.0, 1000.0);
    // Rate and time left both get shorter here, and a carriage return erases nothing, so the new
    // line needs trailing spaces to cover the old one's tail.
    progress.Update(101, 512, 1000.0, 1.0);
    QVERIFY(out.parts.at(1).size() >= out.parts.at(0).size());
    QVERIFY(out.parts.at(1).endsWith(QLatin1Char(' ')));
}

void tst_ProgressRenderer::silentWritesNothing()
{
    Recorder out;
    ProgressRenderer progress(ProgressRenderer::Style::Silent, out.sink());
    progress.Begin(QStringLiteral("read"));
    progress.Update(512, 512, 38.6, 0);
    progress.Finish();
    QVERIFY(out.parts.isEmpty());
}

void tst_ProgressRenderer::noteIsALineOfItsOwn_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("parts");
    const QString note = QStringLiteral("erase: the box erases the TMS370C756A\n");
    QTest::newRow("lines") << int(ProgressRenderer::Style::Lines) << QStringList{note};
    // A bar drawn before is ended first.
    QTest::newRow("bar") << int(ProgressRenderer::Style::Bar) << QStringList{QStringLiteral("\n"), note};
    QTest::newRow("silent") << int(ProgressRenderer::Style::Silent) << QStringList();
}

void tst_ProgressRenderer::noteIsALineOfItsOwn()
{
    QFETCH(int, style);
    QFETCH(QStringList, parts);
    Recorder out;
    ProgressRenderer progress(ProgressRenderer::Style(style), out.sink());
    progress.Begin(QStringLiteral("erase"));
    progress.Update(1, 512, 0.1, 0);
    // Drops the bar's redraws, which the rows do not list; what stays is the line end that comes
    // before the note.
    out.parts.removeIf([](const QString &part) { return part.startsWith(QLatin1Char('\r')); });
    progress.Note(QStringLiteral("the box erases the TMS370C756A"));
    QCOMPARE(out.parts, parts);
}

void tst_ProgressRenderer::duration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0:00";
    QTest::newRow("rounds") << 19.6 << "0:20";
    QTest::newRow("minute") << 83.0 << "1:23";
    QTest::newRow("negative") << -3.0 << "0:00";
}

void tst_ProgressRenderer::duration()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(ProgressRenderer::FormatDuration(seconds), text);
}

QTEST_GUILESS_MAIN(tst_ProgressRenderer)
#include "tst_progressrenderer.moc"
