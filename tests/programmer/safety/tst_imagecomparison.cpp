/*
 * Checks how a chip's content is compared with a file, and how offsets and the result are put into
 * words. The data functions fill tables of rows, and Qt Test runs the test of the same name once
 * per row, reading the columns back by name with QFETCH. A comparison is built from the chip
 * bytes, the file bytes and, for the report, a limit on listed differences. The rows fix the rule
 * that the chip sets the range: bytes the file lacks count as differences, while bytes beyond the
 * chip are only counted as uncompared.
 */
#include "safety/imagecomparison.h"
#include "safety/offsettext.h"

#include <QtTest>

using Difference = ImageComparison::Difference;

class tst_ImageComparison : public QObject
{
    Q_OBJECT

private slots:
    void offsetText_data();
    void offsetText();
    void differences_data();
    void differences();
    void report_data();
    void report();

private:
    static QByteArray Values(qint64 size);
};

// Gives bytes whose value is their own offset, so an expected difference can be read off its
// position: offset 200 holds 200. Past 255 the value wraps to 0.
QByteArray tst_ImageComparison::Values(qint64 size)
{
    QByteArray bytes;
    for (qint64 i = 0; i < size; ++i)
        bytes.append(char(i));
    return bytes;
}

void tst_ImageComparison::offsetText_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << qint64(0) << "0000h (0)";
    QTest::newRow("4") << qint64(4) << "0004h (4)";
    QTest::newRow("255") << qint64(255) << "00FFh (255)";
    QTest::newRow("511") << qint64(511) << "01FFh (511)";
    // Four digits are a minimum width, not a limit: a fifth digit is printed rather than cut off.
    QTest::newRow("beyond four digits") << qint64(0x12345) << "12345h (74565)";
}

void tst_ImageComparison::offsetText()
{
    QFETCH(qint64, offset);
    QFETCH(QString, expected);
    QCOMPARE(OffsetText(offset), expected);
}

void tst_ImageComparison::differences_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QList<Difference>>("first");
    QTest::addColumn<qint64>("uncompared");

    const QByteArray chip = Values(256);
    QByteArray one = chip;
    one[200] = char(0xAA);
    QByteArray many = chip;
    // Offsets 10 to 39 hold 10 to 39 in the chip, none of them FFh, so all 30 changed bytes really
    // differ.
    for (int i = 10; i < 40; ++i)
        many[i] = char(0xFF);
    // The expected list stops at offset 25, which makes 16 entries, while the count still says 30.
    QList<Difference> firstOfMany;
    for (int i = 10; i < 26; ++i)
        firstOfMany.append({i, quint8(i), quint8(0xFF)});

    QTest::newRow("same") << chip << chip << qint64(0) << QList<Difference>() << qint64(0);
    QTest::newRow("one") << chip << one << qint64(1) << QList<Difference>{{200, 200, 0xAA}} << qint64(0);
    // The file is 1 + 254 + 1 = 256 bytes, so the differences sit at both ends of the range, where
    // an off-by-one in the loop would lose one.
    QTest::newRow("first and last byte") << QByteArray(256, 0) << QByteArray(1, 1) + QByteArray(254, 0) + QByteArray(1, 2)
                                         << qint64(2) << QList<Difference>{{0, 0, 1}, {255, 0, 2}} << qint64(0);
    QTest::newRow("many, first 16 listed") << chip << many << qint64(30) << firstOfMany << qint64(0);
    // Offsets 254 and 255 have no file byte. They are listed with nullopt, which keeps a missing
    // byte apart from a real 00h or FFh.
    QTest::newRow("file shorter") << chip << chip.left(254) << qint64(2)
                                  << QList<Difference>{{254, 254, std::nullopt}, {255, 255, std::nullopt}} << qint64(0);
    QTest::newRow("file longer") << chip << chip + "tail" << qint64(0) << QList<Difference>() << qint64(4);
    QTest::newRow("empty file") << chip.left(2) << QByteArray() << qint64(2)
                                << QList<Difference>{{0, 0, std::nullopt}, {1, 1, std::nullopt}} << qint64(0);
}

void tst_ImageComparison::differences()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(qint64, count);
    QFETCH(QList<Difference>, first);
    QFETCH(qint64, uncompared);
    // No limit is passed here, so the row with 30 differences also pins the default of 16 listed.
    const ImageComparison comparison(chip, file);
    QCOMPARE(comparison.count(), count);
    QCOMPARE(comparison.first(), first);
    QCOMPARE(comparison.uncompared(), uncompared);
}

void tst_ImageComparison::report_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("expected");

    const QByteArray chip = Values(256);
    QByteArray changed = chip;
    changed[1] = char(0xAA);
    changed[0x1F] = char(0x00);
    changed[0x20] = char(0x00);
    QTest::newRow("same") << chip << chip << 16 << "The chip matches the file: all 256 bytes are the same.";
    QTest::newRow("three, all shown") << chip << changed << 16
                                      << "The chip and the file differ in 3 of 256 bytes.\n\n"
                                         "Offset         Chip  File\n"
                                         "0001h (1)      01h   AAh\n"
                                         "001Fh (31)     1Fh   00h\n"
                                         "0020h (32)     20h   00h";
    // The limit shortens the table but not the headline: 3 bytes differ, 2 are listed, and the
    // last line accounts for 3 - 2 = 1.
    QTest::newRow("three, two shown") << chip << changed << 2
                                      << "The chip and the file differ in 3 of 256 bytes.\n\n"
                                         "Offset         Chip  File\n"
                                         "0001h (1)      01h   AAh\n"
                                         "001Fh (31)     1Fh   00h\n"
                                         "... and 1 more.";
    // The missing byte is shown as "--" and counted, and a closing sentence gives both sizes.
    QTest::newRow("file short by one") << chip << chip.left(255) << 16
                                       << "The chip and the file differ in 1 of 256 bytes.\n\n"
                                          "Offset         Chip  File\n"
                                          "00FFh (255)    FFh   --\n\n"
                                          "The file holds only 255 bytes; the chip holds 256.";
    // The surplus of 512 - 256 = 256 bytes does not spoil the match, but the report has to mention
    // it.
    QTest::newRow("file longer") << chip << chip + chip << 16
                                 << "The chip matches the file: all 256 bytes are the same.\n\n"
                                    "The file holds 512 bytes; its last 256 lie beyond the chip and were not compared.";
}

void tst_ImageComparison::report()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(int, shown);
    QFETCH(QString, expected);
    QCOMPARE(ImageComparison(chip, file, shown).report(), expected);
}

QTEST_GUILESS_MAIN(tst_ImageComparison)
#include "tst_imagecomparison.moc"
