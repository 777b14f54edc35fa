// The writer every replaced file goes through: whole or not at all, with
// the system's reason when not, on a disk that fills at a chosen byte.
#include "formats/atomicfile.h"
#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + 7);
    return bytes;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_AtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesWholeFiles_data();
    void writesWholeFiles();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void refusesWhatIsNoPlainFile_data();
    void refusesWhatIsNoPlainFile();
    void cancelKeepsTheOldFile();
    void newFileTakesItsPermissions();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_AtomicFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_AtomicFile::writesWholeFiles_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("new file") << QByteArray() << pattern(512);
    QTest::newRow("replaces a longer file") << pattern(4096) << pattern(256);
    QTest::newRow("empty content") << pattern(16) << QByteArray();
    QTest::newRow("larger than any buffer") << QByteArray("old") << pattern(300000);
}

void tst_AtomicFile::writesWholeFiles()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, content);
    const QString target = path(QStringLiteral("image.bin"));
    if (!before.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    QCOMPARE(AtomicFile::writeWhole(target, content), std::nullopt);
    QCOMPARE(contentOf(target), content);
    QCOMPARE(files(), QStringList{QStringLiteral("image.bin")});
}

// The disk fills at a chosen byte of the new copy: the write fails with
// the system's reason and the file is as it was, with no copy left beside
// it. A short content fails only at the end, where QSaveFile alone would
// have put a cut-off copy in the file's place and said it had not failed.
void tst_AtomicFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("room");
    QTest::addColumn<qint64>("size");
    QTest::newRow("no room at all") << pattern(512) << 0 << qint64(512);
    QTest::newRow("room for part of a chip") << pattern(512) << 100 << qint64(512);
    QTest::newRow("room for all but the last byte") << pattern(512) << 511 << qint64(512);
    QTest::newRow("large content") << pattern(512) << 70000 << qint64(200000);
    QTest::newRow("no file before") << QByteArray() << 100 << qint64(512);
}

void tst_AtomicFile::fullDiskKeepsTheOldFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, before);
    QFETCH(int, room);
    QFETCH(qint64, size);
    const QString target = path(QStringLiteral("image.bin"));
    if (!before.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    AtomicFile file(target);
    bool written = false;
    {
        const FileSizeLimit limit{rlim_t(room)};
        written = file.open() && file.write(pattern(size)) && file.commit();
    }
    QVERIFY(!written);
    QCOMPARE(file.errorString(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(file.systemError(), EFBIG);
    QCOMPARE(QFile::exists(target), !before.isEmpty());
    QCOMPARE(contentOf(target), before);
    QCOMPARE(files(), before.isEmpty() ? QStringList() : QStringList{QStringLiteral("image.bin")});
#else
    QSKIP("needs a file-size limit to make the disk fail");
#endif
}

void tst_AtomicFile::refusesWhatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder" << "it is a folder";
#ifdef Q_OS_UNIX
    QTest::newRow("fifo") << "fifo" << "it is not a regular file";
    QTest::newRow("device") << "device" << "it is not a regular file";
#endif
}

void tst_AtomicFile::refusesWhatIsNoPlainFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString target = path(kind);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir->path()).mkdir(kind));
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    if (kind == QLatin1String("device"))
        target = QStringLiteral("/dev/null");
#endif
    const std::optional<QString> problem = AtomicFile::writeWhole(target, pattern(16));
    QVERIFY(problem);
    QVERIFY2(problem->startsWith(reason), qPrintable(*problem));
    QVERIFY(!QFileInfo(target).isFile());
}

void tst_AtomicFile::cancelKeepsTheOldFile()
{
    const QString target = path(QStringLiteral("image.bin"));
    QCOMPARE(AtomicFile::writeWhole(target, "old"), std::nullopt);
    {
        AtomicFile file(target);
        QVERIFY(file.open());
        QVERIFY(file.write("new content"));
        file.cancel();
        QVERIFY(!file.commit());
    }
    {
        // Dropped without a commit: the same.
        AtomicFile file(target);
        QVERIFY(file.open());
        QVERIFY(file.write("new content"));
    }
    QCOMPARE(contentOf(target), QByteArray("old"));
    QCOMPARE(files(), QStringList{QStringLiteral("image.bin")});
}

void tst_AtomicFile::newFileTakesItsPermissions()
{
#ifdef Q_OS_UNIX
    const QString target = path(QStringLiteral("private.bin"));
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QCOMPARE(AtomicFile::writeWhole(target, "secret", owner), std::nullopt);
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0600);
#else
    QSKIP("POSIX permissions");
#endif
}

QTEST_GUILESS_MAIN(tst_AtomicFile)
#include "tst_atomicfile.moc"
