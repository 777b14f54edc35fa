#include "editor/core/byteposition.h"

#include <QTest>

// Offsets count from 0, positions from 1: the same byte by either count,
// at the start and at the last byte of each chip size.
class tst_BytePosition : public QObject
{
    Q_OBJECT

private slots:
    void sameByte_data();
    void sameByte();
    void noPosition();
};

void tst_BytePosition::sameByte_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("position");

    QTest::newRow("first byte") << qint64(0) << qint64(1);
    QTest::newRow("second byte") << qint64(1) << qint64(2);
    QTest::newRow("last byte of a 256-byte chip") << qint64(255) << qint64(256);
    QTest::newRow("past a 256-byte chip") << qint64(256) << qint64(257);
    QTest::newRow("last byte of a 512-byte chip") << qint64(511) << qint64(512);
    QTest::newRow("beyond 4 GiB") << qint64(0x100000000) << qint64(0x100000001);
}

void tst_BytePosition::sameByte()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, position);

    QCOMPARE(ByteOffset(offset).position().value(), position);
    QCOMPARE(BytePosition(position).offset().value(), offset);
    // An offset handed where a position is wanted names the same byte.
    const BytePosition converted = ByteOffset(offset);
    QCOMPARE(converted.value(), position);
    QVERIFY(!converted.isNone());
    QVERIFY(ByteOffset(offset) < ByteOffset(offset) + 1);
    QCOMPARE((BytePosition(position) + 1).offset().value(), offset + 1);
}

void tst_BytePosition::noPosition()
{
    QVERIFY(BytePosition().isNone());
    QVERIFY(BytePosition(0).isNone());
    QVERIFY(BytePosition(-3).isNone());
    QVERIFY(!BytePosition(ByteOffset()).isNone());
}

QTEST_APPLESS_MAIN(tst_BytePosition)
#include "tst_byteposition.moc"
