/*
 * Checks how FirmwareImage turns dump text into a count, bytes and a status, and when it takes the
 * bytes as enough for a transfer. Each test is a pair of slots: the _data() one fills a table, and
 * Qt Test runs its partner once for each row, which fetches the columns by name. Counts and texts
 * are parsed from memory; only readFile() goes to the disk, in a temporary folder.
 */
#include "updater/firmwareimage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Status = FirmwareImage::Status;

class tst_FirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    void countField_data();
    void countField();
    void parse_data();
    void parse();
    void transferCoverage_data();
    void transferCoverage();
    void readFile_data();
    void readFile();
};

void tst_FirmwareImage::countField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << QByteArray("016380") << true << 16380;
    // Read as octal the field would give 8.
    QTest::newRow("leading zero is no octal") << QByteArray("000010") << true << 10;
    QTest::newRow("leading blanks") << QByteArray("   130") << true << 130;
    QTest::newRow("plus sign") << QByteArray("+00130") << true << 130;
    QTest::newRow("minus sign") << QByteArray("-00001") << true << -1;
    // 0x0104 is 256 + 4 = 260.
    QTest::newRow("0x") << QByteArray("0x0104") << true << 260;
    QTest::newRow("0X") << QByteArray("0X3ffc") << true << 16380;
    QTest::newRow("dollar") << QByteArray("$03FFC") << true << 16380;
    QTest::newRow("x") << QByteArray("x03FFC") << true << 16380;
    QTest::newRow("X") << QByteArray("X00082") << true << 130;
    // The sign comes first and applies to the hex value: 82h is 130, so the result is -130.
    QTest::newRow("sign before prefix") << QByteArray("-$0082") << true << -130;
    QTest::newRow("blanks then hex") << QByteArray("  0x82") << true << 130;
    // A count of only five digits lets the bracket slip into the six-character field, which makes
    // the whole field invalid.
    QTest::newRow("closing bracket inside") << QByteArray("00130]") << false << 0;
    // Blanks are accepted in front of the number but not behind it. The added blank brings the
    // field to six characters.
    QTest::newRow("trailing blank") << QByteArray("0130 ") + ' ' << false << 0;
    QTest::newRow("blank inside") << QByteArray("1 2345") << false << 0;
    QTest::newRow("only blanks") << QByteArray("      ") << false << 0;
    QTest::newRow("prefix without digits") << QByteArray("    0x") << false << 0;
    // Without a prefix the field is decimal, so the F spoils it.
    QTest::newRow("hex digit without prefix") << QByteArray("0003FF") << false << 0;
    QTest::newRow("octal prefix") << QByteArray("0o1234") << false << 0;
    QTest::newRow("sign alone") << QByteArray("     -") << false << 0;
}

void tst_FirmwareImage::countField()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // Guards the table itself: a row with a miscounted field fails here and not in the conversion.
    QCOMPARE(field.size(), 6);

    const auto count = FirmwareImage::convertCount(field);
    QCOMPARE(count.has_value(), valid);
    // Invalid rows carry 0 only as a filler, and an empty optional must not be dereferenced.
    if (valid)
        QCOMPARE(*count, value);
}

void tst_FirmwareImage::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("tokens");
    QTest::addColumn<int>("line");

    QTest::newRow("plain array") << QByteArray("FlashDump[000004]={0x01,0x02,0xA0,0xff};") << Status::Ok << 4
                                 << QByteArray::fromHex("0102a0ff") << 4 << 0;
    // The 0x inside the count field adds no token. A declared 260 with no bytes at all still
    // parses as Ok; whether the bytes suffice is asked separately, by coversTransfer().
    QTest::newRow("0x in the count is no byte")
        << QByteArray("FlashDump[0x0104]") << Status::Ok << 260 << QByteArray() << 0 << 0;
    // 0X1F yields nothing, and in 0X0x30 the search picks up again at the inner 0x, so the bytes
    // are 20h and 30h.
    QTest::newRow("capital 0X is skipped")
        << QByteArray("FlashDump[000002]={0X1F,0x20,0X0x30}") << Status::Ok << 2 << QByteArray::fromHex("2030") << 2 << 0;
    QTest::newRow("0x before the marker")
        << QByteArray("0x11 FlashDump[000001]={0x22}") << Status::Ok << 1 << QByteArray::fromHex("22") << 1 << 0;
    // Once the first marker is found a second one has no meaning, so the 0x00 in its count is read
    // as a data byte.
    QTest::newRow("second marker is text")
        << QByteArray("FlashDump[000002]={0x01};FlashDump[0x0002]") << Status::Ok << 2
        << QByteArray::fromHex("0100") << 2 << 0;
    // The bytes stop at the declared count, while tokenCount() goes on counting to 3.
    QTest::newRow("more tokens than declared")
        << QByteArray("FlashDump[000001]={0x01,0x02,0x03}") << Status::Ok << 1 << QByteArray::fromHex("01") << 3 << 0;
    // The length is given because the literal holds a zero byte, where the text would otherwise
    // end: 17 characters to the bracket, the zero, and 6 more make 24.
    QTest::newRow("zero byte is a character")
        << QByteArray("FlashDump[000001]\0{0x7e}", 24) << Status::Ok << 1 << QByteArray::fromHex("7e") << 1 << 0;
    // A single digit passes only as the very end of the text, where 0x5 becomes 05h; the row with
    // one digit inside the file is an error.
    QTest::newRow("token cut short by the end")
        << QByteArray("FlashDump[000002]0x10,0x5") << Status::Ok << 2 << QByteArray::fromHex("1005") << 2 << 0;
    // The last 0 could begin a token, but nothing follows it, so it is ignored.
    QTest::newRow("zero as last character")
        << QByteArray("FlashDump[000001]0x10 0") << Status::Ok << 1 << QByteArray::fromHex("10") << 1 << 0;
    QTest::newRow("lone 0x at the end")
        << QByteArray("FlashDump[000001]0x10,0x") << Status::BadByte << 0 << QByteArray() << 0 << 1;
    // The error is on the third line, counted from 1. The good 0x10 before it is not reported:
    // bytes and token count are empty again.
    QTest::newRow("one digit inside the file")
        << QByteArray("FlashDump[000002]={\n0x10,\n0x5,\n0x20}") << Status::BadByte << 0 << QByteArray() << 0 << 3;
    QTest::newRow("no hex digit") << QByteArray("FlashDump[000001]={0x3G}") << Status::BadByte << 0 << QByteArray() << 0 << 1;
    QTest::newRow("count with bracket")
        << QByteArray("\nFlashDump[00130]={0x01}") << Status::BadCount << 0 << QByteArray() << 0 << 2;
    // The count itself is complete here, but the text ends right behind it, which is reported as
    // NoByteArea and not as Ok without bytes.
    QTest::newRow("nothing behind the count")
        << QByteArray("FlashDump[000130") << Status::NoByteArea << 0 << QByteArray() << 0 << 1;
    QTest::newRow("count cut short") << QByteArray("FlashDump[0001") << Status::NoByteArea << 0 << QByteArray() << 0 << 1;
    // The marker must match in upper and lower case.
    QTest::newRow("no marker") << QByteArray("flashdump[000001]={0x01}") << Status::NoMarker << 0 << QByteArray() << 0 << 1;
    QTest::newRow("empty file") << QByteArray() << Status::NoMarker << 0 << QByteArray() << 0 << 1;
}

void tst_FirmwareImage::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(Status, status);
    QFETCH(int, count);
    QFETCH(QByteArray, bytes);
    QFETCH(int, tokens);
    QFETCH(int, line);

    const FirmwareImage image = FirmwareImage::parse(text);
    QCOMPARE(image.status(), status);
    QCOMPARE(image.declaredCount(), count);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(image.bytes().toHex(), bytes.toHex());
    QCOMPARE(image.tokenCount(), tokens);
    QCOMPARE(image.errorLine(), line);
}

void tst_FirmwareImage::transferCoverage_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("tokens");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("covered");

    QTest::newRow("16380: 126 whole blocks") << QByteArray("016380") << 16380 << 126 << true;
    // 63 * 130 = 8190. The 2 bytes left over are not part of a whole block, so 8190 tokens cover
    // the transfer although 8192 are declared.
    QTest::newRow("8192: 63 blocks, 2 bytes left") << QByteArray("008192") << 8190 << 63 << true;
    // 260 bytes make 2 blocks, and the last byte of the second is missing.
    QTest::newRow("one token short") << QByteArray("000260") << 259 << 2 << false;
    // 999999 / 130 is 7692 whole blocks, far more than the 260 bytes present.
    QTest::newRow("count past the file") << QByteArray("999999") << 260 << 7692 << false;
    // No whole block means nothing to send, which counts as covered.
    QTest::newRow("below one block") << QByteArray("000129") << 129 << 0 << true;
    // A negative count gives 0 blocks, not the -1 that plain division would.
    QTest::newRow("negative") << QByteArray("-00130") << 130 << 0 << true;
}

void tst_FirmwareImage::transferCoverage()
{
    QFETCH(QByteArray, count);
    QFETCH(int, tokens);
    QFETCH(int, blocks);
    QFETCH(bool, covered);

    QByteArray text = "FlashDump[" + count + "]={";
    for (int i = 0; i < tokens; ++i)
        text += "0xA5,";
    const FirmwareImage image = FirmwareImage::parse(text + "}");
    QCOMPARE(image.status(), Status::Ok);
    QCOMPARE(image.tokenCount(), tokens);
    QCOMPARE(image.blockCount(), blocks);
    QCOMPARE(image.coversTransfer(), covered);
}

void tst_FirmwareImage::readFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<Status>("status");

    QTest::newRow("dump") << QStringLiteral("veltrauf.hex") << QByteArray("FlashDump[000001]={0x5a}") << true
                          << Status::Ok;
    QTest::newRow("empty file") << QStringLiteral("veltrauf.hex") << QByteArray() << true << Status::NoMarker;
    // The empty name means that no file is written. The status is a filler, since there is no
    // image to ask.
    QTest::newRow("missing file") << QString() << QByteArray() << false << Status::Ok;
    QTest::newRow("folder") << QStringLiteral(".") << QByteArray() << false << Status::Ok;
}

void tst_FirmwareImage::readFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFETCH(Status, status);
    const QTemporaryDir dir;
    if (!name.isEmpty() && name != QLatin1String(".")) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // For the missing file this path is still formed, but nothing exists under it.
    const QString path = name == QLatin1String(".") ? dir.path() : dir.filePath(QStringLiteral("veltrauf.hex"));

    const auto image = FirmwareImage::read(path);
    QCOMPARE(image.has_value(), readable);
    if (readable) {
        QCOMPARE(image->status(), status);
        // In "FlashDump[000001]={0x5a}" the two digits of the byte stand at positions 21 and 22.
        // Empty content gives an empty array, which matches an image without bytes.
        QCOMPARE(image->bytes(), QByteArray::fromHex(content.mid(21, 2)));
    }
}

// No application object is created, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_FirmwareImage)
#include "tst_firmwareimage.moc"
