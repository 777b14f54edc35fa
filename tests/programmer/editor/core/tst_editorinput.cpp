/*
 * Feeds typed text to the offset parser and the search pattern builder and checks both the values
 * and the kind of error for bad input. An offset is read as absolute or, with a sign, relative to
 * the current one, and must lie inside the document. A pattern comes from hex digits or from
 * Latin-1 text, which is folded to lower case when case does not matter. The folding of single
 * bytes is tested on its own, at the edges of the letter ranges. Errors go through the tables as
 * plain numbers.
 */
#include "editor/core/findpattern.h"
#include "editor/core/offsetparser.h"

#include <QTest>

using OffsetError = OffsetParser::Error;
using PatternError = FindPattern::Error;

// What the user types into Go to and Find, good and bad.
class tst_EditorInput : public QObject
{
    Q_OBJECT

private slots:
    void offsets_data();
    void offsets();
    void hexPatterns_data();
    void hexPatterns();
    void textPatterns_data();
    void textPatterns();
    void latin1Folding_data();
    void latin1Folding();
};

void tst_EditorInput::offsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("offset");
    const int ok = int(OffsetError::None);
    const int nan = int(OffsetError::NotANumber);
    const int range = int(OffsetError::OutOfRange);
    // 1F0h is 1 * 256 + 15 * 16 = 496; the rows below reach the same offset in other spellings.
    QTest::newRow("0x hex") << "0x1F0" << 0LL << 512LL << ok << 496LL;
    QTest::newRow("0X hex, lower digits") << "0X1f0" << 0LL << 512LL << ok << 496LL;
    QTest::newRow("h hex") << "1F0h" << 0LL << 512LL << ok << 496LL;
    QTest::newRow("H hex") << "1f0H" << 0LL << 512LL << ok << 496LL;
    QTest::newRow("decimal") << "496" << 0LL << 512LL << ok << 496LL;
    // A leading zero does not make the number octal.
    QTest::newRow("leading zeros stay decimal") << "0496" << 0LL << 512LL << ok << 496LL;
    QTest::newRow("blanks around") << "  496 " << 0LL << 512LL << ok << 496LL;
    // Without a sign the current offset, here 100, plays no part.
    QTest::newRow("zero") << "0" << 100LL << 512LL << ok << 0LL;
    // Offsets count from 0, so in 512 bytes the last one is 511 and 512 is already out of range.
    QTest::newRow("last byte") << "511" << 0LL << 512LL << ok << 511LL;
    QTest::newRow("one past the last") << "512" << 0LL << 512LL << range << 0LL;
    QTest::newRow("0x200 past the end") << "0x200" << 0LL << 512LL << range << 0LL;
    QTest::newRow("forward") << "+16" << 100LL << 512LL << ok << 116LL;
    // The sign comes before the hex mark: 100 - 16 = 84.
    QTest::newRow("back in hex") << "-0x10" << 100LL << 512LL << ok << 84LL;
    QTest::newRow("back with h") << "-10h" << 100LL << 512LL << ok << 84LL;
    QTest::newRow("blank after the sign") << "+ 16" << 100LL << 512LL << ok << 116LL;
    // 100 - 101 = -1, one before the first byte, is a valid number but out of range.
    QTest::newRow("back before the start") << "-101" << 100LL << 512LL << range << 0LL;
    QTest::newRow("back to the start") << "-100" << 100LL << 512LL << ok << 0LL;
    // 100 + 412 = 512 is one past the last offset, the same limit as for an absolute number.
    QTest::newRow("forward past the end") << "+412" << 100LL << 512LL << range << 0LL;
    // 3FFFFFFFh is 2^30 - 1, the last offset in a document of 2^30 bytes.
    QTest::newRow("large file") << "0x3FFFFFFF" << 0LL << (1LL << 30) << ok << 0x3FFFFFFFLL;
    QTest::newRow("empty") << "" << 0LL << 512LL << int(OffsetError::Empty) << 0LL;
    QTest::newRow("blanks only") << "   " << 0LL << 512LL << int(OffsetError::Empty) << 0LL;
    QTest::newRow("sign alone") << "+" << 0LL << 512LL << nan << 0LL;
    // Hex digits need a mark; without one the text is read as decimal, and F is no decimal digit.
    QTest::newRow("hex digits without a mark") << "1F0" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("0x alone") << "0x" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("h alone") << "h" << 0LL << 512LL << nan << 0LL;
    // One mark is allowed, in front or behind, but not both.
    QTest::newRow("both marks") << "0x1F0h" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("double 0x") << "0x0x10" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("two signs") << "+-16" << 100LL << 512LL << nan << 0LL;
    QTest::newRow("blank inside") << "4 96" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("blank before h") << "10 h" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("fraction") << "1.5" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("word") << "end" << 0LL << 512LL << nan << 0LL;
    // The value does not fit into a signed 64-bit number, so it is reported as not a number rather
    // than as out of range.
    QTest::newRow("too large for any file") << "99999999999999999999" << 0LL << 512LL << nan << 0LL;
    QTest::newRow("too large hex") << "0xFFFFFFFFFFFFFFFF" << 0LL << 512LL << nan << 0LL;
}

void tst_EditorInput::offsets()
{
    QFETCH(QString, text);
    QFETCH(qint64, current);
    QFETCH(qint64, length);
    QFETCH(int, error);
    QFETCH(qint64, offset);
    const OffsetParser::Result result = OffsetParser::Parse(text, current, length);
    QCOMPARE(int(result.error), error);
    // Compared in the failing rows too: with an error the offset has to be 0.
    QCOMPARE(result.offset, offset);
}

void tst_EditorInput::hexPatterns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("bytes");
    const int ok = int(PatternError::None);
    QTest::newRow("spaced") << "DE AD BE EF" << ok << QByteArray("\xDE\xAD\xBE\xEF");
    QTest::newRow("packed") << "DEADBEEF" << ok << QByteArray("\xDE\xAD\xBE\xEF");
    QTest::newRow("lower case") << "de ad be ef" << ok << QByteArray("\xDE\xAD\xBE\xEF");
    // Blanks and tabs may stand around the bytes and between them, in any number, and bytes may
    // also be written together.
    QTest::newRow("mixed spacing") << " DEAD  BE\tEF " << ok << QByteArray("\xDE\xAD\xBE\xEF");
    QTest::newRow("zero bytes") << "00 00" << ok << QByteArray(2, '\0');
    QTest::newRow("one byte") << "7" << int(PatternError::OddDigits) << QByteArray();
    // Three digits leave the last byte half given; it is refused rather than filled up with a
    // zero.
    QTest::newRow("odd digits") << "DE A" << int(PatternError::OddDigits) << QByteArray();
    // The number of characters is even here, so the G alone is at fault.
    QTest::newRow("not hex") << "DE AG" << int(PatternError::NotHex) << QByteArray();
    // Unlike an offset, a pattern takes no 0x mark: the x is not a hex digit.
    QTest::newRow("0x prefix") << "0xDE" << int(PatternError::NotHex) << QByteArray();
    QTest::newRow("empty") << "" << int(PatternError::Empty) << QByteArray();
    QTest::newRow("blanks") << "   " << int(PatternError::Empty) << QByteArray();
}

void tst_EditorInput::hexPatterns()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(QByteArray, bytes);
    const FindPattern::Result result = FindPattern::FromHex(text);
    QCOMPARE(int(result.error), error);
    QCOMPARE(result.pattern.Bytes(), bytes);
    // Bytes given in hex are matched exactly, and a failed result also holds a pattern that
    // matches case.
    QVERIFY(result.pattern.MatchCase());
}

void tst_EditorInput::textPatterns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("bytes");
    const int ok = int(PatternError::None);
    QTest::newRow("as typed") << "Veltra 1" << true << ok << QByteArray("Veltra 1");
    // When case does not matter, the pattern already holds the folded bytes.
    QTest::newRow("folded") << "Veltra 1" << false << ok << QByteArray("veltra 1");
    // The literal is split before the e, which would otherwise be read as one more digit of the
    // \xDF escape.
    QTest::newRow("Latin-1 kept") << QStringLiteral("Größe") << true << ok << QByteArray("Gr\xF6\xDF" "e");
    QTest::newRow("Latin-1 folded") << QStringLiteral("GRÖSSE") << false << ok << QByteArray("gr\xF6sse");
    // In text a blank is searched for like any other character, while in hex it just separates.
    QTest::newRow("blanks are bytes") << "  " << true << ok << QByteArray("  ");
    // The euro sign is U+20AC, above FFh, so no single Latin-1 byte stands for it.
    QTest::newRow("beyond Latin-1") << QStringLiteral("€ 5") << true << int(PatternError::NotLatin1) << QByteArray();
    QTest::newRow("empty") << "" << false << int(PatternError::Empty) << QByteArray();
}

void tst_EditorInput::textPatterns()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(int, error);
    QFETCH(QByteArray, bytes);
    const FindPattern::Result result = FindPattern::FromText(text, matchCase);
    QCOMPARE(int(result.error), error);
    QCOMPARE(result.pattern.Bytes(), bytes);
    if (result.ok())
        QCOMPARE(result.pattern.MatchCase(), matchCase);
}

void tst_EditorInput::latin1Folding_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("folded");
    // An upper case letter and its lower case form are 20h apart: 41h + 20h = 61h.
    QTest::newRow("A") << 0x41 << 0x61;
    QTest::newRow("Z") << 0x5A << 0x7A;
    QTest::newRow("a stays") << 0x61 << 0x61;
    // 40h and 5Bh stand right beside the range A to Z and must stay as they are.
    QTest::newRow("@ before A") << 0x40 << 0x40;
    QTest::newRow("[ after Z") << 0x5B << 0x5B;
    QTest::newRow("A grave") << 0xC0 << 0xE0;
    // D7h lies among the upper case letters without being one; adding 20h would turn it into F7h,
    // the division sign.
    QTest::newRow("multiplication sign") << 0xD7 << 0xD7;
    QTest::newRow("Thorn") << 0xDE << 0xFE;
    // DFh follows the last upper case letter, DEh, and is already lower case; folding it would
    // wrongly give FFh.
    QTest::newRow("sharp s") << 0xDF << 0xDF;
    QTest::newRow("division sign") << 0xF7 << 0xF7;
    QTest::newRow("y diaeresis") << 0xFF << 0xFF;
}

void tst_EditorInput::latin1Folding()
{
    QFETCH(int, byte);
    QFETCH(int, folded);
    QCOMPARE(int(FindPattern::Folded(quint8(byte))), folded);
}

QTEST_GUILESS_MAIN(tst_EditorInput)
#include "tst_editorinput.moc"
