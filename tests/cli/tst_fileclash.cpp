// Which files a command names are one file, however they are spelled.
#include "cli/fileclash.h"
#include "safety/fileidentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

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

    std::unique_ptr<QTemporaryDir> m_dir;
};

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
    QVERIFY(QDir().mkpath(Path(QStringLiteral("sub"))));
    QVERIFY(QFile::link(Path(QStringLiteral("image.bin")), Path(QStringLiteral("link.bin"))));
    QVERIFY(QFile::link(Path(QStringLiteral("new.bin")), Path(QStringLiteral("dangling.bin"))));
    QVERIFY(::link(QFile::encodeName(Path(QStringLiteral("image.bin"))).constData(),
                   QFile::encodeName(Path(QStringLiteral("hard.bin"))).constData()) == 0);
}

void tst_FileClash::sameFile_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("clash");
    QTest::newRow("one name") << "image.bin" << "image.bin" << true;
    QTest::newRow("another spelling") << "image.bin" << "sub/../image.bin" << true;
    QTest::newRow("a symbolic link") << "image.bin" << "link.bin" << true;
    QTest::newRow("a hard link") << "image.bin" << "hard.bin" << true;
    QTest::newRow("another file") << "image.bin" << "other.bin" << false;
    QTest::newRow("a new name beside it") << "image.bin" << "new.bin" << false;
    QTest::newRow("a device shared") << "/dev/null" << "/dev/null" << false;
}

void tst_FileClash::sameFile()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, clash);
    const auto place = [this](const QString &name) { return name.startsWith(QLatin1Char('/')) ? name : Path(name); };
    FileClash files;
    files.addInput(QStringLiteral("FILE"), place(input));
    files.addOutput(QStringLiteral("--wire-log"), place(output));
    const std::optional<QString> found = files.find();
    QCOMPARE(found.has_value(), clash);
    if (clash)
        QVERIFY2(found->startsWith(QStringLiteral("FILE and --wire-log are the same file (")), qPrintable(*found));
}

void tst_FileClash::kinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    using Kind = FileIdentity::Kind;
    QTest::newRow("regular") << "image.bin" << int(Kind::Regular);
    QTest::newRow("through a link") << "link.bin" << int(Kind::Regular);
    QTest::newRow("folder") << "sub" << int(Kind::Folder);
    QTest::newRow("device") << "/dev/null" << int(Kind::Special);
    QTest::newRow("missing") << "new.bin" << int(Kind::Missing);
    QTest::newRow("a link to a missing file") << "dangling.bin" << int(Kind::Missing);
}

void tst_FileClash::kinds()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QCOMPARE(int(FileIdentity::kindOf(path.startsWith(QLatin1Char('/')) ? path : Path(path))), kind);
}

QTEST_GUILESS_MAIN(tst_FileClash)
#include "tst_fileclash.moc"
