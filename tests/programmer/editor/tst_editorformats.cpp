/*
 * Drives the editor window through queued dialog answers and typed hex digits, then compares the
 * decoded work bytes, the file on disk and the format the editor reports. init builds a new
 * EditorFixture before each test or data row, and it supplies the editor, the files and the
 * dialogs. Answers have to be queued before the call that asks for them. Most expected content
 * goes through ImageFile, which encodes the input and reads the saved file back; a few tests spell
 * out the bytes themselves.
 */
#include "editor/ui/celltext.h"
#include "tests/programmer/editor/editorfixture.h"
#include "grid/grid.h"
#include "grid/gridsurface.h"
#include "formats/imagefile.h"
#include "frame/workfile.h"

// Intel HEX and S-record files in the editor: decoded into the work file,
// written back in their own format; raw files stay byte for byte.
class tst_EditorFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textFileEditedAndSaved_data();
    void textFileEditedAndSaved();
    void malformedFileLeavesDocument_data();
    void malformedFileLeavesDocument();
    void gapsWarnedOnce();
    void saveKeepsTheHoles_data();
    void saveKeepsTheHoles();
    void hexNamedFileUnderRawFilterStaysRaw();
    void saveAsSwitchesRawToIntelHex();
    void failedTextSaveKeepsDocument();
    void revertKeepsTheFormat();

private:
    // Opens path as if the user had picked this filter in the file dialog; the filter, not the
    // file name, decides how the bytes are read.
    void OpenAs(const QString &path, const QString &filter);

    // Has to outlive every work file, since QTemporaryDir deletes its folder when it is destroyed.
    // Being declared before f, it is also destroyed after it.
    std::unique_ptr<QTemporaryDir> m_workParent;
    std::unique_ptr<EditorFixture> f;
};

// Data table columns travel through Qt's metatype system, which the span lists of
// saveKeepsTheHoles need as well.
Q_DECLARE_METATYPE(QList<ImageSpan>)

namespace {

constexpr char ChipName[] = "TMS370C756A";

// Meant for the two text formats only: any value but IntelHex, Raw included, gets the S-record
// filter.
QString FilterOf(ImageFormat format)
{
    return format == ImageFormat::IntelHex ? ImageFormats::IntelHexFilter : ImageFormats::SRecordFilter;
}

} // namespace

void tst_EditorFormats::initTestCase()
{
    // Done once for the whole run, before the first init creates an editor that could need a work
    // file.
    m_workParent = std::make_unique<QTemporaryDir>();
    WorkFile::SetParentFolder(m_workParent->path());
}

void tst_EditorFormats::init()
{
    f = std::make_unique<EditorFixture>();
}

void tst_EditorFormats::cleanup()
{
    // Destroys the window and its fixture after each test, so no document or leftover answer
    // reaches the next one.
    f.reset();
}

void tst_EditorFormats::OpenAs(const QString &path, const QString &filter)
{
    // The answer must be waiting before Open runs. Tests that call f->Open directly, without a
    // filter answer, expect a raw document.
    f->dialogs.AnswerFilters({filter});
    f->Open(path);
}

void tst_EditorFormats::textFileEditedAndSaved_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("intel hex") << ImageFormat::IntelHex << "image.hex";
    QTest::newRow("s-record") << ImageFormat::SRecord << "image.s19";
}

void tst_EditorFormats::textFileEditedAndSaved()
{
    QFETCH(ImageFormat, format);
    QFETCH(QString, name);
    frmEditor &editor = *f->editor;
    QByteArray bytes = EditorFixture::Counting(300);
    // The chip name is passed as the header text, so that the S-record row can check that it
    // survives a save.
    const QByteArray text = ImageFile::encode(bytes, format, {QString::fromLatin1(ChipName)});
    const QString path = f->WriteImage(name, text);
    OpenAs(path, FilterOf(format));
    QVERIFY2(f->dialogs.Messages().isEmpty(), qPrintable(f->dialogs.Texts().join(u'\n')));
    QCOMPARE(f->WorkBytes(), bytes);
    QCOMPARE(editor.Document().Length(), 300LL);
    QCOMPARE(editor.grid1()->Value(0, 1), CellText::HexOf(1));
    // Opening must only read: the file still holds the exact text written above, while the work
    // file holds the 300 decoded bytes.
    QCOMPARE(EditorFixture::ReadFile(path), text);
    QCOMPARE(editor.CurrentFormat(), format);

    // The cursor is still on the first byte after opening, so the two digits replace byte 0.
    f->Type(f->PicHex(), QStringLiteral("77"));
    editor.Save();
    QVERIFY(!editor.Modified());
    bytes[0] = 0x77;
    const ImageReadResult saved = ImageFile::read(path, format);
    QVERIFY(saved.ok());
    QVERIFY(saved.warnings.isEmpty());
    QCOMPARE(saved.bytes, bytes);
    // Intel HEX has no record for a header, so only the S-record row can find the name again.
    if (format == ImageFormat::SRecord)
        QCOMPARE(saved.header, QByteArray(ChipName));
}

void tst_EditorFormats::malformedFileLeavesDocument_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<int>("badChar");
    // The checksum of line 2 changed; a bad character in line 2.
    QTest::newRow("intel hex checksum") << ImageFormat::IntelHex << -1;
    // An S-record line starts with two type and two count characters, so index 6 falls among the
    // address digits.
    QTest::newRow("s-record character") << ImageFormat::SRecord << 6;
}

void tst_EditorFormats::malformedFileLeavesDocument()
{
    QFETCH(ImageFormat, format);
    QFETCH(int, badChar);
    frmEditor &editor = *f->editor;
    const QByteArray before = EditorFixture::Counting(40);
    // A raw document is opened first, so that the failed open has something it could wrongly
    // replace.
    const QString raw = f->WriteImage(QStringLiteral("before.bin"), before);
    f->Open(raw);
    QList<QByteArray> lines = ImageFile::encode(EditorFixture::Counting(64), format, {}).split('\n');
    QByteArray &line = lines[1];
    const qsizetype at = badChar < 0 ? line.size() - 1 : badChar;
    // The new character always differs from the old one. For the checksum row it stays a hex digit
    // ('0' becomes '1', all others '0'), so the line is well formed but its sum is wrong; for the
    // other row 'Z' is no hex digit at all.
    line[at] = line.at(at) == 'Z' ? 'Y' : (badChar < 0 ? (line.at(at) == '0' ? '1' : '0') : 'Z');
    const QString bad = f->WriteImage(QStringLiteral("bad.txt"), lines.join('\n'));
    OpenAs(bad, FilterOf(format));
    QCOMPARE(f->dialogs.Messages().size(), 1);
    const QString text = f->dialogs.Messages().constFirst().message.text;
    QVERIFY2(text.contains(QStringLiteral("bad.txt")) && text.contains(QStringLiteral("line 2, column ")),
             qPrintable(text));
    // File name, format and work bytes are checked apart, since an open that fails halfway could
    // change one and leave the others.
    QCOMPARE(editor.CurrentFile(), raw);
    QCOMPARE(editor.CurrentFormat(), ImageFormat::Raw);
    QCOMPARE(f->WorkBytes(), before);
}

void tst_EditorFormats::gapsWarnedOnce()
{
    frmEditor &editor = *f->editor;
    // Two records of two bytes each, at 0000h and 0010h, so no record gives offsets 2h to Fh. Both
    // checksums are right: 02+11+22 is 35h, and CBh brings it to 100h.
    const QString path = f->WriteImage(QStringLiteral("gaps.hex"),
                                       ":020000001122CB\n:02001000334477\n");
    OpenAs(path, ImageFormats::IntelHexFilter);
    QCOMPARE(f->dialogs.Messages().size(), 1);
    const QString text = f->dialogs.Messages().constFirst().message.text;
    QVERIFY2(text.contains(QStringLiteral("0x2..0xF")), qPrintable(text));
    // The editor programs nothing.
    QVERIFY2(!text.contains(QStringLiteral("programmed")), qPrintable(text));
    QCOMPARE(editor.CurrentFile(), path);
    // The length runs to the last given byte, 10h + 2 = 18, and the hole between is filled with
    // FFh.
    QByteArray expected(18, char(0xFF));
    expected[0] = 0x11;
    expected[1] = 0x22;
    expected[16] = 0x33;
    expected[17] = 0x44;
    QCOMPARE(f->WorkBytes(), expected);
}

void tst_EditorFormats::saveKeepsTheHoles_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<qint64>("changed");
    QTest::addColumn<QList<ImageSpan>>("given");
    // Spans are half-open: {0, 16} covers offsets 0 to 15, and {0x100, 0x110} ends with 10Fh, the
    // byte the second row changes.
    const QList<ImageSpan> file{{0, 16}, {0x100, 0x110}};
    QTest::newRow("ihex, a given byte") << ImageFormat::IntelHex << qint64(5) << file;
    QTest::newRow("srec, a given byte") << ImageFormat::SRecord << qint64(0x10F) << file;
    // A byte typed inside the hole becomes a span of its own, one byte long, with holes left on
    // both sides.
    QTest::newRow("ihex, a byte in the hole")
        << ImageFormat::IntelHex << qint64(0x20) << QList<ImageSpan>{{0, 16}, {0x20, 0x21}, {0x100, 0x110}};
    // Offset 16 touches the end of the first span, so the two are expected back as one span {0,
    // 17}, not as two neighbours.
    QTest::newRow("srec, the byte after the first span")
        << ImageFormat::SRecord << qint64(16) << QList<ImageSpan>{{0, 17}, {0x100, 0x110}};
}

// A sparse file saved after an edit gives the positions it gave, and the
// byte changed; the holes between stay holes.
void tst_EditorFormats::saveKeepsTheHoles()
{
    QFETCH(ImageFormat, format);
    QFETCH(qint64, changed);
    QFETCH(QList<ImageSpan>, given);
    frmEditor &editor = *f->editor;
    // FFh stands in the holes here, but the spans below keep those bytes out of the encoded text.
    QByteArray bytes(0x110, char(0xFF));
    for (int i = 0; i < 16; ++i) {
        bytes[i] = char(i);
        bytes[0x100 + i] = char(0x80 + i);
    }
    ImageWriteOptions options{QString::fromLatin1(ChipName)};
    options.spans = {{0, 16}, {0x100, 0x110}};
    const QString path = f->WriteImage(QStringLiteral("sparse.txt"), ImageFile::encode(bytes, format, options));
    OpenAs(path, FilterOf(format));
    // Positions count from 1 and offsets from 0, hence the added one.
    editor.GoToPosition(changed + 1);
    f->Type(f->PicHex(), QStringLiteral("5A"));
    editor.Save();
    QVERIFY(!editor.Modified());

    const ImageReadResult saved = ImageFile::read(path, format);
    QVERIFY(saved.ok());
    // The file is read back for its spans, because a save that wrote the holes out as FFh would
    // still give the right bytes.
    QCOMPARE(saved.given, given);
    bytes[qsizetype(changed)] = 0x5A;
    // Only given bytes are compared; what the reader puts in the holes is not the point of this
    // test.
    for (const ImageSpan &span : given)
        QCOMPARE(saved.bytes.mid(span.start, span.length()), bytes.mid(span.start, span.length()));
}

void tst_EditorFormats::hexNamedFileUnderRawFilterStaysRaw()
{
    frmEditor &editor = *f->editor;
    QByteArray content = ImageFile::encode(EditorFixture::Counting(32), ImageFormat::IntelHex, {});
    const QString path = f->WriteImage(QStringLiteral("raw.hex"), content);
    // A filter that names *.hex but is not the Intel HEX filter, so the text is loaded undecoded.
    OpenAs(path, QStringLiteral("(*.hex)"));
    QCOMPARE(editor.CurrentFormat(), ImageFormat::Raw);
    QCOMPARE(f->WorkBytes(), content);
    f->Type(f->PicHex(), QStringLiteral("41"));
    editor.Save();
    // Hex 41 is 'A'; it replaces the leading ':' and the rest of the text must come back
    // unchanged, with no record rebuilt.
    content[0] = 'A';
    QCOMPARE(EditorFixture::ReadFile(path), content);
}

void tst_EditorFormats::saveAsSwitchesRawToIntelHex()
{
    frmEditor &editor = *f->editor;
    QByteArray bytes = EditorFixture::Counting(100);
    const QString raw = f->WriteImage(QStringLiteral("image.bin"), bytes);
    f->Open(raw);
    const QString target = f->files.filePath(QStringLiteral("image.hex"));
    f->dialogs.AnswerFiles({target});
    f->dialogs.AnswerFilters({ImageFormats::IntelHexFilter});
    editor.SaveAs();
    QVERIFY(f->dialogs.FileRequests().constLast().request.filters.endsWith(ImageFormats::SRecordFilter));
    QCOMPARE(editor.CurrentFile(), target);
    QCOMPARE(editor.CurrentFormat(), ImageFormat::IntelHex);
    // Save As writes only the target; the raw file it came from keeps its bytes.
    QCOMPARE(EditorFixture::ReadFile(raw), bytes);
    QCOMPARE(ImageFile::read(target, ImageFormat::IntelHex).bytes, bytes);

    f->Type(f->PicHex(), QStringLiteral("99"));
    // Closing with an unsaved edit asks first. Yes has to save in the format taken on by Save As,
    // which the reading below and the leading ':' both confirm.
    f->dialogs.AnswerMessages({Dialogs::Answer::Yes});
    editor.mnuDone_Click();
    QVERIFY(!editor.isVisible());
    bytes[0] = char(0x99);
    QCOMPARE(ImageFile::read(target, ImageFormat::IntelHex).bytes, bytes);
    QVERIFY(EditorFixture::ReadFile(target).startsWith(':'));
}

// A text save that cannot be written names the file and leaves the
// document, its file and its format as they were.
void tst_EditorFormats::failedTextSaveKeepsDocument()
{
    frmEditor &editor = *f->editor;
    const QByteArray bytes = EditorFixture::Counting(20);
    const QString raw = f->WriteImage(QStringLiteral("image.bin"), bytes);
    f->Open(raw);
    f->Type(f->PicHex(), QStringLiteral("55"));
    // The folder "missing" is never created, so the target cannot be opened for writing.
    const QString target = f->files.filePath(QStringLiteral("missing/image.s19"));
    f->dialogs.AnswerFiles({target});
    f->dialogs.AnswerFilters({ImageFormats::SRecordFilter});
    editor.SaveAs();
    QCOMPARE(f->dialogs.Messages().size(), 1);
    QVERIFY(f->dialogs.Messages().constFirst().message.text.contains(QStringLiteral("missing")));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(editor.CurrentFile(), raw);
    QCOMPARE(editor.CurrentFormat(), ImageFormat::Raw);
    // The typed 55h is still unsaved: a failed save must not clear the mark, or the edit could be
    // lost on closing.
    QVERIFY(editor.Modified());
    QCOMPARE(EditorFixture::ReadFile(raw), bytes);
}

void tst_EditorFormats::revertKeepsTheFormat()
{
    frmEditor &editor = *f->editor;
    QByteArray bytes = EditorFixture::Counting(50);
    const QString path = f->WriteImage(QStringLiteral("image.s19"), ImageFile::encode(bytes, ImageFormat::SRecord, {}));
    OpenAs(path, ImageFormats::SRecordFilter);
    f->Type(f->PicHex(), QStringLiteral("12"));
    // Revert asks before it drops the edit, so the Yes must already be queued.
    f->dialogs.AnswerMessages({Dialogs::Answer::Yes});
    editor.Revert();
    QVERIFY(!editor.Modified());
    // The file must be decoded again on revert; read as raw, the work file would hold the S-record
    // text instead of the 50 bytes.
    QCOMPARE(f->WorkBytes(), bytes);
    QCOMPARE(editor.CurrentFormat(), ImageFormat::SRecord);
}

EDITOR_TEST_MAIN(tst_EditorFormats)
#include "tst_editorformats.moc"
