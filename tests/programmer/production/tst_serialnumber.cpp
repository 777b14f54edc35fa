#include "production/serialnumber.h"

#include <QtTest>

class tst_SerialNumber : public QObject
{
    Q_OBJECT

private slots:
    void edgesOfEveryEncoding_data();
    void edgesOfEveryEncoding();
    void stampPadsAndCuts();
    void layoutOutsideTheChip_data();
    void layoutOutsideTheChip();
    void numbersAsGiven_data();
    void numbersAsGiven();
};

namespace {

SerialLayout Layout(const char *encoding, int width, qint64 offset = 0)
{
    SerialLayout layout;
    layout.encoding = *SerialEncodings::fromName(QLatin1String(encoding));
    layout.width = width;
    layout.offset = offset;
    return layout;
}

} // namespace

// Each encoding at the smallest width, a middle one and the largest: zero,
// the largest number that fits (its bytes), and the first that does not.
void tst_SerialNumber::edgesOfEveryEncoding_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("width");
    QTest::addColumn<quint64>("largest");
    QTest::addColumn<QByteArray>("largestBytes");
    QTest::addColumn<quint64>("sample");
    QTest::addColumn<QByteArray>("sampleBytes");

    const auto row = [](const char *name, const char *encoding, int width, quint64 largest, const QByteArray &largestBytes,
                        quint64 sample, const QByteArray &sampleBytes) {
        QTest::newRow(name) << QString::fromLatin1(encoding) << width << largest << largestBytes << sample << sampleBytes;
    };
    row("be 1", "be", 1, 0xFF, "\xFF", 0x12, "\x12");
    row("be 3", "be", 3, 0xFFFFFF, "\xFF\xFF\xFF", 0x123456, "\x12\x34\x56");
    row("be 8", "be", 8, 0xFFFFFFFFFFFFFFFFULL, QByteArray(8, '\xFF'), 0x0102030405060708ULL, "\x01\x02\x03\x04\x05\x06\x07\x08");
    row("le 1", "le", 1, 0xFF, "\xFF", 0x12, "\x12");
    row("le 3", "le", 3, 0xFFFFFF, "\xFF\xFF\xFF", 0x123456, "\x56\x34\x12");
    row("le 8", "le", 8, 0xFFFFFFFFFFFFFFFFULL, QByteArray(8, '\xFF'), 0x0102030405060708ULL, "\x08\x07\x06\x05\x04\x03\x02\x01");
    row("bcd-be 1", "bcd-be", 1, 99, "\x99", 42, "\x42");
    row("bcd-be 4", "bcd-be", 4, 99999999, "\x99\x99\x99\x99", 12345678, "\x12\x34\x56\x78");
    row("bcd-be 8", "bcd-be", 8, 9999999999999999ULL, QByteArray(8, '\x99'), 1234, QByteArray(6, '\0') + "\x12\x34");
    row("bcd-le 1", "bcd-le", 1, 99, "\x99", 42, "\x42");
    row("bcd-le 4", "bcd-le", 4, 99999999, "\x99\x99\x99\x99", 12345678, "\x78\x56\x34\x12");
    row("bcd-le 8", "bcd-le", 8, 9999999999999999ULL, QByteArray(8, '\x99'), 1234, "\x34\x12" + QByteArray(6, '\0'));
    row("ascii-dec 1", "ascii-dec", 1, 9, "9", 7, "7");
    row("ascii-dec 5", "ascii-dec", 5, 99999, "99999", 42, "00042");
    row("ascii-dec 8", "ascii-dec", 8, 99999999, "99999999", 12345678, "12345678");
    row("ascii-hex 1", "ascii-hex", 1, 15, "F", 10, "A");
    row("ascii-hex 5", "ascii-hex", 5, 0xFFFFF, "FFFFF", 0xBEEF, "0BEEF");
    row("ascii-hex 8", "ascii-hex", 8, 0xFFFFFFFFULL, "FFFFFFFF", 0x1234ABCD, "1234ABCD");
}

void tst_SerialNumber::edgesOfEveryEncoding()
{
    QFETCH(QString, encoding);
    QFETCH(int, width);
    QFETCH(quint64, largest);
    QFETCH(QByteArray, largestBytes);
    QFETCH(quint64, sample);
    QFETCH(QByteArray, sampleBytes);
    const SerialLayout layout = Layout(encoding.toLatin1().constData(), width);
    QCOMPARE(layout.largest(), largest);
    QCOMPARE(layout.encode(largest), std::optional<QByteArray>(largestBytes));
    QCOMPARE(layout.encode(sample), std::optional<QByteArray>(sampleBytes));
    QCOMPARE(layout.decode(largestBytes), std::optional<quint64>(largest));
    QCOMPARE(layout.decode(sampleBytes), std::optional<quint64>(sample));
    // Zero is all zero bytes, or all "0" digits.
    const QByteArray zero = encoding.startsWith(QLatin1String("ascii")) ? QByteArray(width, '0') : QByteArray(width, '\0');
    QCOMPARE(layout.encode(0), std::optional<QByteArray>(zero));
    QVERIFY(layout.fits(largest));
    if (largest != std::numeric_limits<quint64>::max()) {
        QVERIFY(!layout.fits(largest + 1));
        QCOMPARE(layout.encode(largest + 1), std::nullopt);
    }
}

void tst_SerialNumber::stampPadsAndCuts()
{
    const SerialLayout layout = Layout("be", 2, 3);
    // Shorter than the chip: FFh beyond its end, as the box programs it.
    QCOMPARE(*layout.stamp("\x01\x02", 6, 0x0A0B), QByteArray("\x01\x02\xFF\x0A\x0B\xFF"));
    // Longer: only the chip's part goes.
    QCOMPARE(*layout.stamp("abcdefgh", 6, 0x3132), QByteArray("abc12f"));
    QCOMPARE(layout.stamp("abcdef", 6, 0x10000), std::nullopt);
}

void tst_SerialNumber::layoutOutsideTheChip_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");
    QTest::newRow("last bytes") << qint64(252) << 4 << true;
    QTest::newRow("one past") << qint64(253) << 4 << false;
    QTest::newRow("negative") << qint64(-1) << 1 << false;
    QTest::newRow("width 0") << qint64(0) << 0 << false;
    QTest::newRow("width 9") << qint64(0) << 9 << false;
}

void tst_SerialNumber::layoutOutsideTheChip()
{
    QFETCH(qint64, offset);
    QFETCH(int, width);
    QFETCH(bool, fits);
    SerialLayout layout;
    layout.offset = offset;
    layout.width = width;
    QCOMPARE(!layout.problemFor(256).has_value(), fits);
}

void tst_SerialNumber::numbersAsGiven_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<quint64>>("number");
    QTest::newRow("decimal") << "1000" << std::optional<quint64>(1000);
    QTest::newRow("hex") << "0x1F0" << std::optional<quint64>(0x1F0);
    QTest::newRow("largest") << "18446744073709551615" << std::optional<quint64>(std::numeric_limits<quint64>::max());
    QTest::newRow("too large") << "18446744073709551616" << std::optional<quint64>();
    QTest::newRow("negative") << "-1" << std::optional<quint64>();
    QTest::newRow("plus") << "+1" << std::optional<quint64>();
    QTest::newRow("empty hex") << "0x" << std::optional<quint64>();
    QTest::newRow("word") << "ten" << std::optional<quint64>();
}

void tst_SerialNumber::numbersAsGiven()
{
    QFETCH(QString, text);
    QFETCH(std::optional<quint64>, number);
    QCOMPARE(SerialEncodings::parseNumber(text), number);
}

QTEST_GUILESS_MAIN(tst_SerialNumber)
#include "tst_serialnumber.moc"
