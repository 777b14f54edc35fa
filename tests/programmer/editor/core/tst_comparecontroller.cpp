/*
 * Compares a work file with another file and checks the count, the walk from one difference to the
 * next, and the texts shown to the user. Positions passed in and out count from 1, with 0 for no
 * position, while the offsets in the messages count from 0. The count belongs to the last
 * comparison that ran to its end: an edit updates it through Change, a failed or stopped
 * comparison leaves it alone, and Reset clears it. Each test writes its files into a directory of
 * its own.
 */
#include "editor/core/comparecontroller.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Compare with file without a window: what a comparison counts, where the
// next and previous differences lie, what the user is told at either end,
// and that an edit keeps the count right.
class tst_CompareController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void compare_data();
    void compare();
    void findDifference_data();
    void findDifference();
    void lengthNoteInHex();
    void editKeepsCount();
    void failedCompareKeepsTheLast();

private:
    // Gives back the path even when the file could not be written; the comparison that follows
    // then has to show the failure.
    QString Write(const QString &name, const QByteArray &bytes);
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_CompareController::init()
{
    // Replacing the pointer deletes the previous directory object, which removes its files, so no
    // row sees those of another.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString tst_CompareController::Write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void tst_CompareController::compare_data()
{
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("note");

    QTest::newRow("equal") << QByteArray("ABCDEFGH") << qint64(0) << "   Differences: 0";
    QTest::newRow("two differ") << QByteArray("AbCDEFGh") << qint64(2) << "   Differences: 2";
    // The missing bytes can be walked to; the extra ones cannot.
    QTest::newRow("shorter") << QByteArray("ABCDEF") << qint64(2)
                             << "   Differences: 2 (the file is 2 bytes shorter)";
    // The three extra bytes appear in the note alone; the count stays 0, because they have no
    // position in the document.
    QTest::newRow("longer") << QByteArray("ABCDEFGHIJK") << qint64(0)
                            << "   Differences: 0 (the file is 3 bytes longer)";
    // Each of the eight document bytes lacks a counterpart, so each counts as a difference.
    QTest::newRow("empty") << QByteArray() << qint64(8) << "   Differences: 8 (the file is 8 bytes shorter)";
    QTest::newRow("one byte shorter") << QByteArray("ABCDEFG") << qint64(1)
                                      << "   Differences: 1 (the file is 1 byte shorter)";
}

void tst_CompareController::compare()
{
    QFETCH(QByteArray, other);
    QFETCH(qint64, count);
    QFETCH(QString, note);

    CompareController compare;
    QVERIFY(compare.SumsNote().isEmpty());
    // Without a comparison the answer is an empty array, not eight cleared bits.
    QCOMPARE(compare.Differences(1, 8), QBitArray());
    const CommandOutcome outcome = compare.Compare(Write("work", "ABCDEFGH"), Write("other", other));
    QVERIFY(outcome.done);
    QVERIFY(outcome.message.isEmpty());
    QVERIFY(compare.IsActive());
    QCOMPARE(compare.DifferenceCount(), count);
    QCOMPARE(compare.SumsNote(), note);
    // The array has one set bit for each differing byte, so over the whole document it must agree
    // with the count.
    QCOMPARE(compare.Differences(1, 8).count(true), count);

    compare.Reset();
    QVERIFY(!compare.IsActive());
    QCOMPARE(compare.DifferenceCount(), 0);
    QVERIFY(compare.SumsNote().isEmpty());
}

void tst_CompareController::findDifference_data()
{
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("message");

    // The search leaves out the byte it starts from: byte 2 differs as well, yet the answer is 8.
    QTest::newRow("next") << QByteArray("AbCDEFGh") << qint64(2) << true << qint64(8) << QString();
    QTest::newRow("previous") << QByteArray("AbCDEFGh") << qint64(8) << false << qint64(2) << QString();
    // The one difference is the current byte itself, so there is nothing after it.
    QTest::newRow("none after") << QByteArray("AbCDEFGH") << qint64(2) << true << qint64(0)
                                << "No difference after this byte.";
    QTest::newRow("none before") << QByteArray("AbCDEFGH") << qint64(2) << false << qint64(0)
                                 << "No difference before this byte.";
    // The other file holds six bytes, so byte 7 is the first missing one and counts as the next
    // difference.
    QTest::newRow("missing bytes can be walked to") << QByteArray("ABCDEF") << qint64(1) << true << qint64(7)
                                                    << QString();
    // Position 8 is the last byte. The other file has offsets 0 to 5, so the message names 6, the
    // first offset it lacks.
    QTest::newRow("none after, file shorter") << QByteArray("ABCDEF") << qint64(8) << true << qint64(0)
                                              << "No difference after this byte. The file is 2 bytes shorter: "
                                                 "it ends before offset 6.";
    // The extra bytes lie past the document's end: nowhere to go.
    QTest::newRow("none after, file longer") << QByteArray("ABCDEFGHIJK") << qint64(1) << true << qint64(0)
                                             << "No difference after this byte. The file is 3 bytes longer: "
                                                "it goes on after offset 7, the document's end.";
    // The note on the length is added when searching forward; backward the plain message is
    // enough, as the extra bytes lie the other way.
    QTest::newRow("none before, file longer") << QByteArray("ABCDEFGHIJK") << qint64(8) << false << qint64(0)
                                              << "No difference before this byte.";
}

void tst_CompareController::findDifference()
{
    QFETCH(QByteArray, other);
    QFETCH(qint64, current);
    QFETCH(bool, forward);
    QFETCH(qint64, position);
    QFETCH(QString, message);

    CompareController compare;
    QVERIFY(compare.Compare(Write("work", "ABCDEFGH"), Write("other", other)).done);
    const CommandOutcome outcome = compare.FindDifference(current, forward, 8);
    // A position of 0 in the table stands for nothing found, and done has to be false just then.
    QCOMPARE(outcome.done, position > 0);
    QCOMPARE(outcome.position, position);
    QCOMPARE(outcome.message, message);
    // Finding nothing is an ordinary answer, not a warning.
    QVERIFY(!outcome.warning);
}

// Offsets in the base the View menu sets.
void tst_CompareController::lengthNoteInHex()
{
    CompareController compare;
    compare.SetHexOffsets(true);
    QVERIFY(compare.Compare(Write("work", QByteArray(40, 'A')), Write("other", QByteArray(41, 'A'))).done);
    // The last of 40 bytes has offset 39, which is 27h.
    QCOMPARE(compare.FindDifference(1, true, 40).message,
             QStringLiteral("No difference after this byte. The file is 1 byte longer: "
                            "it goes on after offset 27h, the document's end."));
}

void tst_CompareController::editKeepsCount()
{
    const QString work = Write("work", "ABCDEFGH");
    CompareController compare;
    QVERIFY(compare.Compare(work, Write("other", "AbCDEFGh")).done);
    QCOMPARE(compare.DifferenceCount(), 2);
    // The work file changes first, then the controller hears of it.
    QFile file(work);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // seek counts from 0, so this is byte 2, the position given to Change below.
    file.seek(1);
    file.write("b");
    // Closing writes out the buffered byte, so the file on disk is up to date when Change is
    // called.
    file.close();
    // Byte 2 of the other file is "b": the edit makes the two equal there, and the count falls
    // from 2 to 1, with byte 8 still differing.
    compare.Change(2, "B", "b");
    QCOMPARE(compare.DifferenceCount(), 1);
    QCOMPARE(compare.SumsNote(), QStringLiteral("   Differences: 1"));
}

void tst_CompareController::failedCompareKeepsTheLast()
{
    const QString work = Write("work", "ABCDEFGH");
    CompareController compare;
    QVERIFY(compare.Compare(work, Write("other", "AbCDEFGH")).done);
    const QString missing = m_dir->filePath(QStringLiteral("missing"));
    const CommandOutcome failed = compare.Compare(work, missing);
    QVERIFY(!failed.done);
    QVERIFY(failed.warning);
    // The message opens with the path in quotes, written with the platform's separators, on a line
    // of its own.
    QVERIFY(failed.message.startsWith(QLatin1Char('"') + QDir::toNativeSeparators(missing) + QStringLiteral("\"\n")));
    QVERIFY(compare.IsActive());
    QCOMPARE(compare.DifferenceCount(), 1);

    // A count stopped by the user keeps the last comparison too, and says nothing.
    const CommandOutcome stopped = compare.Compare(work, Write("other2", "abcdefgh"), [](qint64, qint64) {
        return false;
    });
    QVERIFY(!stopped.done);
    QVERIFY(stopped.message.isEmpty());
    // All eight bytes of other2 differ from the work file, so a count taken over from the stopped
    // run would not be 1.
    QCOMPARE(compare.DifferenceCount(), 1);
}

QTEST_GUILESS_MAIN(tst_CompareController)
#include "tst_comparecontroller.moc"
