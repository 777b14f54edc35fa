/*
 * Feeds typed answers to a SearchController and checks what it keeps and what it returns. A search
 * takes two calls: TakePattern() turns text into bytes according to a kind number and returns a
 * problem text, empty on success, and Find() then looks for the pattern in use in a file given by
 * its path. GoTo() needs neither pattern nor file, just the text, the current position and the
 * size. Typed offsets count from 0 and positions from 1, so position 0 is free to mean that no
 * place was reached.
 */
#include "editor/core/searchcontroller.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Find and Go to offset without a window: which answers are kept, which
// pattern stays in use, and where a search or a jump leads.
class tst_SearchController : public QObject
{
    Q_OBJECT

private slots:
    void takePattern_data();
    void takePattern();
    void goTo_data();
    void goTo();
    void goToRefusalInHex();
    void find_data();
    void find();
};

void tst_SearchController::takePattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("pattern");

    QTest::newRow("hex") << "DE AD" << 0 << true << QByteArray("\xDE\xAD");
    QTest::newRow("text with case") << "Ab" << 1 << true << QByteArray("Ab");
    // Three hex digits do not make whole bytes, so the 0x55 that takePattern() sets up first must
    // still be in use.
    QTest::newRow("odd hex keeps the last pattern") << "ABC" << 0 << false << QByteArray("\x55");
    // The euro sign has no Latin-1 byte, so the text cannot become a pattern.
    QTest::newRow("non Latin-1 keeps the last pattern") << QStringLiteral("\u20AC") << 2 << false << QByteArray("\x55");
}

void tst_SearchController::takePattern()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, pattern);

    SearchController search;
    QVERIFY(!search.HasPattern());
    // A known pattern goes in first, so that a refused answer has something to leave in place.
    QVERIFY(search.TakePattern(QStringLiteral("55"), 0).isEmpty());
    const QString problem = search.TakePattern(text, kind);
    QCOMPARE(problem.isEmpty(), accepted);
    if (!accepted)
        QVERIFY(problem.startsWith(QLatin1Char('"') + text + QStringLiteral("\" cannot be searched for")));
    // The answer is the next default whether or not it could be used.
    QCOMPARE(search.FindText(), text);
    QCOMPARE(search.FindKind(), kind);
    QVERIFY(search.HasPattern());
    QCOMPARE(search.Pattern().Bytes(), pattern);
}

void tst_SearchController::goTo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("message");

    // 0x10 is offset 16, which is position 17; the current position plays no part without a sign.
    QTest::newRow("hex offset") << "0x10" << qint64(1) << qint64(17) << QString();
    // A sign makes the number a distance from the current position: 5 - 2 = 3.
    QTest::newRow("relative") << "-2" << qint64(5) << qint64(3) << QString();
    QTest::newRow("last byte") << "31" << qint64(1) << qint64(32) << QString();
    // With 32 bytes the last offset is 31, so 32 is one too many. The expected position 0 also
    // tells goTo() that the jump must not be done.
    QTest::newRow("past the end") << "32" << qint64(1) << qint64(0)
                                  << "\"32\" is not an offset in this file (0 to 31).";
    QTest::newRow("not a number") << "xyz" << qint64(1) << qint64(0)
                                  << "\"xyz\" is not a number. Give the offset in decimal (496), in hex with 0x or h "
                                     "(0x1F0, 1F0h), or from here with a sign (+16, -0x10).";
}

void tst_SearchController::goToRefusalInHex()
{
    SearchController search;
    search.SetHexOffsets(true);
    // The limits follow the display setting, while the quoted answer stays as typed: 32 bytes give
    // 0h to 1Fh.
    QCOMPARE(search.GoTo(QStringLiteral("0x20"), 1, 32).message,
             QStringLiteral("\"0x20\" is not an offset in this file (0h to 1Fh)."));
}

void tst_SearchController::goTo()
{
    QFETCH(QString, text);
    QFETCH(qint64, current);
    QFETCH(qint64, position);
    QFETCH(QString, message);

    SearchController search;
    const CommandOutcome outcome = search.GoTo(text, current, 32);
    QCOMPARE(outcome.position, position);
    QCOMPARE(outcome.done, position > 0);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.warning, !message.isEmpty());
    QCOMPARE(search.GoToText(), text);
}

void tst_SearchController::find_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("message");

    // "AB" stands at 3 and at 9 in "..AB..AB" padded to 12 bytes.
    QTest::newRow("forward") << qint64(1) << true << qint64(3) << QString();
    // Position 4 is the second byte of the first match, so the search moves on to 9.
    QTest::newRow("forward from a match") << qint64(4) << true << qint64(9) << QString();
    // No match begins from 10 to 12, so the search wraps, finds 3 and says so in the message.
    QTest::newRow("forward round the end") << qint64(10) << true << qint64(3)
                                           << "The search went on from the start of the file.";
    QTest::newRow("backward") << qint64(8) << false << qint64(3) << QString();
    QTest::newRow("backward round the start") << qint64(2) << false << qint64(9)
                                              << "The search went on from the end of the file.";
    // 99 is taken as 12, the last byte; going back from there reaches 9 without wrapping, hence no
    // message.
    QTest::newRow("start past the end is the last byte") << qint64(99) << false << qint64(9) << QString();
}

void tst_SearchController::find()
{
    QFETCH(qint64, start);
    QFETCH(bool, forward);
    QFETCH(qint64, position);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("work"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("..AB....AB..");
    // Closing writes out the buffered bytes, so Find(), which gets just the path, can read all
    // twelve.
    file.close();

    SearchController search;
    // Kind 2 ignores case: "ab" has to find the "AB" in the file.
    QVERIFY(search.TakePattern(QStringLiteral("ab"), 2).isEmpty());
    const CommandOutcome outcome = search.Find(path, start, forward, file.size());
    QVERIFY(outcome.done);
    QCOMPARE(outcome.position, position);
    // The whole match is selected, the cursor on its first byte.
    QCOMPARE(outcome.anchor, position + 1);
    QCOMPARE(outcome.message, message);
    QVERIFY(!outcome.warning);

    QVERIFY(search.TakePattern(QStringLiteral("CD"), 1).isEmpty());
    const CommandOutcome missing = search.Find(path, start, forward, file.size());
    QVERIFY(!missing.done);
    QCOMPARE(missing.position, 0);
    QCOMPARE(missing.message, QStringLiteral("\"CD\" was not found."));

    // No file of this name was created, so the search cannot read it. That is reported as a
    // warning with a text, whatever the start and direction.
    const CommandOutcome failed = search.Find(dir.filePath(QStringLiteral("gone")), start, forward, file.size());
    QVERIFY(!failed.done);
    QVERIFY(failed.warning);
    QVERIFY(!failed.message.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SearchController)
#include "tst_searchcontroller.moc"
