/*
 * Checks the arithmetic behind the editor's panes against tables of worked cases. One half turns a
 * cell's text into hex, a character or a byte value and back; the other half sets a data length
 * and a page start on a PageLayout and reads rows, caption and moves from it. A page is 20 rows of
 * 16 bytes, 320 in all, and its start is a position counted from 1. Each case uses a new
 * PageLayout, so the rows do not depend on each other.
 */
#include "editor/ui/celltext.h"
#include "editor/ui/pagelayout.h"

#include <QTest>

// Cell texts, page rows, labels and page starts, without any window.
class tst_PageLayout : public QObject
{
    Q_OBJECT

private slots:
    void byteToHex_data();
    void byteToHex();
    void byteToChar_data();
    void byteToChar();
    void hexToByte_data();
    void hexToByte();
    void digitValue_data();
    void digitValue();
    void page_data();
    void page();
    void formatOffset_data();
    void formatOffset();
    void moves_data();
    void moves();
};

void tst_PageLayout::byteToHex_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hex");
    QTest::newRow("zero") << "0" << "00";
    QTest::newRow("ten") << "10" << "0A";
    QTest::newRow("top") << "255" << "FF";
    // Cells hold their byte as decimal text, and -1 marks a cell behind the end of the data. It
    // gives a single 0, while a real byte gives two digits.
    QTest::newRow("beyond the data") << "-1" << "0";
}

void tst_PageLayout::byteToHex()
{
    QFETCH(QString, decimal);
    QFETCH(QString, hex);
    QCOMPARE(CellText::ByteToHex(decimal), hex);
}

void tst_PageLayout::byteToChar_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("text");
    QTest::newRow("nul") << "0" << ".";
    QTest::newRow("line feed") << "10" << ".";
    // A blank is drawn as a dot, like the control characters; the first character shown as itself
    // is 33.
    QTest::newRow("blank") << "32" << ".";
    QTest::newRow("first shown") << "33" << "!";
    QTest::newRow("letter") << "65" << "A";
    QTest::newRow("delete") << "127" << ".";
    QTest::newRow("latin-1 control") << "133" << ".";
    QTest::newRow("first latin-1 sign") << "160" << QString(QChar(0xA0));
    QTest::newRow("255") << "255" << QString(QChar(0xFF));
    // Behind the data the cell stays empty, so it cannot be mistaken for a byte drawn as a dot.
    QTest::newRow("beyond the data") << "-1" << "";
}

void tst_PageLayout::byteToChar()
{
    QFETCH(QString, decimal);
    QFETCH(QString, text);
    QCOMPARE(CellText::ByteToChar(decimal), text);
}

void tst_PageLayout::hexToByte_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("value");
    QTest::newRow("two digits") << "0A" << 10;
    QTest::newRow("blanks around") << " 0A " << 10;
    QTest::newRow("half byte") << "7" << 7;
    QTest::newRow("top") << "FF" << 255;
    // The mark for a cell behind the data reads as 0 and is not reported as an error.
    QTest::newRow("beyond the data") << "-1" << 0;
}

void tst_PageLayout::hexToByte()
{
    QFETCH(QString, hex);
    QFETCH(int, value);
    QCOMPARE(int(CellText::HexToByte(hex)), value);
}

void tst_PageLayout::digitValue_data()
{
    QTest::addColumn<QChar>("digit");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QChar(u'0') << 0;
    QTest::newRow("9") << QChar(u'9') << 9;
    QTest::newRow("A") << QChar(u'A') << 10;
    QTest::newRow("f") << QChar(u'f') << 15;
    // A character that is no hex digit also gives 0, so the result alone does not tell it from a
    // typed 0.
    QTest::newRow("not a digit") << QChar(u'G') << 0;
}

// A typed digit becomes its value without a trip through a cell's text.
void tst_PageLayout::digitValue()
{
    QFETCH(QChar, digit);
    QFETCH(int, value);
    QCOMPARE(int(CellText::DigitValue(digit)), value);
}

void tst_PageLayout::page_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("pointer");
    QTest::addColumn<int>("rows");
    // True when the page reaches the end of the data: 512 bytes from 193 end exactly at 193 + 319
    // = 512, while from 17 they go on.
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("caption");
    // How many cells of the last row hold data.
    QTest::addColumn<int>("lastRowBytes");
    // One full row of data still gives two rows, the second of them empty.
    QTest::newRow("16: second row beyond the data") << 16LL << 1LL << 2 << true << "1 of 1" << 0;
    QTest::newRow("256 at 1") << 256LL << 1LL << 16 << true << "1 of 1" << 16;
    // 300 bytes are 18 full rows (288) and 12 bytes more, hence 19 rows.
    QTest::newRow("300 at 1") << 300LL << 1LL << 19 << true << "1 of 1" << 12;
    QTest::newRow("320 at 1: ends on the last byte") << 320LL << 1LL << 20 << true << "1 of 1" << 16;
    QTest::newRow("320 at 17") << 320LL << 17LL << 19 << true << "1 of 1" << 16;
    QTest::newRow("512 at 1") << 512LL << 1LL << 20 << false << "1 of 2" << 16;
    QTest::newRow("512 at 17") << 512LL << 17LL << 20 << false << "1 of 2" << 16;
    QTest::newRow("512 at 193") << 512LL << 193LL << 20 << true << "2 of 2" << 16;
    // From 209 on, 512 - 208 = 304 bytes are left, which is 19 rows: one short of a full page.
    QTest::newRow("512 at 209") << 512LL << 209LL << 19 << true << "2 of 2" << 16;
    QTest::newRow("512 at 321") << 512LL << 321LL << 12 << true << "2 of 2" << 16;
    QTest::newRow("640 at 321") << 640LL << 321LL << 20 << true << "2 of 2" << 16;
    QTest::newRow("641 at 321") << 641LL << 321LL << 20 << false << "2 of 3" << 16;
    // From 337 on, 641 - 336 = 305 bytes are left: 19 full rows and one byte in the twentieth. The
    // caption counts a page that reaches the end of the data as the last one.
    QTest::newRow("641 at 337") << 641LL << 337LL << 20 << true << "3 of 3" << 1;
    // Lengths and positions here do not fit in 32 bits; 5368709120 / 320 gives the 16777216 pages.
    QTest::newRow("5 GiB, last page") << 5368709120LL << 5368708817LL << 19 << true << "16777216 of 16777216" << 16;
}

void tst_PageLayout::page()
{
    QFETCH(qint64, length);
    QFETCH(qint64, pointer);
    QFETCH(int, rows);
    QFETCH(bool, cleared);
    QFETCH(QString, caption);
    QFETCH(int, lastRowBytes);
    PageLayout layout;
    layout.setDataLength(length);
    layout.setPagePointer(pointer);
    QCOMPARE(layout.RowCount(), rows);
    QCOMPARE(layout.ClearsPanes(), cleared);
    QCOMPARE(layout.PageCaption(QStringLiteral("of")), caption);
    int shown = 0;
    // Rows and columns count from 0 in IsPastEnd(), so the last row is rows - 1.
    for (int col = 0; col < 16; ++col)
        shown += layout.IsPastEnd(rows - 1, col) ? 0 : 1;
    QCOMPARE(shown, lastRowBytes);
}

void tst_PageLayout::formatOffset_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    // Offsets are filled up with zeros to ten digits in either base; 304 is 130h.
    QTest::newRow("decimal") << 304LL << false << "0000000304";
    QTest::newRow("hex") << 304LL << true << "0000000130";
    QTest::newRow("hex letters") << 511LL << true << "00000001FF";
    QTest::newRow("beyond 32 bits") << 4294967296LL << true << "0100000000";
    // Ten digits are the least and not a limit: a longer number is shown whole.
    QTest::newRow("eleven decimal digits") << 12345678901LL << false << "12345678901";
}

void tst_PageLayout::formatOffset()
{
    QFETCH(qint64, offset);
    QFETCH(bool, hex);
    QFETCH(QString, text);
    PageLayout layout;
    layout.setHexOffsets(hex);
    QCOMPARE(layout.FormatOffset(offset), text);
}

// Each move from a page at the ends of the data: the new page start, or -1
// when the move leaves the page alone without refilling it.
void tst_PageLayout::moves_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("pointer");
    QTest::addColumn<QString>("move");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("next line, 512 at 1") << 512LL << 1LL << "NextLine" << 17LL;
    // The page from 193 is full and ends on the last byte, yet it may move one more row; from 209
    // it has 19 rows and stays.
    QTest::newRow("next line, 512 at 193: last full page") << 512LL << 193LL << "NextLine" << 209LL;
    QTest::newRow("next line, 512 at 209: not full") << 512LL << 209LL << "NextLine" << -1LL;
    QTest::newRow("next line, 641 at 321") << 641LL << 321LL << "NextLine" << 337LL;
    QTest::newRow("next line, 256: one page") << 256LL << 1LL << "NextLine" << -1LL;
    QTest::newRow("next page, 512 at 1") << 512LL << 1LL << "NextPage" << 321LL;
    QTest::newRow("next page, 512 at 321: not full") << 512LL << 321LL << "NextPage" << -1LL;
    // A move that returns the old start is not the same as no move: the page is filled again
    // although it stays at 321.
    QTest::newRow("next page, 640 at 321: refill only") << 640LL << 321LL << "NextPage" << 321LL;
    QTest::newRow("next page, 641 at 321: refill only") << 641LL << 321LL << "NextPage" << 321LL;
    QTest::newRow("next page, 320 at 1: refill only") << 320LL << 1LL << "NextPage" << 1LL;
    // At the start, the previous line still gives 1 and refills the page, whereas the previous
    // page below gives no move at all.
    QTest::newRow("previous line at 1") << 512LL << 1LL << "PreviousLine" << 1LL;
    QTest::newRow("previous line at 17") << 512LL << 17LL << "PreviousLine" << 1LL;
    QTest::newRow("previous page at 1") << 512LL << 1LL << "PreviousPage" << -1LL;
    // 17 - 320 would lie before the data, so the start is held at 1.
    QTest::newRow("previous page at 17") << 512LL << 17LL << "PreviousPage" << 1LL;
    QTest::newRow("previous page at 337") << 641LL << 337LL << "PreviousPage" << 17LL;
    // The last page starts 19 rows before the end of the full rows: 512 / 16 = 32, 32 - 19 = 13,
    // and 13 * 16 + 1 = 209. For 641 bytes, 40 full rows give 21 * 16 + 1 = 337, and the odd byte
    // takes a twentieth row.
    QTest::newRow("last page, 512") << 512LL << 1LL << "LastPage" << 209LL;
    // 16 rows are fewer than 19, so the start is held at 1.
    QTest::newRow("last page, 256") << 256LL << 1LL << "LastPage" << 1LL;
    QTest::newRow("last page, 320") << 320LL << 1LL << "LastPage" << 17LL;
    QTest::newRow("last page, 641") << 641LL << 1LL << "LastPage" << 337LL;
    QTest::newRow("last page, 16") << 16LL << 1LL << "LastPage" << 1LL;
    QTest::newRow("last page, 5 GiB") << 5368709120LL << 1LL << "LastPage" << 5368708817LL;
}

void tst_PageLayout::moves()
{
    QFETCH(qint64, length);
    QFETCH(qint64, pointer);
    QFETCH(QString, move);
    QFETCH(qint64, expected);
    PageLayout layout;
    layout.setDataLength(length);
    layout.setPagePointer(pointer);
    // The moves forward are given the number of rows now shown, as a page that is not full has
    // nothing further to go to.
    const int rows = layout.RowCount();
    // Stays empty when the move leaves the page alone. A misspelt move name in the table would
    // leave it empty too and pass as -1.
    std::optional<qint64> result;
    if (move == QLatin1String("NextLine"))
        result = layout.NextLine(rows);
    else if (move == QLatin1String("NextPage"))
        result = layout.NextPage(rows);
    else if (move == QLatin1String("PreviousLine"))
        result = layout.PreviousLine();
    else if (move == QLatin1String("PreviousPage"))
        result = layout.PreviousPage();
    else if (move == QLatin1String("LastPage"))
        result = layout.LastPage();
    // Page starts count from 1, so -1 cannot be mistaken for one.
    QCOMPARE(result.value_or(-1), expected);
}

// No application object is created, so tests added here must not need windows, fonts or an event
// loop.
QTEST_APPLESS_MAIN(tst_PageLayout)
#include "tst_pagelayout.moc"
