// Which files a command names are one file, however they are spelled.
#include "cli/fileclash.h"
#include "safety/fileidentity.h"
#include "tests/support/platformfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Builds a small folder with one file under several names and checks which pairs FileClash
// reports, and what FileIdentity::kindOf makes of the names. The tables hold bare names, because
// the _data slots run before init() has made the folder for their rows; Place() turns a name into
// a path in the test itself.
class tst_FileClash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameFile_data();
    void sameFile();
    void kinds_data();
    void kinds();

private:
    QString Path(const QString &name) const { return m_dir->filePath(name); }
    QString Place(const QString &name) const;

    // Null until the first init(); replaced for every row, which deletes the previous folder with
    // its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each row, so no row sees what another left behind. A failed QVERIFY
// here keeps the row from running.
void tst_FileClash::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QFile file(Path(QStringLiteral("image.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("image");
    file.close();
    QFile other(Path(QStringLiteral("other.bin")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // Needed for the spelling "sub/../image.bin", which POSIX systems resolve only if sub exists.
    QVERIFY(QDir().mkpath(Path(QStringLiteral("sub"))));
    if (PlatformFiles::HasSymbolicLinks()) {
        QVERIFY(PlatformFiles::SymbolicLink(Path(QStringLiteral("image.bin")), Path(QStringLiteral("link.bin"))));
        // The target new.bin is not created, so this link leads nowhere; the rows that use new.bin
        // as a missing file rely on that too.
        QVERIFY(PlatformFiles::SymbolicLink(Path(QStringLiteral("new.bin")), Path(QStringLiteral("dangling.bin"))));
    }
    QVERIFY(PlatformFiles::HardLink(Path(QStringLiteral("image.bin")), Path(QStringLiteral("hard.bin"))));
}

// "null" names the system's null device; other names are in the test's folder.
QString tst_FileClash::Place(const QString &name) const
{
    return name == QLatin1String("null") ? PlatformFiles::NullDevice() : Path(name);
}

void tst_FileClash::sameFile_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("clash");
    QTest::newRow("one name") << "image.bin" << "image.bin" << true;
    // The paths differ as text, so comparing strings would miss this clash.
    QTest::newRow("another spelling") << "image.bin" << "sub/../image.bin" << true;
    if (PlatformFiles::HasSymbolicLinks())
        QTest::newRow("a symbolic link") << "image.bin" << "link.bin" << true;
    // A hard link is a second name of equal rank with no target to follow, so cleaning up the path
    // cannot reveal it; the files' identity has to be compared.
    QTest::newRow("a hard link") << "image.bin" << "hard.bin" << true;
    QTest::newRow("another file") << "image.bin" << "other.bin" << false;
    QTest::newRow("a new name beside it") << "image.bin" << "new.bin" << false;
    // The null device keeps nothing, so using it for input and output at once destroys no data and
    // is no clash.
    QTest::newRow("a device shared") << "null" << "null" << false;
}

void tst_FileClash::sameFile()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, clash);
    FileClash files;
    files.addInput(QStringLiteral("FILE"), Place(input));
    // The two labels are what the message must name, in the order input, then output.
    files.addOutput(QStringLiteral("--wire-log"), Place(output));
    const std::optional<QString> found = files.find();
    QCOMPARE(found.has_value(), clash);
    // Stops at the bracket, since what follows depends on the temporary folder.
    if (clash)
        QVERIFY2(found->startsWith(QStringLiteral("FILE and --wire-log are the same file (")), qPrintable(*found));
}

void tst_FileClash::kinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    using Kind = FileIdentity::Kind;
    QTest::newRow("regular") << "image.bin" << int(Kind::Regular);
    QTest::newRow("a hard link") << "hard.bin" << int(Kind::Regular);
    QTest::newRow("folder") << "sub" << int(Kind::Folder);
    QTest::newRow("device") << "null" << int(Kind::Special);
    QTest::newRow("missing") << "new.bin" << int(Kind::Missing);
    if (PlatformFiles::HasSymbolicLinks()) {
        QTest::newRow("through a link") << "link.bin" << int(Kind::Regular);
        // The link is judged by its target, so it counts as missing although the link itself
        // exists.
        QTest::newRow("a link to a missing file") << "dangling.bin" << int(Kind::Missing);
    }
#ifdef Q_OS_WIN
    // Device names are devices in every folder and with any extension.
    QTest::newRow("COM3") << "COM3" << int(Kind::Special);
    QTest::newRow("nul.txt") << "nul.txt" << int(Kind::Special);
    // In C++ escapes this is \\.\COM12, a complete path of its own.
    QTest::newRow("a port by its device path") << "\\\\.\\COM12" << int(Kind::Special);
#endif
}

void tst_FileClash::kinds()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    // A name starting with a backslash is passed as it stands; putting it into the folder would
    // spoil it. COM3 and nul.txt do get the folder in front, which tests that they stay devices
    // there.
    QCOMPARE(int(FileIdentity::kindOf(path.startsWith(QLatin1Char('\\')) ? path : Place(path))), kind);
}

QTEST_GUILESS_MAIN(tst_FileClash)
#include "tst_fileclash.moc"
