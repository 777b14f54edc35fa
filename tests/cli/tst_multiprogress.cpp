/*
 * Drives one MultiProgress with the renderers of several ports and checks the exact text it hands
 * to its writer. The writer is a lambda that appends each piece to a list, so the tests see both
 * the text and how many writes were made. A renderer is fetched by the port's index in the list
 * given to the constructor; Begin names the operation before Update or Note reports on it. The
 * styles covered are lines, bars and silence.
 */
#include "cli/multiprogress.h"

#include <QtTest>

class tst_MultiProgress : public QObject
{
    Q_OBJECT

private slots:
    void linesCarryThePortsName();
    void barsRedrawOneLinePerPortInPlace();
    void silentShowsNothing();
    void barsFitTheTerminal_data();
    void barsFitTheTerminal();
};

void tst_MultiProgress::linesCarryThePortsName()
{
    QStringList written;
    MultiProgress progress(ProgressRenderer::Style::Lines, {QStringLiteral("Comm1"), QStringLiteral("simulator:2")},
                           [&written](const QString &text) { written << text; });
    progress.rendererFor(1).Begin(QStringLiteral("program"));
    progress.rendererFor(1).Update(52, 512, 0.2, 20.0);
    progress.rendererFor(0).Begin(QStringLiteral("read"));
    // 10 of 512 bytes is just under 2 %, and no line is expected for it. The next update, 103 of
    // 512, is 20 % and gives one.
    progress.rendererFor(0).Update(10, 512, 0.8, 37.0);
    progress.rendererFor(0).Update(103, 512, 8.0, 30.0);
    // The names are padded to the longest: "simulator:2" has 11 characters and two blanks follow,
    // so "Comm1" gets eight. The lines come in the order of the calls, not of the ports.
    QCOMPARE(written, (QStringList{QStringLiteral("simulator:2  program: 10% (52/512 bytes, 0.2 s)\n"),
                                   QStringLiteral("Comm1        read: 20% (103/512 bytes, 8.0 s)\n")}));
}

void tst_MultiProgress::barsRedrawOneLinePerPortInPlace()
{
    QStringList written;
    MultiProgress progress(ProgressRenderer::Style::Bar, {QStringLiteral("A"), QStringLiteral("Comm2")},
                           [&written](const QString &text) { written << text; });
    progress.rendererFor(0).Begin(QStringLiteral("program"));
    progress.rendererFor(0).Update(0, 256, 0.0, 12.0);
    progress.rendererFor(1).Begin(QStringLiteral("erase"));
    progress.rendererFor(1).Note(QStringLiteral("the box erases the chip"));
    // Four calls but two writes: Begin alone draws nothing, while Update and Note each redraw the
    // whole block.
    QCOMPARE(written.size(), 2);
    // The block has a line for each port from the start, even for Comm2, which has not begun; the
    // later step up by two lines depends on that. The 12 seconds left appear as 0:12.
    QCOMPARE(written.at(0), QStringLiteral("\r\x1b[KA      program [..............................] 0/256 bytes  0.0 B/s  0:12 left\n"
                                           "\r\x1b[KComm2  \n"));
    // The block is redrawn where it stands: two lines up, each line wiped.
    QCOMPARE(written.at(1), QStringLiteral("\x1b[2A\r\x1b[KA      program [..............................] 0/256 bytes  0.0 B/s  0:12 left\n"
                                           "\r\x1b[KComm2  erase: the box erases the chip\n"));
    progress.restart();
    progress.rendererFor(1).Update(128, 256, 1.0, 1.0);
    // After restart() the text begins without the step up, so the new block is drawn below and
    // does not overwrite the old one.
    QVERIFY(written.last().startsWith(QStringLiteral("\r\x1b[KA  ")));
}

// Even a finished transfer and a note must not reach the writer.
void tst_MultiProgress::silentShowsNothing()
{
    QStringList written;
    MultiProgress progress(ProgressRenderer::Style::Silent, {QStringLiteral("A")}, [&written](const QString &text) { written << text; });
    progress.rendererFor(0).Begin(QStringLiteral("read"));
    progress.rendererFor(0).Update(512, 512, 1.0, 0.0);
    progress.rendererFor(0).Note(QStringLiteral("x"));
    QVERIFY(written.isEmpty());
}

void tst_MultiProgress::barsFitTheTerminal_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("80, two simulators") << 80 << QStringList{"simulator:1", "simulator:2"};
    // The first name alone is over 60 characters, which leaves too little of the 80 columns for a
    // full bar of 30 cells beside it.
    QTest::newRow("80, by-id names") << 80 << QStringList{"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "Comm2"};
    QTest::newRow("40") << 40 << QStringList{"Comm1", "Comm2", "Comm3"};
}

// A line as wide as the terminal would wrap, and the redraw, which goes up
// one line per port, would land in the wrong place.
void tst_MultiProgress::barsFitTheTerminal()
{
    QFETCH(int, columns);
    QFETCH(QStringList, ports);
    QStringList written;
    MultiProgress progress(ProgressRenderer::Style::Bar, ports, [&written](const QString &text) { written << text; }, columns);
    for (qsizetype i = 0; i < ports.size(); ++i) {
        progress.rendererFor(i).Begin(QStringLiteral("program"));
        progress.rendererFor(i).Update(100 + i, 512, 1.5, 1234.0);
    }
    QVERIFY(!written.isEmpty());
    // The last write holds the whole block, so it shows all ports with their final state.
    const QStringList lines = written.last().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), ports.size());
    for (QString line : lines) {
        // The control sequences take up no columns and must not be counted. With the wipe and the
        // carriage return gone, the step up stands at the very start of the first line, where the
        // pattern looks for it.
        line.remove(QStringLiteral("\x1b[K")).remove(QLatin1Char('\r')).remove(QRegularExpression(QStringLiteral("^\\x1b\\[\\d+A")));
        QVERIFY2(line.size() < columns, qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(tst_MultiProgress)
#include "tst_multiprogress.moc"
