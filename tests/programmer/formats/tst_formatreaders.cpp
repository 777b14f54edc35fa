// The readers on files as they come: faults each with the error that names
// them, files they take with their warnings, and files written by other tools.
#include "formats/imagefile.h"
#include "tests/support/englishplurals.h"

#include <QTest>

Q_DECLARE_METATYPE(ImageFormat)
Q_DECLARE_METATYPE(ImageSpan)

namespace {

const QString NoEndIntel = QStringLiteral("the file has no end record (:00000001FF); it may be cut short");
const QString NoEndSRecord = QStringLiteral("the file has no end record (S7, S8 or S9); it may be cut short");

QString gap(const char *range)
{
    return QStringLiteral("%1 not in the file, programmed as FFh").arg(QLatin1String(range));
}

QByteArray erased(qint64 count)
{
    return QByteArray(count, '\xff');
}

QByteArray counting(int first, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(first + i));
    return bytes;
}

} // namespace

class tst_FormatReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesFaultyFiles_data();
    void refusesFaultyFiles();
    void takesFilesWithWarnings_data();
    void takesFilesWithWarnings();
    void readsOtherToolsFiles_data();
    void readsOtherToolsFiles();
    void fillsTheChipsTail_data();
    void fillsTheChipsTail();
    void summarisesManyGaps_data();
    void summarisesManyGaps();
    void namesGapsWithoutProgrammingThem_data();
    void namesGapsWithoutProgrammingThem();
    void keepsTheS0Header();
    void namesThePositionsGiven_data();
    void namesThePositionsGiven();
};

// The warnings count in English as the programs speak it: "1 more range".
void tst_FormatReaders::initTestCase()
{
    QVERIFY(InstallEnglishPlurals());
}

void tst_FormatReaders::refusesFaultyFiles_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<qint64>("column");
    QTest::addColumn<QString>("description");

    const auto ihex = [](const char *name, const char *text, qint64 limit, qint64 line, qint64 column,
                         const char *description) {
        QTest::newRow(name) << ImageFormat::IntelHex << QByteArray(text) << limit << line << column
                            << QString::fromLatin1(description);
    };
    const auto srec = [](const char *name, const char *text, qint64 limit, qint64 line, qint64 column,
                         const char *description) {
        QTest::newRow(name) << ImageFormat::SRecord << QByteArray(text) << limit << line << column
                            << QString::fromLatin1(description);
    };
    ihex("ihex bad checksum", ":0100000041BF\n:00000001FF\n", -1, 1, 12, "bad checksum BFh, the record's bytes give BEh");
    ihex("ihex bad checksum, Windows line ends", ":0100000041BE\r\n:0100010041BE\r\n:00000001FF\r\n", -1, 2, 12,
         "bad checksum BEh, the record's bytes give BDh");
    ihex("ihex blanks before the record count", "  :0100000041BF\n", -1, 1, 14,
         "bad checksum BFh, the record's bytes give BEh");
    ihex("ihex odd digit count", ":0100000041B\n:00000001FF\n", -1, 1, 12, "odd number of hex digits (11)");
    ihex("ihex unknown record type", ":00000006FA\n:00000001FF\n", -1, 1, 8, "unknown record type 06");
    ihex("ihex address beyond the chip", ":0101000041BD\n:00000001FF\n", 256, 1, 10,
         "address 0x100 is beyond the chip's 256 bytes");
    ihex("ihex record running past the chip", ":0200FF0041427C\n:00000001FF\n", 256, 1, 12,
         "address 0x100 is beyond the chip's 256 bytes");
    ihex("ihex chip address instead of position", ":011E000041A0\n:00000001FF\n", 512, 1, 10,
         "address 0x1E00 is beyond the chip's 512 bytes");
    ihex("ihex address beyond any image", ":02000004FFFFFC\n:0100000041BE\n", -1, 2, 10,
         "address 0xFFFF0000 is beyond the largest image this program holds (1073741824 bytes)");
    ihex("ihex overlap with different bytes", ":0100000041BE\n:0100000042BD\n:00000001FF\n", -1, 2, 10,
         "position 0x0 is given 42h here but 41h earlier in the file");
    ihex("ihex bad character", ":01000000G1BE\n", -1, 1, 10, "'G' is not a hex digit");
    ihex("ihex control character", ":01000000\x01" "41BE\n", -1, 1, 10, "character 0x01 is not a hex digit");
    ihex("ihex short line", ":10000000000102\n", -1, 1, 16,
         "the line ends early: byte count 10h needs 42 hex digits, the line has 14");
    ihex("ihex line shorter than a record", ":0000\n", -1, 1, 6, "the line is too short for a record (4 hex digits)");
    ihex("ihex digits after the checksum", ":0100000041BE00\n", -1, 1, 14,
         "characters after the checksum: byte count 01h needs 12 hex digits, the line has 14");
    ihex("ihex no start code", "0100000041BE\n", -1, 1, 1, "a record starts with ':', not '0'");
    ihex("ihex record after the end", ":00000001FF\n:0100000041BE\n", -1, 2, 1, "record after the end record of line 1");
    ihex("ihex end record with data", ":0100000100FE\n", -1, 1, 2, "an end record carries 0 bytes, not 1");
    ihex("ihex extended address of three bytes", ":03000004000102F6\n", -1, 1, 2,
         "an extended linear address record carries 2 bytes, not 3");
    ihex("ihex start address of two bytes", ":020000030000FB\n", -1, 1, 2,
         "a start segment address record carries 4 bytes, not 2");
    ihex("ihex empty file", "", -1, 0, 0, "the file holds no Intel HEX records");
    ihex("ihex blank lines only", "\n \r\n", 512, 0, 0, "the file holds no Intel HEX records");

    srec("srec bad checksum", "S104000041BB\nS9030000FC\n", -1, 1, 11, "bad checksum BBh, the record's bytes give BAh");
    srec("srec odd digit count", "S104000041B\n", -1, 1, 11, "odd number of hex digits (9)");
    srec("srec unknown record type S4", "S4030000FC\n", -1, 1, 2, "unknown record type S4");
    srec("srec unknown record type SX", "SX030000FC\n", -1, 1, 2, "unknown record type SX");
    srec("srec no start code", "X104000041BA\n", -1, 1, 1, "a record starts with 'S', not 'X'");
    srec("srec address beyond the chip", "S104020041B8\nS9030000FC\n", 512, 1, 9,
         "address 0x200 is beyond the chip's 512 bytes");
    srec("srec overlap with different bytes", "S104000041BA\nS104000042B9\n", -1, 2, 9,
         "position 0x0 is given 42h here but 41h earlier in the file");
    srec("srec count record disagrees", "S104000041BA\nS5030003F9\n", -1, 2, 5,
         "the count record says 3 data records, the file has 1 before it");
    srec("srec byte count below the address", "S2030000FC\n", -1, 1, 3, "an S2 record needs a byte count of at least 04h");
    srec("srec end record with data", "S904000001FA\n", -1, 1, 9, "an S9 record carries no data");
    srec("srec short line", "S1130000000102\n", -1, 1, 15,
         "the line ends early: byte count 13h needs 40 hex digits, the line has 12");
    srec("srec only the S", "S\n", -1, 1, 2, "the line ends after the 'S'");
    srec("srec record after the end", "S9030000FC\nS104000041BA\n", -1, 2, 1, "record after the end record of line 1");
    srec("srec empty file", "", -1, 0, 0, "the file holds no S-records");
}

void tst_FormatReaders::refusesFaultyFiles()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(qint64, sizeLimit);
    QFETCH(qint64, line);
    QFETCH(qint64, column);
    QFETCH(QString, description);

    const ImageReadResult result = ImageFile::decode(text, format, sizeLimit);

    QVERIFY(!result.ok());
    QCOMPARE(result.error->description, description);
    QCOMPARE(result.error->line, line);
    QCOMPARE(result.error->column, column);
    QVERIFY(result.bytes.isEmpty());
}

void tst_FormatReaders::takesFilesWithWarnings_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("warnings");

    const auto ihex = [](const char *name, const char *text, qint64 limit, const QByteArray &bytes,
                         const QStringList &warnings) {
        QTest::newRow(name) << ImageFormat::IntelHex << QByteArray(text) << limit << bytes << warnings;
    };
    const auto srec = [](const char *name, const char *text, qint64 limit, const QByteArray &bytes,
                         const QStringList &warnings) {
        QTest::newRow(name) << ImageFormat::SRecord << QByteArray(text) << limit << bytes << warnings;
    };
    ihex("ihex Unix line ends", ":0200000041427B\n:00000001FF\n", -1, "AB", {});
    ihex("ihex Windows line ends", ":0200000041427B\r\n:00000001FF\r\n", -1, "AB", {});
    ihex("ihex no line end after the last record", ":0200000041427B\n:00000001FF", -1, "AB", {});
    ihex("ihex lower-case hex", ":0200000041427b\n:00000001ff\n", -1, "AB", {});
    ihex("ihex blank lines and DOS end mark", "\n:0200000041427B\r\n\r\n:00000001FF\r\n\x1a", -1, "AB", {});
    ihex("ihex missing end record", ":0100000041BE\n", -1, "A", {NoEndIntel});
    ihex("ihex missing end record and a gap", ":0100000041BE\n", 2, "A\xff", {NoEndIntel, gap("position 0x1")});
    ihex("ihex trailing gap up to the chip", ":0100000041BE\n:00000001FF\n", 4, "A" + erased(3),
         {gap("positions 0x1..0x3")});
    ihex("ihex gap at the start", ":0100010041BD\n:00000001FF\n", -1, "\xff" "A", {gap("position 0x0")});
    ihex("ihex gap between records", ":0100000041BE\n:0100100041AE\n:00000001FF\n", -1, "A" + erased(15) + "A",
         {gap("positions 0x1..0xF")});
    ihex("ihex overlap with the same bytes", ":0100000041BE\n:0200000041427B\n:00000001FF\n", -1, "AB", {});
    ihex("ihex only an end record", ":00000001FF\n", -1, "", {});
    ihex("ihex only an end record on a chip", ":00000001FF\n", 2, erased(2), {gap("positions 0x0..0x1")});

    srec("srec Unix line ends", "S1050000414277\nS9030000FC\n", -1, "AB", {});
    srec("srec Windows line ends", "S1050000414277\r\nS9030000FC\r\n", -1, "AB", {});
    srec("srec lower-case hex", "S1050000abcd82\nS9030000fc\n", -1, "\xab\xcd", {});
    srec("srec missing end record", "S104000041BA\n", -1, "A", {NoEndSRecord});
    srec("srec count record agrees", "S104000041BA\nS5030001FB\nS9030000FC\n", -1, "A", {});
    srec("srec header only on a chip", "S0030000FC\nS9030000FC\n", 3, erased(3), {gap("positions 0x0..0x2")});
}

void tst_FormatReaders::takesFilesWithWarnings()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(qint64, sizeLimit);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, warnings);

    const ImageReadResult result = ImageFile::decode(text, format, sizeLimit);

    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message() : QString()));
    QCOMPARE(result.bytes, bytes);
    QCOMPARE(result.warnings, warnings);
}

void tst_FormatReaders::readsOtherToolsFiles_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("ihex extended linear addresses")
        << ImageFormat::IntelHex
        << QByteArray(":020000040000FA\n"
                      ":10000000000102030405060708090A0B0C0D0E0F78\n"
                      ":020000040001F9\n"
                      ":04000000DEADBEEFC4\n"
                      ":0400000500000100F6\n"
                      ":00000001FF\n")
        << qint64(-1) << counting(0, 16) + erased(0x10000 - 16) + QByteArray("\xde\xad\xbe\xef")
        << QStringList{gap("positions 0x10..0xFFFF")};
    QTest::newRow("ihex extended segment address and start address")
        << ImageFormat::IntelHex
        << QByteArray(":020000020010EC\n"
                      ":0200000048496D\n"
                      ":0400000300000000F9\n"
                      ":00000001FF\n")
        << qint64(512) << erased(0x100) + "HI" + erased(0xfe)
        << QStringList{gap("positions 0x0..0xFF"), gap("positions 0x102..0x1FF")};
    QTest::newRow("ihex record wrapping within its segment")
        << ImageFormat::IntelHex
        << QByteArray(":020000020000FC\n"
                      ":10FFF800303132333435363738393A3B3C3D3E3F81\n"
                      ":00000001FF\n")
        << qint64(-1) << counting(0x38, 8) + erased(0x10000 - 16) + counting(0x30, 8)
        << QStringList{gap("positions 0x8..0xFFF7")};
    QTest::newRow("ihex 32-byte lines")
        << ImageFormat::IntelHex
        << QByteArray(":20000000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1FF0\n"
                      ":20002000202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3FD0\n"
                      ":00000001FF\n")
        << qint64(64) << counting(0, 64) << QStringList{};
    QTest::newRow("srec S2 records out of order")
        << ImageFormat::SRecord
        << QByteArray("S007000064756D7042\n"
                      "S20801000001020304EC\n"
                      "S20800000005060708DD\n"
                      "S804000000FB\n")
        << qint64(-1) << counting(5, 4) + erased(0x10000 - 4) + counting(1, 4)
        << QStringList{gap("positions 0x4..0xFFFF")};
    QTest::newRow("srec S3 records with a count")
        << ImageFormat::SRecord
        << QByteArray("S0030000FC\r\n"
                      "S31500000000000102030405060708090A0B0C0D0E0F72\r\n"
                      "S31500000010101112131415161718191A1B1C1D1E1F62\r\n"
                      "S5030002FA\r\n"
                      "S70500000000FA\r\n")
        << qint64(32) << counting(0, 32) << QStringList{};
    QTest::newRow("srec 32-byte lines")
        << ImageFormat::SRecord
        << QByteArray("S1230000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1FEC\n"
                      "S1230020202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3FCC\n"
                      "S9030000FC\n")
        << qint64(-1) << counting(0, 64) << QStringList{};
}

void tst_FormatReaders::readsOtherToolsFiles()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(qint64, sizeLimit);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, warnings);

    const ImageReadResult result = ImageFile::decode(text, format, sizeLimit);

    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message() : QString()));
    QCOMPARE(result.bytes, bytes);
    QCOMPARE(result.warnings, warnings);
}

void tst_FormatReaders::fillsTheChipsTail_data()
{
    QTest::addColumn<ImageFormat>("format");

    QTest::newRow("ihex") << ImageFormat::IntelHex;
    QTest::newRow("srec") << ImageFormat::SRecord;
}

// A 256-byte dump programmed into a 512-byte chip.
void tst_FormatReaders::fillsTheChipsTail()
{
    QFETCH(ImageFormat, format);
    const QByteArray dump = counting(0, 256);

    const ImageReadResult result = ImageFile::decode(ImageFile::encode(dump, format), format, 512);

    QVERIFY(result.ok());
    QCOMPARE(result.bytes, dump + erased(256));
    QCOMPARE(result.warnings, QStringList{QStringLiteral("positions 0x100..0x1FF not in the file, programmed as FFh")});
}

void tst_FormatReaders::summarisesManyGaps_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("summary");
    // One byte at every even position from 0: eight gaps are named, the rest summed up.
    const QList<QByteArray> records{":0100000041BE\n", ":0100020041BC\n", ":0100040041BA\n", ":0100060041B8\n",
                                    ":0100080041B6\n", ":01000A0041B4\n", ":01000C0041B2\n", ":01000E0041B0\n",
                                    ":0100100041AE\n", ":0100120041AC\n", ":0100140041AA\n"};
    QByteArray eleven;
    for (const QByteArray &record : records)
        eleven += record;
    QTest::newRow("three more") << eleven + ":00000001FF\n" << 24
                                << "3 more ranges (5 positions) not in the file, programmed as FFh";
    QByteArray nine;
    for (qsizetype i = 0; i < 9; ++i)
        nine += records.at(i);
    QTest::newRow("one more") << nine + ":00000001FF\n" << 20
                              << "1 more range (3 positions) not in the file, programmed as FFh";
}

void tst_FormatReaders::summarisesManyGaps()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(QString, summary);

    const ImageReadResult result = ImageFile::decode(text, ImageFormat::IntelHex, size);

    QVERIFY(result.ok());
    QCOMPARE(result.warnings.size(), 9);
    QCOMPARE(result.warnings.first(), gap("position 0x1"));
    QCOMPARE(result.warnings.at(7), gap("position 0xF"));
    QCOMPARE(result.warnings.last(), summary);
}

void tst_FormatReaders::namesGapsWithoutProgrammingThem_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("ihex, hole") << ImageFormat::IntelHex << qint64(-1)
                                << QStringList{QStringLiteral("positions 0x10..0xFF not in the file")};
    QTest::newRow("srec, hole and tail") << ImageFormat::SRecord << qint64(0x120)
                                         << QStringList{QStringLiteral("positions 0x10..0xFF not in the file"),
                                                        QStringLiteral("positions 0x110..0x11F not in the file")};
}

// A file that is only looked at or compared names its holes, but nothing is
// programmed, so the warning does not say so.
void tst_FormatReaders::namesGapsWithoutProgrammingThem()
{
    QFETCH(ImageFormat, format);
    QFETCH(qint64, sizeLimit);
    QFETCH(QStringList, warnings);
    const QByteArray image = counting(0, 16) + erased(0xF0) + counting(0, 16);
    ImageWriteOptions options;
    options.spans = {{0, 16}, {0x100, 0x110}};

    const ImageReadResult result = ImageFile::decode(ImageFile::encode(image, format, options), format, sizeLimit,
                                                     ImageBuilder::GapWording::NotInFile);

    QVERIFY(result.ok());
    QCOMPARE(result.warnings, warnings);
}

void tst_FormatReaders::keepsTheS0Header()
{
    const ImageReadResult result =
        ImageFile::decode("S00E0000544D5333373043373536413D\nS9030000FC\n", ImageFormat::SRecord);

    QVERIFY(result.ok());
    QCOMPARE(result.header, QByteArray("TMS370C756A"));
}

void tst_FormatReaders::namesThePositionsGiven_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<ImageSpan>>("given");

    // 16 bytes at 0 and 16 at 100h, written as two records each way.
    QTest::newRow("ihex holes") << ImageFormat::IntelHex
                                << QByteArray(":10000000000102030405060708090A0B0C0D0E0F78\n"
                                              ":10010000000102030405060708090A0B0C0D0E0F77\n:00000001FF\n")
                                << QList<ImageSpan>{{0, 16}, {0x100, 0x110}};
    QTest::newRow("ihex touching records merge")
        << ImageFormat::IntelHex << QByteArray(":0100000041BE\n:0100010042BC\n:00000001FF\n") << QList<ImageSpan>{{0, 2}};
    QTest::newRow("srec one record") << ImageFormat::SRecord << QByteArray("S1050010414267\nS9030000FC\n")
                                     << QList<ImageSpan>{{0x10, 0x12}};
    QTest::newRow("raw gives every byte") << ImageFormat::Raw << QByteArray("abc") << QList<ImageSpan>{{0, 3}};
    QTest::newRow("raw empty gives nothing") << ImageFormat::Raw << QByteArray() << QList<ImageSpan>{};
}

// A sparse file's holes stay known after it is read, so that a save or a
// comparison can leave them alone.
void tst_FormatReaders::namesThePositionsGiven()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, content);
    QFETCH(QList<ImageSpan>, given);

    const ImageReadResult result = ImageFile::decode(content, format, 512);

    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message() : QString()));
    QCOMPARE(result.given, given);
}

QTEST_GUILESS_MAIN(tst_FormatReaders)
#include "tst_formatreaders.moc"
