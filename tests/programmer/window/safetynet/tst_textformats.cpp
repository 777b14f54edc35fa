/*
 * Tests that the filter picked in the file dialog, and not the suffix of the file name, decides
 * whether the programmer window treats a file as a raw image, Intel HEX or Motorola S-record. The
 * tests drive the window against a simulated box: they queue the dialog answers first, then start
 * a read, program or verify, and afterwards compare the bytes on the wire, the chip, the file and
 * the messages. A new clock and fixture for each run keep queued answers and chip contents out of
 * the next one.
 */
#include "formats/imagefile.h"
#include "tests/programmer/window/operationsfixture.h"

#include <QtTest>

using Icon = Dialogs::Icon;

namespace {

// Button numbers that go to the fixture's Click(), so they must agree with its numbering.
constexpr int Read = 1;
constexpr int Program = 2;

// A test answers the filter question with one of these strings, so the spelling must stay equal to
// the filters the window offers, down to the list of suffixes.
const QString RawHex = QStringLiteral("*.hex files (*.hex)");
const QString IntelHex = QStringLiteral("Intel HEX (*.ihx *.ihex *.hex)");
const QString SRecord = QStringLiteral("Motorola S-record (*.s19 *.s28 *.s37 *.srec *.mot)");

} // namespace

class tst_TextFormats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readWritesPickedFormat_data();
    void readWritesPickedFormat();
    void programReadsPickedFormat_data();
    void programReadsPickedFormat();
    void malformedFileDropsTheCommand();
    void verifyAgainstTextFile();
    void verifyNamesHolesWithoutProgramming();

private:
    // Declared before m_f because the fixture is built on this clock: members are destroyed in
    // reverse order, so the fixture goes first even without cleanup().
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<OperationsFixture> m_f;
};

void tst_TextFormats::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_f = std::make_unique<OperationsFixture>(*m_clock, OperationsFixture::TMS370CX42A);
}

void tst_TextFormats::cleanup()
{
    m_f.reset();
    m_clock.reset();
}

// "*.hex files" is a raw image; a text format only when its filter is picked.
void tst_TextFormats::readWritesPickedFormat_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("starts");
    // The length 3 is needed: without it the literal would end at its leading zero byte, and
    // startsWith() with an empty array passes for whatever was written.
    QTest::newRow("raw .hex") << RawHex << int(ImageFormat::Raw) << QByteArray("\x00\x01\x02", 3);
    // Read as 10h = 16 data bytes, address 0000h, record type 00, then the first chip bytes 00,
    // 01, 02.
    QTest::newRow("Intel HEX") << IntelHex << int(ImageFormat::IntelHex) << QByteArray(":10000000000102");
    QTest::newRow("S-record") << SRecord << int(ImageFormat::SRecord) << QByteArray("S0");
}

void tst_TextFormats::readWritesPickedFormat()
{
    QFETCH(QString, filter);
    QFETCH(int, format);
    QFETCH(QByteArray, starts);
    m_f->box->SetEeprom(AllByteValues(256));
    // The name ends in .hex in all three rows, so a difference in the written format can come from
    // the filter alone.
    const QString path = m_f->FilePath(QStringLiteral("chip.hex"));
    m_f->dialogs.AnswerFiles({path});
    m_f->dialogs.AnswerFilters({filter});
    m_f->Click(Read);

    QCOMPARE(m_f->Wire(), QByteArray("yrc"));
    const QByteArray written = m_f->FileContent(path);
    QVERIFY2(written.startsWith(starts), written.left(40).constData());
    // The prefix shows just the format; reading the file back checks the whole image.
    const ImageReadResult back = ImageFile::read(path, ImageFormat(format), 256);
    QVERIFY(back.ok());
    QCOMPARE(back.bytes, AllByteValues(256));
    QVERIFY(m_f->dialogs.Texts().isEmpty());
}

void tst_TextFormats::programReadsPickedFormat_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("warning");
    const QByteArray image = AllByteValues(256);
    const QByteArray intelHex = ImageFile::encode(image, ImageFormat::IntelHex);
    QTest::newRow("Intel HEX") << IntelHex << intelHex << image << QString();
    QTest::newRow("S-record") << SRecord << ImageFile::encode(image, ImageFormat::SRecord) << image << QString();
    // Bytes 0 to 127 are in the file. The gap 128 to 255, which is 0x80..0xFF, goes out as FFh.
    QTest::newRow("half an image") << IntelHex << ImageFile::encode(image.left(128), ImageFormat::IntelHex)
                                   << image.left(128) + QByteArray(128, char(0xFF))
                                   << "positions 0x80..0xFF not in the file, programmed as FFh";
    // Picked as the raw "*.hex files", the text's own bytes go.
    QTest::newRow("text as raw") << RawHex << intelHex << intelHex.left(256)
                                 << "Warning: uploading buffer size <> 256 bytes!";
}

void tst_TextFormats::programReadsPickedFormat()
{
    QFETCH(QString, filter);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, sent);
    QFETCH(QString, warning);
    const QString path = m_f->FilePath(QStringLiteral("image.hex"));
    m_f->WriteFile(path, file);
    m_f->dialogs.AnswerFiles({path});
    m_f->dialogs.AnswerFilters({filter});
    m_f->Click(Program);

    QCOMPARE(m_f->Wire(), QByteArray("ypc") + sent);
    QCOMPARE(m_f->box->Eeprom().left(256), sent);
    // The count also catches a message that the row does not expect.
    QCOMPARE(m_f->dialogs.Messages().size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(m_f->dialogs.Texts().first().contains(warning), qPrintable(m_f->dialogs.Texts().first()));
    QCOMPARE(m_f->FileContent(path), file);
    // The decoded copy is gone.
    QVERIFY(QDir::temp().entryList({QStringLiteral("veltra-image-*")}).isEmpty());
}

// A file that is no good Intel HEX names its line; the box drops the command.
void tst_TextFormats::malformedFileDropsTheCommand()
{
    const QByteArray before = m_f->box->Eeprom();
    const QString path = m_f->FilePath(QStringLiteral("bad.hex"));
    // The last two digits are a wrong checksum: 10h for the length plus 78h for the data 00h to
    // 0Fh gives 88h, so a valid record would end in 78, not 00.
    m_f->WriteFile(path, ":10000000000102030405060708090A0B0C0D0E0F00\n:00000001FF\n");
    m_f->dialogs.AnswerFiles({path});
    m_f->dialogs.AnswerFilters({IntelHex});
    m_f->Click(Program);

    // The letters y and p are out before the file turns out to be bad; an e takes the place of the
    // c, and no data follows.
    QCOMPARE(m_f->Wire(), QByteArray("ype"));
    QCOMPARE(m_f->box->Eeprom(), before);
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    QVERIFY2(m_f->dialogs.Texts().first().contains(QStringLiteral("line 1")), qPrintable(m_f->dialogs.Texts().first()));
    QCOMPARE(m_f->dialogs.Messages().first().message.icon, Icon::Exclamation);
}

void tst_TextFormats::verifyAgainstTextFile()
{
    m_f->box->SetEeprom(AllByteValues(256));
    const QString path = m_f->FilePath(QStringLiteral("reference.s19"));
    m_f->WriteFile(path, ImageFile::encode(AllByteValues(256), ImageFormat::SRecord));
    m_f->dialogs.AnswerFiles({path});
    m_f->dialogs.AnswerFilters({SRecord});
    m_f->dialogs.AnswerMessages({Dialogs::Answer::No});
    m_f->window->mnuVerifyAgainstFile_Click();

    // This verify reads the chip with the r command and compares with the file in the program; it
    // does not use the box's own v command.
    QCOMPARE(m_f->Wire(), QByteArray("yrc"));
    QVERIFY(m_f->dialogs.Texts().first().startsWith(
        QStringLiteral("The chip matches the file: all 256 bytes are the same.")));
}

// Verify programs nothing, so its warning about the holes says only that
// they are not in the file.
void tst_TextFormats::verifyNamesHolesWithoutProgramming()
{
    m_f->box->SetEeprom(AllByteValues(256));
    const QString path = m_f->FilePath(QStringLiteral("half.hex"));
    m_f->WriteFile(path, ImageFile::encode(AllByteValues(256).left(128), ImageFormat::IntelHex));
    m_f->dialogs.AnswerFiles({path});
    m_f->dialogs.AnswerFilters({IntelHex});
    // Two messages come up in turn: Ok answers the warning about the holes and No the one after
    // it, so the warning is the first text.
    m_f->dialogs.AnswerMessages({Dialogs::Answer::Ok, Dialogs::Answer::No});
    m_f->window->mnuVerifyAgainstFile_Click();

    const QString warning = m_f->dialogs.Texts().first();
    QVERIFY2(warning.contains(QStringLiteral("positions 0x80..0xFF not in the file")), qPrintable(warning));
    QVERIFY2(!warning.contains(QStringLiteral("programmed")), qPrintable(warning));
}

QTEST_MAIN(tst_TextFormats)
#include "tst_textformats.moc"
