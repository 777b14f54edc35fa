// Images through the writers and back, the exact text the writers give, the
// file helpers on the disk, and the names and filters of the formats.
#include "formats/imagefile.h"
#include "formats/srecordwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ImageFormat)
Q_DECLARE_METATYPE(LineEnd)
Q_DECLARE_METATYPE(QList<ImageSpan>)

namespace {

constexpr qint64 OneMiB = 1024 * 1024;

// Every byte value, in an order without short repeats.
QByteArray sample(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 0x2545F491;
    for (qint64 i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 23);
    }
    return bytes;
}

} // namespace

class tst_ImageFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrips_data();
    void roundTrips();
    void writesExactText_data();
    void writesExactText();
    void writesOnlyTheSpans_data();
    void writesOnlyTheSpans();
    void spansRoundTrip_data();
    void spansRoundTrip();
    void endsLinesAsAsked_data();
    void endsLinesAsAsked();
    void picksTheShortestSRecordAddress_data();
    void picksTheShortestSRecordAddress();
    void writesAndReadsFiles_data();
    void writesAndReadsFiles();
    void readsLargeFilesInPieces_data();
    void readsLargeFilesInPieces();
    void namesFaultsFarIntoLargeFiles_data();
    void namesFaultsFarIntoLargeFiles();
    void refusesEndlessLine();
    void failedWriteLeavesNothing();
    void missingFileIsAnError();
    void rawFileIsTakenAsItIs();
    void namesFormats_data();
    void namesFormats();
    void readsDialogFilters_data();
    void readsDialogFilters();
};

void tst_ImageFile::roundTrips_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<qint64>("size");

    for (const qint64 size : {qint64(1), qint64(16), qint64(255), qint64(256), qint64(320), qint64(512), OneMiB}) {
        QTest::addRow("ihex %lld", size) << ImageFormat::IntelHex << size;
        QTest::addRow("srec %lld", size) << ImageFormat::SRecord << size;
    }
}

void tst_ImageFile::roundTrips()
{
    QFETCH(ImageFormat, format);
    QFETCH(qint64, size);
    const QByteArray image = sample(size);

    const QByteArray text = ImageFile::encode(image, format, {QStringLiteral("TMS370C756A"), LineEnd::Lf});
    const ImageReadResult free = ImageFile::decode(text, format);
    const ImageReadResult onChip = ImageFile::decode(text, format, size);

    QVERIFY2(free.ok(), qPrintable(free.error ? free.error->message() : QString()));
    QCOMPARE(free.bytes, image);
    QCOMPARE(free.warnings, QStringList());
    QVERIFY(onChip.ok());
    QCOMPARE(onChip.bytes, image);
}

void tst_ImageFile::writesExactText_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("text");

    QByteArray twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(char(i));
    QTest::newRow("ihex 20 bytes") << ImageFormat::IntelHex << twenty
                                   << QByteArray(":10000000000102030405060708090A0B0C0D0E0F78\n"
                                                 ":0400100010111213A6\n"
                                                 ":00000001FF\n");
    QTest::newRow("ihex empty") << ImageFormat::IntelHex << QByteArray() << QByteArray(":00000001FF\n");
    QTest::newRow("srec 20 bytes") << ImageFormat::SRecord << twenty
                                   << QByteArray("S00E0000544D5333373043373536413D\n"
                                                 "S1130000000102030405060708090A0B0C0D0E0F74\n"
                                                 "S107001010111213A2\n"
                                                 "S9030000FC\n");
}

void tst_ImageFile::writesExactText()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, text);

    QCOMPARE(ImageFile::encode(image, format, {QStringLiteral("TMS370C756A"), LineEnd::Lf}), text);
}

void tst_ImageFile::writesOnlyTheSpans_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QList<ImageSpan>>("spans");
    QTest::addColumn<QByteArray>("text");

    QByteArray image(0x120, '\xff');
    for (int i = 0; i < 0x20; ++i)
        image[0x100 + i] = char(i);
    image[0] = 0x41;
    // A span that starts inside a line stops at the line's end.
    QTest::newRow("ihex two spans") << ImageFormat::IntelHex << QList<ImageSpan>{{0, 1}, {0x10E, 0x112}}
                                    << QByteArray(":0100000041BE\n"
                                                  ":02010E000E0FD2\n"
                                                  ":020110001011CC\n"
                                                  ":00000001FF\n");
    QTest::newRow("srec two spans") << ImageFormat::SRecord << QList<ImageSpan>{{0, 1}, {0x10E, 0x112}}
                                    << QByteArray("S00E0000544D5333373043373536413D\n"
                                                  "S104000041BA\n"
                                                  "S105010E0E0FCE\n"
                                                  "S10501101011C8\n"
                                                  "S9030000FC\n");
}

void tst_ImageFile::writesOnlyTheSpans()
{
    QFETCH(ImageFormat, format);
    QFETCH(QList<ImageSpan>, spans);
    QFETCH(QByteArray, text);
    QByteArray image(0x120, '\xff');
    for (int i = 0; i < 0x20; ++i)
        image[0x100 + i] = char(i);
    image[0] = 0x41;
    ImageWriteOptions options{QStringLiteral("TMS370C756A"), LineEnd::Lf};
    options.spans = spans;

    QCOMPARE(ImageFile::encode(image, format, options), text);
}

void tst_ImageFile::spansRoundTrip_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QList<ImageSpan>>("spans");

    // Beyond 64 KiB Intel HEX needs its linear address records, S-records a wider address.
    const QList<ImageSpan> wide{{0, 16}, {0x100, 0x110}, {0xFFF8, 0x10008}, {0x2FFF0, 0x30000}};
    QTest::newRow("ihex") << ImageFormat::IntelHex << wide;
    QTest::newRow("srec") << ImageFormat::SRecord << wide;
    QTest::newRow("ihex, large span") << ImageFormat::IntelHex << QList<ImageSpan>{{5, 0x25000}};
    QTest::newRow("srec, large span") << ImageFormat::SRecord << QList<ImageSpan>{{5, 0x25000}};
}

// The file gives exactly the spans, with the image's bytes there.
void tst_ImageFile::spansRoundTrip()
{
    QFETCH(ImageFormat, format);
    QFETCH(QList<ImageSpan>, spans);
    const QByteArray image = sample(0x30000);
    ImageWriteOptions options;
    options.spans = spans;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sparse"));

    QVERIFY(ImageFile::write(path, image, format, options));
    const ImageReadResult back = ImageFile::read(path, format);

    QVERIFY(back.ok());
    QCOMPARE(back.given, spans);
    for (const ImageSpan &span : spans)
        QCOMPARE(back.bytes.mid(span.start, span.length()), image.mid(span.start, span.length()));
}

void tst_ImageFile::endsLinesAsAsked_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<LineEnd>("lineEnd");

    QTest::newRow("ihex LF") << ImageFormat::IntelHex << LineEnd::Lf;
    QTest::newRow("ihex CR LF") << ImageFormat::IntelHex << LineEnd::CrLf;
    QTest::newRow("srec LF") << ImageFormat::SRecord << LineEnd::Lf;
    QTest::newRow("srec CR LF") << ImageFormat::SRecord << LineEnd::CrLf;
}

void tst_ImageFile::endsLinesAsAsked()
{
    QFETCH(ImageFormat, format);
    QFETCH(LineEnd, lineEnd);
    const QByteArray image = sample(100);

    const QByteArray text = ImageFile::encode(image, format, {QString(), lineEnd});

    const qsizetype lines = text.count('\n');
    QCOMPARE(text.count('\r'), lineEnd == LineEnd::CrLf ? lines : 0);
    QVERIFY(text.endsWith('\n'));
    QCOMPARE(ImageFile::decode(text, format).bytes, image);
}

void tst_ImageFile::picksTheShortestSRecordAddress_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("addressBytes");

    QTest::newRow("chip") << qint64(512) << 2;
    QTest::newRow("64 KiB") << qint64(0x10000) << 2;
    QTest::newRow("64 KiB and one") << qint64(0x10001) << 3;
    QTest::newRow("16 MiB") << qint64(0x1000000) << 3;
    QTest::newRow("16 MiB and one") << qint64(0x1000001) << 4;
}

void tst_ImageFile::picksTheShortestSRecordAddress()
{
    QFETCH(qint64, size);
    QFETCH(int, addressBytes);

    QCOMPARE(SRecordWriter::addressBytes(size), addressBytes);
    const QString suffix = ImageFormats::defaultSuffix(ImageFormat::SRecord, size);
    QCOMPARE(suffix, QStringLiteral("s%1").arg(addressBytes == 2 ? 19 : addressBytes == 3 ? 28 : 37));
}

void tst_ImageFile::writesAndReadsFiles_data()
{
    QTest::addColumn<ImageFormat>("format");

    QTest::newRow("raw") << ImageFormat::Raw;
    QTest::newRow("ihex") << ImageFormat::IntelHex;
    QTest::newRow("srec") << ImageFormat::SRecord;
}

void tst_ImageFile::writesAndReadsFiles()
{
    QFETCH(ImageFormat, format);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("image"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4096, 'x'));
    old.close();
    const QByteArray image = sample(512);

    QString errorText;
    QVERIFY(ImageFile::write(path, image, format, {QStringLiteral("TMS370C756A")}, &errorText));
    const ImageReadResult result = ImageFile::read(path, format, 512);

    QVERIFY(errorText.isEmpty());
    QVERIFY(result.ok());
    QCOMPARE(result.bytes, image);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), ImageFile::encode(image, format, {QStringLiteral("TMS370C756A")}));
}

void tst_ImageFile::readsLargeFilesInPieces_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<LineEnd>("lineEnd");

    QTest::newRow("ihex CR LF") << ImageFormat::IntelHex << LineEnd::CrLf;
    QTest::newRow("srec LF") << ImageFormat::SRecord << LineEnd::Lf;
}

// Files of several MiB are read a piece at a time; lines cross the pieces' ends.
void tst_ImageFile::readsLargeFilesInPieces()
{
    QFETCH(ImageFormat, format);
    QFETCH(LineEnd, lineEnd);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("image"));
    const QByteArray image = sample(OneMiB + 5);

    QVERIFY(ImageFile::write(path, image, format, {QStringLiteral("TMS370C756A"), lineEnd}));
    const ImageReadResult result = ImageFile::read(path, format);

    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message() : QString()));
    QCOMPARE(result.bytes, image);
    QVERIFY(result.warnings.isEmpty());
}

void tst_ImageFile::namesFaultsFarIntoLargeFiles_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<LineEnd>("lineEnd");

    QTest::newRow("ihex LF") << ImageFormat::IntelHex << LineEnd::Lf;
    QTest::newRow("srec CR LF") << ImageFormat::SRecord << LineEnd::CrLf;
}

void tst_ImageFile::namesFaultsFarIntoLargeFiles()
{
    QFETCH(ImageFormat, format);
    QFETCH(LineEnd, lineEnd);
    QByteArray text = ImageFile::encode(sample(OneMiB), format, {QString(), lineEnd});
    const QList<QByteArray> lines = text.split('\n');
    const qint64 faultyLine = lines.size() - 4;
    qint64 at = 0;
    for (qint64 i = 0; i < faultyLine - 1; ++i)
        at += lines.at(i).size() + 1;
    text[at + 10] = 'x';
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("image"));
    QVERIFY(ImageFile::write(path, text, ImageFormat::Raw));

    const ImageReadResult result = ImageFile::read(path, format, OneMiB);

    QVERIFY(!result.ok());
    QCOMPARE(result.error->line, faultyLine);
    QCOMPARE(result.error->column, 11);
    QCOMPARE(result.error->description, QStringLiteral("'x' is not a hex digit"));
}

// A file of one line longer than any record is refused without holding it whole.
void tst_ImageFile::refusesEndlessLine()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("line.hex"));
    QVERIFY(ImageFile::write(path, ':' + QByteArray(3 * OneMiB, 'A'), ImageFormat::Raw));

    const ImageReadResult result = ImageFile::read(path, ImageFormat::IntelHex);

    QVERIFY(!result.ok());
    QCOMPARE(result.error->line, 1);
}

void tst_ImageFile::failedWriteLeavesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/image.hex"));

    QString errorText;
    QVERIFY(!ImageFile::write(path, sample(16), ImageFormat::IntelHex, {}, &errorText));

    QVERIFY(errorText.startsWith(QStringLiteral("cannot write the file: ")));
    QVERIFY(!QFile::exists(path));
}

void tst_ImageFile::missingFileIsAnError()
{
    QTemporaryDir folder;

    const ImageReadResult result = ImageFile::read(folder.filePath(QStringLiteral("none.s19")), ImageFormat::SRecord);

    QVERIFY(!result.ok());
    QCOMPARE(result.error->line, 0);
    QVERIFY(result.error->message().startsWith(QStringLiteral("cannot open the file: ")));
}

void tst_ImageFile::rawFileIsTakenAsItIs()
{
    // A ".hex" named raw file holding record text is still raw bytes.
    const QByteArray content(":00000001FF\n");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("image.hex"));
    QVERIFY(ImageFile::write(path, content, ImageFormat::Raw));

    const ImageReadResult result = ImageFile::read(path, ImageFormat::Raw, 4);

    QVERIFY(result.ok());
    QCOMPARE(result.bytes, content);
    QVERIFY(result.warnings.isEmpty());
}

void tst_ImageFile::namesFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<ImageFormat>("format");

    QTest::newRow("ihex") << "ihex" << true << ImageFormat::IntelHex;
    QTest::newRow("srec") << "srec" << true << ImageFormat::SRecord;
    QTest::newRow("raw") << "raw" << true << ImageFormat::Raw;
    QTest::newRow("upper case") << "IHEX" << false << ImageFormat::Raw;
    QTest::newRow("extension") << "hex" << false << ImageFormat::Raw;
    QTest::newRow("empty") << "" << false << ImageFormat::Raw;
}

void tst_ImageFile::namesFormats()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QFETCH(ImageFormat, format);

    const std::optional<ImageFormat> found = ImageFormats::fromName(name);

    QCOMPARE(found.has_value(), known);
    if (known) {
        QCOMPARE(*found, format);
        QCOMPARE(ImageFormats::name(format), name);
        // A text format's filter leads back to it; raw has the dialogs' own filters.
        QCOMPARE(ImageFormats::filter(format).isEmpty(), format == ImageFormat::Raw);
        QCOMPARE(ImageFormats::fromFilter(ImageFormats::filter(format)), format);
    }
}

void tst_ImageFile::readsDialogFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<ImageFormat>("format");

    QTest::newRow("Intel HEX") << ImageFormats::IntelHexFilter << ImageFormat::IntelHex;
    QTest::newRow("Intel HEX without pattern") << "Intel HEX" << ImageFormat::IntelHex;
    QTest::newRow("S-record") << ImageFormats::SRecordFilter << ImageFormat::SRecord;
    QTest::newRow("S-record without pattern") << "Motorola S-record" << ImageFormat::SRecord;
    QTest::newRow("raw .hex files") << "*.hex files (*.hex)" << ImageFormat::Raw;
    QTest::newRow("raw .bin files") << "*.bin files" << ImageFormat::Raw;
    QTest::newRow("editor's filter") << "All Files (*.bin)" << ImageFormat::Raw;
    QTest::newRow("none") << "" << ImageFormat::Raw;
}

void tst_ImageFile::readsDialogFilters()
{
    QFETCH(QString, filter);
    QFETCH(ImageFormat, format);

    QCOMPARE(ImageFormats::fromFilter(filter), format);
}

QTEST_GUILESS_MAIN(tst_ImageFile)
#include "tst_imagefile.moc"
