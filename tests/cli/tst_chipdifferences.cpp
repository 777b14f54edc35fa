/*
 * Compares chip contents with file contents through ChipDifferences and checks the list of
 * differing bytes and the diagnosis drawn from their pattern. The two helpers build images whose
 * bytes are known, so the number of differences in a row can be worked out by hand.
 * ChipDifferences gets both byte arrays in its constructor, the chip first and the file second.
 */
#include "cli/chipdifferences.h"

#include <QtTest>

class tst_ChipDifferences : public QObject
{
    Q_OBJECT

private slots:
    void diagnosis_data();
    void diagnosis();
    void listsEveryDifference();
    void shortFileComparesAsErased();
};

namespace {

// Counts 0 to 7Fh and starts again, so byte 200 holds 48h. If the file held FFh anywhere, an
// erased cell would match there and the expected counts would be off.
QByteArray Pattern(qint64 size)
{
    QByteArray bytes(size, 0);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i & 0x7F); // never FFh
    return bytes;
}

// Works on its own copy, so the caller's image stays as it was; the bytes before from are kept.
QByteArray WithTail(QByteArray bytes, qint64 from, char value)
{
    for (qint64 i = from; i < bytes.size(); ++i)
        bytes[i] = value;
    return bytes;
}

} // namespace

void tst_ChipDifferences::diagnosis_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("differences");
    QTest::addColumn<QString>("diagnosis");

    const QByteArray image = Pattern(256);
    QByteArray oneOff = image;
    oneOff[17] = char(oneOff[17] ^ 0x01);
    QByteArray erasedHoles = image;
    erasedHoles[3] = char(0xFF);
    erasedHoles[200] = char(0xFF);
    QByteArray inverted = image;
    // Inverting 00h to 7Fh gives FFh down to 80h, so no byte matches. Two of them, at 0 and 128,
    // become FFh, but the rest do not, so the chip must not pass for erased.
    for (char &byte : inverted)
        byte = char(~byte);

    QTest::newRow("same") << image << image << 0 << "";
    QTest::newRow("one byte") << oneOff << image << 1 << "";
    QTest::newRow("erased chip") << QByteArray(256, char(0xFF)) << image << 256 << "the chip reads erased where the file has data";
    QTest::newRow("erased holes") << erasedHoles << image << 2 << "the chip reads erased where the file has data";
    QTest::newRow("every byte differs") << inverted << image << 256 << "wrong chip or adapter?";
    // Bytes 100 to 255 differ, which makes 156. All of them read FFh, yet the matching start makes
    // this a stop and not an erased chip.
    QTest::newRow("stopped after 100 bytes, rest erased") << WithTail(image, 100, char(0xFF)) << image << 156 << "programming stopped after 100 bytes";
    // Byte 0 is 00h on both sides, then 55h stands against 66h for 255 bytes: the tail need not be
    // erased to count as a stop.
    QTest::newRow("stopped after 1 byte") << WithTail(inverted, 1, 0x55).replace(0, 1, image.left(1)) << WithTail(image, 1, 0x66) << 255 << "programming stopped after 1 byte";
    // 90h is never in the pattern, so 156 bytes would differ; restoring byte 150 leaves 155, in
    // two runs, and no diagnosis.
    QTest::newRow("a matching byte in the tail breaks the run")
        << WithTail(image, 100, char(0x90)).replace(150, 1, image.mid(150, 1)) << image << 155 << "";
}

void tst_ChipDifferences::diagnosis()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(int, differences);
    QFETCH(QString, diagnosis);
    const ChipDifferences comparison(chip, file);
    QCOMPARE(comparison.Differences().size(), differences);
    QCOMPARE(comparison.Matches(), differences == 0);
    QCOMPARE(comparison.Diagnosis(), diagnosis);
}

void tst_ChipDifferences::listsEveryDifference()
{
    const QByteArray file = QByteArray::fromHex("00112233445566778899");
    const QByteArray chip = QByteArray::fromHex("00FF2233440066778800");
    const ChipDifferences comparison(chip, file);
    // A reference into comparison, which must therefore outlive it.
    const QList<ChipDifferences::Difference> &list = comparison.Differences();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).offset, 1);
    QCOMPARE(list.at(0).chip, quint8(0xFF));
    QCOMPARE(list.at(0).file, quint8(0x11));
    QCOMPARE(list.at(1).offset, 5);
    QCOMPARE(list.at(2).offset, 9);
    QCOMPARE(list.at(2).chip, quint8(0x00));
    QCOMPARE(list.at(2).file, quint8(0x99));
}

// The file is compared as program would send it: past its end, FFh.
void tst_ChipDifferences::shortFileComparesAsErased()
{
    const QByteArray chip = QByteArray::fromHex("0102FFFF");
    QVERIFY(ChipDifferences(chip, QByteArray::fromHex("0102")).Matches());
    const ChipDifferences stopped(QByteArray::fromHex("0102FF00"), QByteArray::fromHex("0102"));
    QCOMPARE(stopped.Differences().size(), 1);
    QCOMPARE(stopped.Differences().first().offset, 3);
}

QTEST_GUILESS_MAIN(tst_ChipDifferences)
#include "tst_chipdifferences.moc"
