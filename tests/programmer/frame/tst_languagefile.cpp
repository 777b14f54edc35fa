/*
 * Checks how LanguageFile finds and trims a text by its record number. Each row of text_data
 * supplies the bytes of a whole file; text writes them to the temporary folder, opens them and
 * asks for one record. A result without a value means there is no such record, which is kept apart
 * from an empty text.
 */
#include "frame/languagefile.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_LanguageFile : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void missingFile();

private:
    // Removed with its contents when the test object is destroyed. Nothing creates missing.lpk in
    // it, which missingFile relies on.
    QTemporaryDir m_folder;
};

namespace {

// The last argument cuts a longer text at 100 characters, so a record is 104 bytes whatever is
// passed in. All records carry the same 4 leading bytes, so the texts can be told apart by
// position alone.
QByteArray Record(const QByteArray &text)
{
    return QByteArray("\x01\x00\x02\x00", 4) + text.leftJustified(100, ' ', true);
}

} // namespace

void tst_LanguageFile::text_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("record");
    QTest::addColumn<std::optional<QString>>("expected");

    const QByteArray three = Record("Memory Editor") + Record("   Offset  ") + Record("Go to  page");
    QTest::newRow("first") << three << 1 << std::optional<QString>("Memory Editor");
    QTest::newRow("blanks around removed") << three << 2 << std::optional<QString>("Offset");
    QTest::newRow("inner blanks kept") << three << 3 << std::optional<QString>("Go to  page");
    QTest::newRow("past the end") << three << 4 << std::optional<QString>();
    QTest::newRow("record 0") << three << 0 << std::optional<QString>();
    QTest::newRow("negative") << three << -1 << std::optional<QString>();
    QTest::newRow("empty file") << QByteArray() << 1 << std::optional<QString>();
    // The file is 311 bytes instead of 312. Record 3 takes bytes 208 to 311, counted from 0, and
    // lacks its last one, so it does not count; record 2 ends at byte 207 and is still read.
    QTest::newRow("last record one byte short") << three.chopped(1) << 3 << std::optional<QString>();
    QTest::newRow("records before a short one") << three.chopped(1) << 2 << std::optional<QString>("Offset");
    // A blank record exists, so the result is an empty text and not a missing value.
    QTest::newRow("all blanks") << Record("") << 1 << std::optional<QString>("");
    QTest::newRow("full 100 characters") << Record(QByteArray(100, 'W')) << 1
                                         << std::optional<QString>(QString(100, QLatin1Char('W')));
    // The literal is split because the letter e is a hexadecimal digit and would be taken into the
    // escape before it.
    QTest::newRow("single-byte characters") << Record("Gr\xf6\xdf" "e") << 1 << std::optional<QString>(QStringLiteral("Größe"));
}

void tst_LanguageFile::text()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, record);
    QFETCH(std::optional<QString>, expected);
    const QString path = m_folder.filePath(QStringLiteral("test.lpk"));
    QFile file(path);
    // The rows share one path, so the former row's contents must go; otherwise the empty file
    // would still hold records.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();

    LanguageFile language(path);
    QVERIFY(language.isOpen());
    QCOMPARE(language.text(qint16(record)), expected);
}

void tst_LanguageFile::missingFile()
{
    LanguageFile language(m_folder.filePath(QStringLiteral("missing.lpk")));
    QVERIFY(!language.isOpen());
    QCOMPARE(language.text(1), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_LanguageFile)
#include "tst_languagefile.moc"
