/*
 * Compares small made-up chip images with file images and checks what ChipComparison reports:
 * which bytes differ, how many positions were compared or left out, what the pattern of
 * differences suggests, and the finished text. Helper functions build the images, and the data
 * slots damage copies of them in one chosen way per row. Positions the file does not give never
 * count as differences, and that rule runs through the counts, the diagnoses and the report.
 * English plurals are installed first, because the expected texts are compared literally.
 */
#include "safety/chipcomparison.h"
#include "safety/offsettext.h"
#include "tests/support/englishplurals.h"

#include <QtTest>

using Difference = ChipComparison::Difference;
using Spans = QList<ImageSpan>;

namespace {

// The byte at position i is the low byte of i, so in tables a position tells its own value: 200
// holds C8h. Past 255 the values start again, and 255 and 511 hold FFh, which an erased chip would
// show too.
QByteArray Values(qint64 size)
{
    QByteArray bytes;
    for (qint64 i = 0; i < size; ++i)
        bytes.append(char(i));
    return bytes;
}

// Never FFh, so that an erased chip differs everywhere.
QByteArray Pattern(qint64 size)
{
    QByteArray bytes(size, 0);
    // The mask keeps values within 00h to 7Fh, repeating every 128 bytes. Any value from 80h up is
    // therefore sure to differ from the pattern, which the diagnosis rows rely on.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i & 0x7F);
    return bytes;
}

// The array is taken by value, so the caller's image stays unchanged. The position from is itself
// overwritten; a from at or past the end changes nothing.
QByteArray WithTail(QByteArray bytes, qint64 from, char value)
{
    for (qint64 i = from; i < bytes.size(); ++i)
        bytes[i] = value;
    return bytes;
}

} // namespace

class tst_ChipComparison : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, and if it fails none of them run.
    void initTestCase();
    void offsetText_data();
    void offsetText();
    void coverage_data();
    void coverage();
    void diagnosis_data();
    void diagnosis();
    void report_data();
    void report();
};

// The diagnoses count bytes in English as the programs speak it: "1 byte".
void tst_ChipComparison::initTestCase()
{
    QVERIFY(InstallEnglishPlurals());
}

void tst_ChipComparison::offsetText_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << qint64(0) << "0000h (0)";
    QTest::newRow("4") << qint64(4) << "0004h (4)";
    QTest::newRow("511") << qint64(511) << "01FFh (511)";
    // Four hex digits are a minimum, not a limit: 12345h is shown in full instead of being cut to
    // 2345h.
    QTest::newRow("beyond four digits") << qint64(0x12345) << "12345h (74565)";
}

void tst_ChipComparison::offsetText()
{
    QFETCH(qint64, offset);
    QFETCH(QString, expected);
    QCOMPARE(OffsetText(offset), expected);
}

// Only the positions the file gives are compared; what it leaves out and what
// lies beyond the chip are counted apart.
void tst_ChipComparison::coverage_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Spans>("given"); // empty: the whole file
    QTest::addColumn<QList<Difference>>("differences");
    QTest::addColumn<qint64>("compared");
    QTest::addColumn<qint64>("notGiven");
    QTest::addColumn<qint64>("beyondChip");

    const QByteArray chip = Values(256);
    QByteArray one = chip;
    one[200] = char(0xAA);
    QByteArray erasedTail = chip;
    erasedTail[254] = erasedTail[255] = char(0xFF);
    // A sparse text file: 16 bytes at 0 and 16 at 100h of a 512-byte chip, the rest FFh.
    QByteArray sparse(512, char(0xFF));
    sparse.replace(0, 16, Values(16));
    sparse.replace(0x100, 16, Values(16));
    // Each span is a start and an end that is not included: 0 to 15 and 100h to 10Fh. That gives
    // 16 + 16 = 32 compared positions and leaves 512 - 32 = 480 not given.
    const Spans sparseGiven{{0, 16}, {0x100, 0x110}};

    QTest::newRow("same") << chip << chip << Spans() << QList<Difference>() << qint64(256) << qint64(0) << qint64(0);
    // A difference holds the position, the chip's value and the file's value. The first two are
    // both 200 because Values stores each position's own number there.
    QTest::newRow("one") << chip << one << Spans() << QList<Difference>{{200, 200, 0xAA}} << qint64(256) << qint64(0)
                         << qint64(0);
    QTest::newRow("file shorter: the tail is not compared")
        << erasedTail << chip.left(254) << Spans() << QList<Difference>() << qint64(254) << qint64(2) << qint64(0);
    QTest::newRow("file longer") << chip << chip + "tail" << Spans() << QList<Difference>() << qint64(256) << qint64(0)
                                 << qint64(4);
    // With nothing compared there is nothing that differs, so matches() is true here although both
    // chip bytes are counted as not given.
    QTest::newRow("empty file") << chip.left(2) << QByteArray() << Spans() << QList<Difference>() << qint64(0) << qint64(2)
                                << qint64(0);
    QTest::newRow("sparse file: its FFh holes are not compared")
        << Values(512) << sparse << sparseGiven << QList<Difference>() << qint64(32) << qint64(480) << qint64(0);
}

void tst_ChipComparison::coverage()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(Spans, given);
    QFETCH(QList<Difference>, differences);
    QFETCH(qint64, compared);
    QFETCH(qint64, notGiven);
    QFETCH(qint64, beyondChip);
    // The two-argument form takes the whole file as given; the spans are passed only for a row
    // that has them.
    const ChipComparison comparison = given.isEmpty() ? ChipComparison(chip, file) : ChipComparison(chip, file, given);
    QCOMPARE(comparison.differences(), differences);
    QCOMPARE(comparison.matches(), differences.isEmpty());
    QCOMPARE(comparison.compared(), compared);
    QCOMPARE(comparison.notGiven(), notGiven);
    QCOMPARE(comparison.beyondChip(), beyondChip);
    // A match covers just the compared positions, while complete() also demands that nothing was
    // left out on either side. A 254-byte file against a 256-byte chip can match without being
    // complete.
    QCOMPARE(comparison.complete(), differences.isEmpty() && notGiven == 0 && beyondChip == 0);
}

void tst_ChipComparison::diagnosis_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("differences");
    QTest::addColumn<QString>("diagnosis");

    const QByteArray image = Pattern(256);
    QByteArray oneOff = image;
    // Flipping the lowest bit turns 11h into 10h. The bytes after it match again, so this is
    // neither a stopped run nor an erased place, and no diagnosis is expected.
    oneOff[17] = char(oneOff[17] ^ 0x01);
    QByteArray erasedHoles = image;
    erasedHoles[3] = char(0xFF);
    erasedHoles[200] = char(0xFF);
    QByteArray inverted = image;
    for (char &byte : inverted)
        byte = char(~byte);

    QTest::newRow("same") << image << image << 0 << "";
    QTest::newRow("one byte") << oneOff << image << 1 << "";
    // All 256 bytes differ here too, yet the expected text is the one for an erased chip: FFh
    // throughout takes precedence over "wrong chip or adapter?".
    QTest::newRow("erased chip") << QByteArray(256, char(0xFF)) << image << 256 << "the chip reads erased where the file has data";
    QTest::newRow("erased holes") << erasedHoles << image << 2 << "the chip reads erased where the file has data";
    QTest::newRow("every byte differs") << inverted << image << 256 << "wrong chip or adapter?";
    // The first 100 bytes match and the other 156 differ. They also read FFh where the file has
    // data, so this row fixes that the stop is reported ahead of the erased chip.
    QTest::newRow("stopped after 100 bytes, rest erased") << WithTail(image, 100, char(0xFF)) << image << 156 << "programming stopped after 100 bytes";
    // The tail is 55h on the chip and 66h in the file, so a stop is recognised without an erased
    // rest. One matching byte also checks the singular "1 byte".
    QTest::newRow("stopped after 1 byte") << WithTail(inverted, 1, 0x55).replace(0, 1, image.left(1)) << WithTail(image, 1, 0x66) << 255 << "programming stopped after 1 byte";
    // 90h lies outside the pattern, so all 156 tail bytes would differ. Putting back the right
    // byte at 150 leaves 155 and interrupts the run, which is enough to withhold the diagnosis.
    QTest::newRow("a matching byte in the tail breaks the run")
        << WithTail(image, 100, char(0x90)).replace(150, 1, image.mid(150, 1)) << image << 155 << "";
    // "Every byte" means every compared byte: all 100 that the file gives differ, and the chip's
    // other 156 play no part.
    QTest::newRow("every given byte differs, shorter file") << inverted << image.left(100) << 100 << "wrong chip or adapter?";
}

void tst_ChipComparison::diagnosis()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(int, differences);
    QFETCH(QString, diagnosis);
    const ChipComparison comparison(chip, file);
    QCOMPARE(comparison.count(), differences);
    QCOMPARE(comparison.diagnosis(), diagnosis);
}

void tst_ChipComparison::report_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("expected");

    const QByteArray chip = Values(256);
    QByteArray changed = chip;
    // Since the chip holds its own positions as values, the Chip column repeats the offset: 01h,
    // 1Fh and 20h. The changed values appear under File.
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
    // The limit shortens the list but not the count: the heading still says 3, two lines are
    // shown, and the last line accounts for the remaining one.
    QTest::newRow("three, two shown") << chip << changed << 2
                                      << "The chip and the file differ in 3 of 256 bytes.\n\n"
                                         "Offset         Chip  File\n"
                                         "0001h (1)      01h   AAh\n"
                                         "001Fh (31)     1Fh   00h\n"
                                         "... and 1 more.";
    QTest::newRow("erased chip, diagnosed") << QByteArray(2, char(0xFF)) << QByteArray(2, 0x11) << 16
                                            << "The chip and the file differ in 2 of 2 bytes.\n\n"
                                               "Offset         Chip  File\n"
                                               "0000h (0)      FFh   11h\n"
                                               "0001h (1)      FFh   11h\n\n"
                                               "Diagnosis: the chip reads erased where the file has data";
    // The total in the first sentence is the number compared, 255, and not the chip's size. One
    // missing position takes "was"; the next row, with two, needs "were".
    QTest::newRow("file short by one") << chip << chip.left(255) << 16
                                       << "The chip matches the file: all 255 bytes are the same.\n\n"
                                          "The file gives 255 of the chip's 256 positions; the 1 it does not give "
                                          "was not compared.";
    QTest::newRow("file short by two") << chip << chip.left(254) << 16
                                       << "The chip matches the file: all 254 bytes are the same.\n\n"
                                          "The file gives 254 of the chip's 256 positions; the 2 it does not give "
                                          "were not compared.";
    QTest::newRow("file longer by one") << chip << chip + chip.left(1) << 16
                                        << "The chip matches the file: all 256 bytes are the same.\n\n"
                                           "The file holds 257 bytes; the last byte lies beyond the chip and was not compared.";
    QTest::newRow("file longer") << chip << chip + chip << 16
                                 << "The chip matches the file: all 256 bytes are the same.\n\n"
                                    "The file holds 512 bytes; its last 256 lie beyond the chip and were not compared.";
}

void tst_ChipComparison::report()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(int, shown);
    QFETCH(QString, expected);
    // The whole text is compared, so column spacing, blank lines and the absence of a final line
    // break are all part of what is fixed here.
    QCOMPARE(ChipComparison(chip, file).report(shown), expected);
}

QTEST_GUILESS_MAIN(tst_ChipComparison)
#include "tst_chipcomparison.moc"
