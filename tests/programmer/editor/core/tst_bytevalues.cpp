#include "editor/core/bytevalues.h"

#include <QTest>

Q_DECLARE_METATYPE(ByteValues::Type)
Q_DECLARE_METATYPE(ByteValues::Order)

// The inspector's values of bytes and the bytes of typed values: every type
// in both orders, the edges of each width, and values that do not fit.
class tst_ByteValues : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encodeRoundTrip_data();
    void encodeRoundTrip();
    void refused_data();
    void refused();
    void hexAccepted_data();
    void hexAccepted();
    void refusalNamesBothForms();
};

using Type = ByteValues::Type;
using Order = ByteValues::Order;

void tst_ByteValues::decode_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char *name, Type type, Order order, const char *hex, const QString &shown) {
        QTest::newRow(name) << type << order << QByteArray::fromHex(hex) << shown;
    };
    row("u8 max", Type::UInt8, Order::Little, "ff", QStringLiteral("255"));
    row("s8 min", Type::Int8, Order::Little, "80", QStringLiteral("-128"));
    row("s8 -1", Type::Int8, Order::Big, "ff", QStringLiteral("-1"));
    row("u16 le", Type::UInt16, Order::Little, "3412", QStringLiteral("4660"));
    row("u16 be", Type::UInt16, Order::Big, "3412", QStringLiteral("13330"));
    row("s16 min le", Type::Int16, Order::Little, "0080", QStringLiteral("-32768"));
    row("s16 max be", Type::Int16, Order::Big, "7fff", QStringLiteral("32767"));
    row("u32 max", Type::UInt32, Order::Big, "ffffffff", QStringLiteral("4294967295"));
    row("s32 min le", Type::Int32, Order::Little, "00000080", QStringLiteral("-2147483648"));
    row("u64 max", Type::UInt64, Order::Little, "ffffffffffffffff", QStringLiteral("18446744073709551615"));
    row("s64 min be", Type::Int64, Order::Big, "8000000000000000", QStringLiteral("-9223372036854775808"));
    row("s64 -2 le", Type::Int64, Order::Little, "feffffffffffffff", QStringLiteral("-2"));
    row("bcd16 le", Type::Bcd16, Order::Little, "3412", QStringLiteral("1234"));
    row("bcd16 be", Type::Bcd16, Order::Big, "9999", QStringLiteral("9999"));
    row("bcd32 be", Type::Bcd32, Order::Big, "12345678", QStringLiteral("12345678"));
    row("bcd32 le", Type::Bcd32, Order::Little, "78563412", QStringLiteral("12345678"));
    row("bcd not bcd", Type::Bcd16, Order::Big, "1a00", QStringLiteral("(not BCD)"));
    row("f32 one le", Type::Float32, Order::Little, "0000803f", QStringLiteral("1"));
    row("f32 -2.5 be", Type::Float32, Order::Big, "c0200000", QStringLiteral("-2.5"));
    row("f64 pi be", Type::Float64, Order::Big, "400921fb54442d18", QStringLiteral("3.1415926535897931"));
    row("f64 inf le", Type::Float64, Order::Little, "000000000000f07f", QStringLiteral("inf"));
    row("binary", Type::Binary8, Order::Little, "a5", QStringLiteral("10100101"));
    row("latin1 e acute", Type::Latin1, Order::Little, "e9", QStringLiteral("\u00e9"));
    row("latin1 control", Type::Latin1, Order::Little, "0a", QStringLiteral("U+000A"));
    row("utf8 ascii", Type::Utf8, Order::Little, "41ff", QStringLiteral("A"));
    row("utf8 euro", Type::Utf8, Order::Little, "e282ac00", QStringLiteral("\u20ac"));
    row("utf8 continuation", Type::Utf8, Order::Little, "82", QStringLiteral("(not a first byte)"));
    row("utf8 broken", Type::Utf8, Order::Little, "e24141", QStringLiteral("(invalid)"));
    // The document ends before the value does.
    row("u16 past end", Type::UInt16, Order::Little, "01", QStringLiteral("\u2014"));
    row("u64 past end", Type::UInt64, Order::Big, "01020304050607", QStringLiteral("\u2014"));
    row("u8 nothing", Type::UInt8, Order::Big, "", QStringLiteral("\u2014"));
    row("utf8 cut short", Type::Utf8, Order::Little, "e282", QStringLiteral("\u2014"));
}

void tst_ByteValues::decode()
{
    QFETCH(Type, type);
    QFETCH(Order, order);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(ByteValues::Decode(type, order, bytes), shown);
}

void tst_ByteValues::encodeRoundTrip_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    const auto row = [](const char *name, Type type, Order order, const QString &text, const char *hex) {
        QTest::newRow(name) << type << order << text << QByteArray::fromHex(hex);
    };
    row("u8 0", Type::UInt8, Order::Little, QStringLiteral("0"), "00");
    row("u8 255", Type::UInt8, Order::Little, QStringLiteral("255"), "ff");
    row("s8 -128", Type::Int8, Order::Little, QStringLiteral("-128"), "80");
    row("s8 127", Type::Int8, Order::Big, QStringLiteral("127"), "7f");
    row("u16 le", Type::UInt16, Order::Little, QStringLiteral("4660"), "3412");
    row("u16 be", Type::UInt16, Order::Big, QStringLiteral("4660"), "1234");
    row("u16 max", Type::UInt16, Order::Big, QStringLiteral("65535"), "ffff");
    row("s16 min", Type::Int16, Order::Little, QStringLiteral("-32768"), "0080");
    row("u32 max le", Type::UInt32, Order::Little, QStringLiteral("4294967295"), "ffffffff");
    row("s32 -1 be", Type::Int32, Order::Big, QStringLiteral("-1"), "ffffffff");
    row("s32 min be", Type::Int32, Order::Big, QStringLiteral("-2147483648"), "80000000");
    row("u64 max", Type::UInt64, Order::Big, QStringLiteral("18446744073709551615"), "ffffffffffffffff");
    row("s64 min le", Type::Int64, Order::Little, QStringLiteral("-9223372036854775808"), "0000000000000080");
    row("s64 max be", Type::Int64, Order::Big, QStringLiteral("9223372036854775807"), "7fffffffffffffff");
    row("bcd16 le", Type::Bcd16, Order::Little, QStringLiteral("1234"), "3412");
    row("bcd16 be", Type::Bcd16, Order::Big, QStringLiteral("7"), "0007");
    row("bcd32 be max", Type::Bcd32, Order::Big, QStringLiteral("99999999"), "99999999");
    row("bcd32 le", Type::Bcd32, Order::Little, QStringLiteral("12345678"), "78563412");
    row("f32 le", Type::Float32, Order::Little, QStringLiteral("1"), "0000803f");
    row("f32 be", Type::Float32, Order::Big, QStringLiteral("-2.5"), "c0200000");
    row("f64 be", Type::Float64, Order::Big, QStringLiteral("3.1415926535897931"), "400921fb54442d18");
    row("f64 le", Type::Float64, Order::Little, QStringLiteral("1"), "000000000000f03f");
    row("binary", Type::Binary8, Order::Little, QStringLiteral("10100101"), "a5");
    row("binary short", Type::Binary8, Order::Little, QStringLiteral("11"), "03");
    row("latin1", Type::Latin1, Order::Little, QStringLiteral("\u00e9"), "e9");
    row("utf8 euro", Type::Utf8, Order::Little, QStringLiteral("\u20ac"), "e282ac");
    row("utf8 beyond the plane", Type::Utf8, Order::Little, QStringLiteral("\U0001F600"), "f09f9880");
}

// Each typed value becomes its bytes, and those bytes show as the same value.
void tst_ByteValues::encodeRoundTrip()
{
    QFETCH(Type, type);
    QFETCH(Order, order);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const ByteValues::Encoded encoded = ByteValues::Encode(type, order, text);
    QVERIFY2(encoded.problem.isEmpty(), qPrintable(encoded.problem));
    QCOMPARE(encoded.bytes.toHex(), bytes.toHex());
    if (type != Type::Binary8)
        QCOMPARE(ByteValues::Decode(type, order, encoded.bytes), text);
}

void tst_ByteValues::refused_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, Type type, const QString &text) { QTest::newRow(name) << type << text; };
    row("u8 256", Type::UInt8, QStringLiteral("256"));
    row("u8 negative", Type::UInt8, QStringLiteral("-1"));
    row("s8 128", Type::Int8, QStringLiteral("128"));
    row("s8 -129", Type::Int8, QStringLiteral("-129"));
    row("u16 65536", Type::UInt16, QStringLiteral("65536"));
    row("s16 -32769", Type::Int16, QStringLiteral("-32769"));
    row("u32 2^32", Type::UInt32, QStringLiteral("4294967296"));
    row("s32 2^31", Type::Int32, QStringLiteral("2147483648"));
    row("u64 2^64", Type::UInt64, QStringLiteral("18446744073709551616"));
    row("s64 below min", Type::Int64, QStringLiteral("-9223372036854775809"));
    row("u16 not a number", Type::UInt16, QStringLiteral("12a"));
    row("u32 empty", Type::UInt32, QString());
    row("bcd16 10000", Type::Bcd16, QStringLiteral("10000"));
    row("bcd32 negative", Type::Bcd32, QStringLiteral("-5"));
    row("f32 too large", Type::Float32, QStringLiteral("1e39"));
    row("f64 words", Type::Float64, QStringLiteral("pi"));
    row("binary nine digits", Type::Binary8, QStringLiteral("101010101"));
    row("binary digit 2", Type::Binary8, QStringLiteral("102"));
    row("latin1 euro", Type::Latin1, QStringLiteral("\u20ac"));
    row("latin1 two", Type::Latin1, QStringLiteral("ab"));
    row("utf8 nothing", Type::Utf8, QString());
    row("u16 hex too large", Type::UInt16, QStringLiteral("0x10000"));
    row("s16 hex too large", Type::Int16, QStringLiteral("1FFFFh"));
    row("u16 prefix alone", Type::UInt16, QStringLiteral("0x"));
    row("u16 sign after the prefix", Type::UInt16, QStringLiteral("0x-1"));
    row("u16 both prefix and suffix", Type::UInt16, QStringLiteral("0x12h"));
    row("u8 negative hex", Type::UInt8, QStringLiteral("-0x1"));
    row("s8 hex below min", Type::Int8, QStringLiteral("-0x81"));
}

// A value that does not fit gives a message and no bytes at all.
void tst_ByteValues::refused()
{
    QFETCH(Type, type);
    QFETCH(QString, text);
    for (const Order order : {Order::Little, Order::Big}) {
        const ByteValues::Encoded encoded = ByteValues::Encode(type, order, text);
        QVERIFY(!encoded.problem.isEmpty());
        QVERIFY(encoded.bytes.isEmpty());
    }
}

void tst_ByteValues::hexAccepted_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    const auto row = [](const char *name, Type type, Order order, const QString &text, const char *hex) {
        QTest::newRow(name) << type << order << text << QByteArray::fromHex(hex);
    };
    row("u16 0x, big-endian", Type::UInt16, Order::Big, QStringLiteral("0xABCD"), "abcd");
    row("u16 h, little-endian", Type::UInt16, Order::Little, QStringLiteral("ABCDh"), "cdab");
    row("u8 lower case", Type::UInt8, Order::Little, QStringLiteral("0xff"), "ff");
    row("s16 a pattern", Type::Int16, Order::Big, QStringLiteral("0xFFFF"), "ffff");
    row("s8 negative hex", Type::Int8, Order::Little, QStringLiteral("-0x10"), "f0");
    row("s8 hex min", Type::Int8, Order::Little, QStringLiteral("-80h"), "80");
    row("u64 hex max", Type::UInt64, Order::Big, QStringLiteral("0xFFFFFFFFFFFFFFFF"), "ffffffffffffffff");
    row("s64 a pattern", Type::Int64, Order::Little, QStringLiteral("8000000000000000h"), "0000000000000080");
    row("u32 blanks round it", Type::UInt32, Order::Big, QStringLiteral(" 0x12 "), "00000012");
    row("decimal still decimal", Type::UInt16, Order::Big, QStringLiteral("12"), "000c");
}

// Hex as the rest of the program takes it: 0x1F0 or 1F0h.
void tst_ByteValues::hexAccepted()
{
    QFETCH(Type, type);
    QFETCH(Order, order);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const ByteValues::Encoded encoded = ByteValues::Encode(type, order, text);
    QVERIFY2(encoded.problem.isEmpty(), qPrintable(encoded.problem));
    QCOMPARE(encoded.bytes.toHex(), bytes.toHex());
}

void tst_ByteValues::refusalNamesBothForms()
{
    const QString problem = ByteValues::Encode(Type::Int16, Order::Little, QStringLiteral("40000")).problem;
    QCOMPARE(problem, QStringLiteral("A 16-bit signed value is a decimal number from -32768 to 32767, "
                                     "or a hex number from 0 to FFFFh (written 0xFFFF or FFFFh)."));
}

QTEST_GUILESS_MAIN(tst_ByteValues)
#include "tst_bytevalues.moc"
