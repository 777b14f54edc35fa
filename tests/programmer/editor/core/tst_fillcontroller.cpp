/*
 * Checks how FillController turns the typed answer into a byte and how it words its questions. A
 * controller keeps the last accepted text as the default for the next question, so takeValue()
 * starts each row with a new one. The wording functions need no controller and take a range as
 * first position and count.
 */
#include "editor/core/fillcontroller.h"

#include <QTest>

// Fill's answer: which answers name a byte, and that only those become the
// next question's default.
class tst_FillController : public QObject
{
    Q_OBJECT

private slots:
    void takeValue_data();
    void takeValue();
    void questionsNameTheRange_data();
    void questionsNameTheRange();
};

// An expected value of -1 stands for an answer that must be refused.
void tst_FillController::takeValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("one byte") << "00" << 0x00;
    QTest::newRow("lower case") << "a5" << 0xA5;
    // Two bytes are refused as a whole; the first is not taken on its own.
    QTest::newRow("two bytes") << "00 11" << -1;
    QTest::newRow("half a byte") << "F" << -1;
    QTest::newRow("not hex") << "GG" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_FillController::takeValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    FillController fill;
    QCOMPARE(fill.FillText(), QStringLiteral("FF"));
    const std::optional<quint8> taken = fill.TakeValue(text);
    QCOMPARE(taken.has_value(), value >= 0);
    if (taken)
        QCOMPARE(int(*taken), value);
    // An accepted answer is kept as typed, so "a5" stays in lower case, and a refused one leaves
    // FF in place.
    QCOMPARE(fill.FillText(), value >= 0 ? text : QStringLiteral("FF"));
    QCOMPARE(FillController::Problem(text), QStringLiteral("\"%1\" is not one byte in hex (00 to FF).").arg(text));
}

void tst_FillController::questionsNameTheRange_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("paste");
    // Positions count from 1 and offsets from 0: position 257 is offset 256, or 100h.
    QTest::newRow("the cursor's byte") << qint64(257) << qint64(1) << true
                                       << "Fill offset 100h (1 byte) with the byte (hex):"
                                       << "Paste over offset 100h (1 byte)?";
    // Position 15 is offset 14, and 22 bytes from there end at 14 + 22 - 1 = 35.
    QTest::newRow("a selection, decimal") << qint64(15) << qint64(22) << false
                                          << "Fill offsets 14 to 35 (22 bytes) with the byte (hex):"
                                          << "Paste over offsets 14 to 35 (22 bytes)?";
}

void tst_FillController::questionsNameTheRange()
{
    QFETCH(qint64, first);
    QFETCH(qint64, count);
    QFETCH(bool, hex);
    QFETCH(QString, fill);
    QFETCH(QString, paste);
    QCOMPARE(FillController::Prompt({first, count}, hex), fill);
    QCOMPARE(FillController::PasteQuestion({first, count}, hex), paste);
}

QTEST_GUILESS_MAIN(tst_FillController)
#include "tst_fillcontroller.moc"
