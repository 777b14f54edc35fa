/*
 * Compares the Crc class with a slow bit-by-bit calculation written out in the test. Each model is
 * run over many lengths of the same random bytes, once with folding forbidden and once with it
 * allowed where the processor can fold, both in one piece and in two. A last test changes part of
 * a buffer and checks that the updated CRC equals one computed afresh. The permission to fold is a
 * static switch shared by the tests, so cleanup turns it back on after each row.
 */
#include "checksum/checksumdefinition.h"
#include "checksum/crc.h"

#include <QRandomGenerator>
#include <QTest>

Q_DECLARE_METATYPE(Crc::Model)

// The tables and the processor's carry-less fold give the textbook CRC, bit
// by bit, for every kind of model, every length around the fold's blocks
// and any split into parts. The tables are checked on every machine; the
// fold where the processor has it.
class tst_CrcFold : public QObject
{
    Q_OBJECT

private slots:
    // Done here and not at the end of the test, because a failing QCOMPARE leaves the test at
    // once, perhaps with folding still off.
    void cleanup() { Crc::SetFoldingAllowed(true); }
    void sameAsTextbook_data();
    void sameAsTextbook();
    void changeFollowsFold();

private:
    static quint32 Textbook(const Crc::Model &model, QByteArrayView bytes);
};

// One bit at a time, straight from the definition.
quint32 tst_CrcFold::Textbook(const Crc::Model &model, QByteArrayView bytes)
{
    // For width 16 this gives top 0x8000 and mask 0xFFFF. The 64-bit type is needed at width 32,
    // where top << 1 is one bit beyond a quint32.
    const quint64 top = quint64(1) << (model.width - 1);
    const quint64 mask = (top << 1) - 1;
    quint64 crc = model.start;
    for (const char byte : bytes) {
        for (int i = 0; i < 8; ++i) {
            // Reflected models take the lowest bit of a byte first, plain ones the highest.
            const int bit = model.reflected ? (byte >> i) & 1 : (byte >> (7 - i)) & 1;
            // The bit that leaves the register is combined with the incoming one; when they
            // differ, the polynomial is applied after the shift.
            const bool feedback = ((crc & top) != 0) != (bit != 0);
            crc = (crc << 1) & mask;
            if (feedback)
                crc ^= model.polynomial;
        }
    }
    // The register shifts to the left for both kinds, so a reflected model has its result turned
    // round here, before the final XOR: at width 3, 001 becomes 100.
    if (model.reflected) {
        quint64 turned = 0;
        for (int i = 0; i < model.width; ++i)
            turned |= ((crc >> i) & 1) << (model.width - 1 - i);
        crc = turned;
    }
    return quint32((crc ^ model.finalXor) & mask);
}

void tst_CrcFold::sameAsTextbook_data()
{
    QTest::addColumn<Crc::Model>("model");
    for (const ChecksumDefinition::Preset &preset : ChecksumDefinition::Presets()) {
        const ChecksumDefinition &d = preset.definition;
        QTest::newRow(preset.name) << Crc::Model{d.width, d.polynomial, d.initial, d.reflectIn, d.finalXor};
    }
    // Widths that are no whole number of bytes; 3 and 5 are even narrower than the byte that is
    // fed in.
    QTest::newRow("width 3 plain") << Crc::Model{3, 0x3, 0x7, false, 0x7};
    QTest::newRow("width 5 reflected") << Crc::Model{5, 0x15, 0x1F, true, 0x1F};
    QTest::newRow("width 12 plain") << Crc::Model{12, 0x80F, 0x0, false, 0x0};
    QTest::newRow("width 24 plain") << Crc::Model{24, 0x864CFB, 0xB704CE, false, 0x0};
    QTest::newRow("width 31 reflected") << Crc::Model{31, 0x04C11DB7, 0x7FFFFFFF, true, 0x7FFFFFFF};
}

void tst_CrcFold::sameAsTextbook()
{
    QFETCH(Crc::Model, model);
    QByteArray bytes(5000, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (char &byte : bytes)
        byte = char(random.generate());
    // Asked before the loop first forbids folding.
    const bool folds = Crc::Folds();
    const Crc crc(model);
    QList<qsizetype> lengths{0, 1, 9, 255, 256, 257, 271, 272, 319, 320, 321, 4099, 5000};
    // Steps of 5 from 256 to 396 meet every remainder modulo 16, as 5 and 16 share no factor.
    for (qsizetype length = 256; length < 400; length += 5)
        lengths.append(length);
    for (const bool fold : {false, true}) {
        if (fold && !folds)
            continue;
        Crc::SetFoldingAllowed(fold);
        for (const qsizetype length : lengths) {
            const QByteArrayView whole = QByteArrayView(bytes).first(length);
            const quint32 expected = Textbook(model, whole);
            QCOMPARE(crc.Of(whole), expected);
            // Lengths 0 and 1 give an empty first part, which must leave the running value as it
            // is.
            const qsizetype split = length / 3;
            QCOMPARE(crc.Value(crc.Add(crc.Add(crc.Begin(), whole.first(split)), whole.sliced(split))), expected);
        }
    }
    // Comes after the loop so that the tables have been compared before the row is reported as
    // skipped.
    if (!folds)
        QSKIP("This processor has no carry-less multiply; the tables alone were checked.");
}

// The update after a change goes through the same Add with a zero start.
void tst_CrcFold::changeFollowsFold()
{
    QByteArray bytes(3000, '\x5A');
    const Crc crc(Crc::Crc32);
    const quint32 before = crc.Of(bytes);
    // The old bytes must be saved before the replacement, since the update needs both versions.
    const QByteArray old = bytes.mid(100, 600);
    QByteArray now(600, '\xA7');
    bytes.replace(100, 600, now);
    // The offset counts from 0. The call gets the old CRC, the total length and the 600 bytes
    // before and after the change, but not the untouched 2400.
    QCOMPARE(crc.Changed(before, bytes.size(), 100, old, now), crc.Of(bytes));
}

QTEST_GUILESS_MAIN(tst_CrcFold)
#include "tst_crcfold.moc"
