/*
 * Checks the checksum definitions and the calculator that runs them against values known
 * beforehand. Definitions come from the preset list, from a lookup by name or from parameters
 * written out here, and ChecksumCalculator turns them and some bytes into a number. Further tests
 * cover which parameters are refused, how a result is laid out in bytes and text, the way through
 * JSON and back, and input that arrives in two parts. The tests share no state, so they can run
 * singly and in any order.
 */
#include "checksum/checksumdefinition.h"
#include "checksum/crc.h"

#include <QRandomGenerator>
#include <QTest>

// Lets a definition travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(ChecksumDefinition)

// Checksums of the user's choosing: every preset against the catalogue's
// check value, the sums, parameters the engine refuses, and the same result
// however the bytes come in.
class tst_ChecksumDefinition : public QObject
{
    Q_OBJECT

private slots:
    void presetsMatchCatalogue();
    void checkValues_data();
    void checkValues();
    void refusedParameters_data();
    void refusedParameters();
    void resultInOrder();
    void jsonRoundTrip();
    void partsEqualWhole();
};

void tst_ChecksumDefinition::presetsMatchCatalogue()
{
    // The nine ASCII digits 0x31 to 0x39, the customary input for a CRC's published check value.
    const QByteArray check("123456789");
    for (const ChecksumDefinition::Preset &preset : ChecksumDefinition::Presets()) {
        QVERIFY(preset.definition.Problem().isEmpty());
        QCOMPARE(ChecksumCalculator::Of(preset.definition, check), preset.check);
        // The lookup must ignore case, and the definition must lead back to the preset's own
        // spelling of the name.
        QVERIFY(ChecksumDefinition::Named(QString::fromLatin1(preset.name).toUpper()) == preset.definition);
        QCOMPARE(preset.definition.Name(), QLatin1String(preset.name));
    }
}

void tst_ChecksumDefinition::checkValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("value");
    const QByteArray check("123456789");
    // The digits add up to 477 = 0x1DD, of which the low eight bits, 0xDD, remain.
    QTest::newRow("sum8") << "sum8" << check << 0xDDu;
    // Low bytes 31+33+35+37+39 give 0x109 and high bytes 32+34+36+38 give 0xD4, so 0xD400 + 0x109
    // = 0xD509. The odd last byte counts as a low byte.
    QTest::newRow("sum16 le words") << "sum16le" << check << 0xD509u;
    // Here the odd last byte counts as a high byte: 0x10900 + 0xD4 = 0x109D4, cut to 0x09D4.
    QTest::newRow("sum16 be words") << "sum16be" << check << 0x09D4u;
    // 0x100 - 0xDD = 0x23; added to the plain sum it gives zero in eight bits.
    QTest::newRow("twos complement") << "twos8" << check << 0x23u;
    // 0x100 - 0 would not fit in eight bits and has to wrap to 0.
    QTest::newRow("twos complement of zero") << "twos8" << QByteArray(3, '\0') << 0x00u;
    QTest::newRow("xor8") << "xor8" << check << 0x31u;
    // 300 * 255 = 76500, which leaves 212 = 0xD4 in eight bits.
    QTest::newRow("sum8 wraps") << "sum8" << QByteArray(300, '\xFF') << quint32((300 * 255) % 256);
    // Two words of 0xFFFF make 0x1FFFE; the carry out of the 16 bits is dropped.
    QTest::newRow("sum16 le wraps") << "sum16le" << QByteArray(4, '\xFF') << 0xFFFEu;
    QTest::newRow("crc32 of nothing") << "crc-32/iso-hdlc" << QByteArray() << 0u;
    QTest::newRow("crc32 alias") << "CRC32" << check << 0xCBF43926u;
}

void tst_ChecksumDefinition::checkValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, value);
    const std::optional<ChecksumDefinition> definition = ChecksumDefinition::Named(name);
    QVERIFY(definition);
    QCOMPARE(ChecksumCalculator::Of(*definition, bytes), value);
}

void tst_ChecksumDefinition::refusedParameters_data()
{
    QTest::addColumn<ChecksumDefinition>("definition");
    using Kind = ChecksumDefinition::Kind;
    QTest::newRow("width 0") << ChecksumDefinition{Kind::Crc, 0, 1, 0, false, false, 0};
    QTest::newRow("width 33") << ChecksumDefinition{Kind::Crc, 33, 1, 0, false, false, 0};
    // 0x107 needs nine bits: the polynomial is given without its top term, so width 8 allows 0xFF
    // at most.
    QTest::newRow("polynomial wider") << ChecksumDefinition{Kind::Crc, 8, 0x107, 0, false, false, 0};
    QTest::newRow("init wider") << ChecksumDefinition{Kind::Crc, 16, 0x1021, 0x10000, false, false, 0};
    QTest::newRow("xorout wider") << ChecksumDefinition{Kind::Crc, 5, 0x05, 0, true, true, 0x20};
    // Bit 0 of the polynomial must be set, which 0x1020 fails.
    QTest::newRow("even polynomial") << ChecksumDefinition{Kind::Crc, 16, 0x1020, 0, false, false, 0};
}

void tst_ChecksumDefinition::refusedParameters()
{
    QFETCH(ChecksumDefinition, definition);
    QVERIFY(!definition.Problem().isEmpty());
    // Reading applies the same limits, so a refused definition cannot come back in through a file.
    QVERIFY(!ChecksumDefinition::FromJson(definition.ToJson()));
}

void tst_ChecksumDefinition::resultInOrder()
{
    const ChecksumDefinition crc16 = *ChecksumDefinition::Named(QStringLiteral("crc-16/ccitt-false"));
    // The flag true puts the low byte first, false the high byte.
    QCOMPARE(crc16.ResultInOrder(0x29B1, true), QByteArray("\xB1\x29"));
    QCOMPARE(crc16.ResultInOrder(0x29B1, false), QByteArray("\x29\xB1"));
    const ChecksumDefinition crc32 = *ChecksumDefinition::Named(QStringLiteral("crc-32/iso-hdlc"));
    QCOMPARE(crc32.ResultInOrder(0xCBF43926, false), QByteArray("\xCB\xF4\x39\x26"));
    // The text is padded to the full width, eight digits for 32 bits.
    QCOMPARE(crc32.Format(0x0000BEEF), QStringLiteral("0000BEEF"));
    ChecksumDefinition crc12{ChecksumDefinition::Kind::Crc, 12, 0x80F, 0, false, true, 0};
    // Twelve bits take up two whole bytes.
    QCOMPARE(crc12.ResultBytes(), 2);
    QCOMPARE(ChecksumDefinition::Named(QStringLiteral("xor8"))->ResultInOrder(0x31, false), QByteArray("\x31"));
}

// Uncommon parameters survive the file: width, mixed reflection, XOR.
void tst_ChecksumDefinition::jsonRoundTrip()
{
    const ChecksumDefinition odd{ChecksumDefinition::Kind::Crc, 12, 0x80F, 0x123, false, true, 0xABC};
    QVERIFY(ChecksumDefinition::FromJson(odd.ToJson()) == odd);
    const ChecksumDefinition sum = *ChecksumDefinition::Named(QStringLiteral("sum16be"));
    QVERIFY(ChecksumDefinition::FromJson(sum.ToJson()) == sum);
}

// Reflected input with plain output is the reflected catalogue CRC's bits
// turned round, and any split of the bytes gives the same value.
void tst_ChecksumDefinition::partsEqualWhole()
{
    QByteArray bytes(1000, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char &byte : bytes)
        byte = char(random.generate());
    ChecksumDefinition mixed = *ChecksumDefinition::Named(QStringLiteral("crc-16/arc"));
    mixed.reflectOut = false;
    const quint32 arc = ChecksumCalculator::Of(*ChecksumDefinition::Named(QStringLiteral("crc-16/arc")), bytes);
    quint32 turned = 0;
    // Bit 0 moves to bit 15 and so on, 0x0001 becoming 0x8000. No final XOR has to be undone
    // first, as CRC-16/ARC uses zero.
    for (int bit = 0; bit < 16; ++bit)
        turned |= ((arc >> bit) & 1) << (15 - bit);
    QCOMPARE(ChecksumCalculator::Of(mixed, bytes), turned);
    for (const QString &name : ChecksumDefinition::Names()) {
        const ChecksumDefinition definition = *ChecksumDefinition::Named(name);
        // Split 0 makes the first part empty, 999 leaves a single byte for the second, and the odd
        // ones cut a 16-bit word in two, which the word sums must carry over from one Add to the
        // next.
        for (const qsizetype split : {qsizetype(0), qsizetype(1), qsizetype(7), qsizetype(333), qsizetype(999)}) {
            ChecksumCalculator parts(definition);
            parts.Add(QByteArrayView(bytes).first(split));
            parts.Add(QByteArrayView(bytes).sliced(split));
            QCOMPARE(parts.Value(), ChecksumCalculator::Of(definition, bytes));
        }
    }
}

QTEST_GUILESS_MAIN(tst_ChecksumDefinition)
#include "tst_checksumdefinition.moc"
