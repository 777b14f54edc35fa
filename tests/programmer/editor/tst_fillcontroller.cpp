/*
 * Gives each row's text to a new FillController and checks the byte taken from it, the default
 * text left behind and the wording of the refusal.
 */
#include "editor/fillcontroller.h"

#include <QTest>

// Fill's answer: which answers name a byte, and that only those become the
// next question's default.
class tst_FillController : public QObject
{
    Q_OBJECT

private slots:
    void takeValue_data();
    void takeValue();
};

void tst_FillController::takeValue_data()
{
    QTest::addColumn<QString>("text");
    // -1 stands for an answer that is refused; no byte has that value.
    QTest::addColumn<int>("value");

    QTest::newRow("one byte") << "00" << 0x00;
    QTest::newRow("lower case") << "a5" << 0xA5;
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
    // the default at FF.
    QCOMPARE(fill.FillText(), value >= 0 ? text : QStringLiteral("FF"));
    // Problem() only words the message and does not judge the text, so it can be checked with good
    // answers too.
    QCOMPARE(FillController::Problem(text), QStringLiteral("\"%1\" is not one byte in hex (00 to FF).").arg(text));
}

QTEST_GUILESS_MAIN(tst_FillController)
#include "tst_fillcontroller.moc"
