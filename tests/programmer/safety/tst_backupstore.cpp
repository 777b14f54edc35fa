#include "safety/backupstore.h"
#include "safety/datafolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class tst_BackupStore : public QObject
{
    Q_OBJECT

private slots:
    void standardRoot_data();
    void standardRoot();
    void foldersInsideRoot();
    void fileName_data();
    void fileName();
    void savesWholeImage_data();
    void savesWholeImage();
    void sameSecondKeepsBoth();
    void unwritableFolder();
    void latestIsNewest();
    void noBackups();
    void privateWhateverTheUmask();

private:
    static QByteArray Content(const QString &path);
    static QDateTime At(const char *text);
};

QByteArray tst_BackupStore::Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QDateTime tst_BackupStore::At(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// On Linux the data folder follows XDG_DATA_HOME, and ~/.local/share without it.
void tst_BackupStore::standardRoot_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_DATA_HOME set") << QStringLiteral("/tmp/veltra-data-home")
                                       << QStringLiteral("/tmp/veltra-data-home/Bytewell");
    QTest::newRow("XDG_DATA_HOME unset") << QString() << QDir::homePath() + QStringLiteral("/.local/share/Bytewell");
}

void tst_BackupStore::standardRoot()
{
#ifndef Q_OS_LINUX
    QSKIP("The XDG folders are a Linux matter.");
#endif
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const QString root = DataFolders::standardRoot();
    if (wasSet)
        qputenv("XDG_DATA_HOME", old);
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(root, expected);
}

void tst_BackupStore::foldersInsideRoot()
{
    const DataFolders folders(QStringLiteral("/data/Bytewell/"));
    QCOMPARE(folders.root(), QStringLiteral("/data/Bytewell"));
    QCOMPARE(folders.backups(), QStringLiteral("/data/Bytewell/backups"));
    QCOMPARE(folders.logs(), QStringLiteral("/data/Bytewell/logs"));
    QCOMPARE(folders.chipImages(), QStringLiteral("/data/Bytewell/chip-images"));
}

void tst_BackupStore::fileName_data()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    QTest::newRow("morning") << "TMS370C756A" << At("2026-12-16T07:45:02") << "TMS370C756A-20261216-074502.bin";
    QTest::newRow("single digits") << "TMS370C742A" << At("2027-01-02T03:04:05") << "TMS370C742A-20270102-030405.bin";
    QTest::newRow("last second of a year") << "TMS374C003A" << At("2026-12-31T23:59:59")
                                           << "TMS374C003A-20261231-235959.bin";
    QTest::newRow("separators in the name") << "a/b\\c d" << At("2026-12-16T00:00:00") << "a_b_c_d-20261216-000000.bin";
    QTest::newRow("no name") << "" << At("2026-12-16T00:00:00") << "chip-20261216-000000.bin";
}

void tst_BackupStore::fileName()
{
    QFETCH(QString, chip);
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QCOMPARE(BackupStore::fileName(chip, when), expected);
}

void tst_BackupStore::savesWholeImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QByteArray values;
    for (int i = 0; i < 512; ++i)
        values.append(char(i));
    QTest::newRow("every byte value, 512") << values;
    QTest::newRow("erased, 256") << QByteArray(256, char(0xFF));
    QTest::newRow("zeros") << QByteArray(256, '\0');
}

void tst_BackupStore::savesWholeImage()
{
    QFETCH(QByteArray, image);
    QTemporaryDir root;
    // The folder does not exist yet, nor its parent.
    const BackupStore store(root.filePath(QStringLiteral("Bytewell/backups")));
    const BackupStore::Saved saved = store.save(QStringLiteral("TMS370C756A"), image, At("2026-12-16T07:45:02"));
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(saved.path, root.filePath(QStringLiteral("Bytewell/backups/TMS370C756A-20261216-074502.bin")));
    QCOMPARE(Content(saved.path), image);
    QCOMPARE(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void tst_BackupStore::sameSecondKeepsBoth()
{
    QTemporaryDir root;
    const BackupStore store(root.path());
    const QDateTime when = At("2026-12-16T07:45:02");
    const BackupStore::Saved first = store.save(QStringLiteral("TMS370C742A"), "first", when);
    const BackupStore::Saved second = store.save(QStringLiteral("TMS370C742A"), "second", when);
    const BackupStore::Saved third = store.save(QStringLiteral("TMS370C742A"), "third", when);
    QVERIFY(first.ok() && second.ok() && third.ok());
    QCOMPARE(QFileInfo(second.path).fileName(), QStringLiteral("TMS370C742A-20261216-074502-2.bin"));
    QCOMPARE(QFileInfo(third.path).fileName(), QStringLiteral("TMS370C742A-20261216-074502-3.bin"));
    QCOMPARE(Content(first.path), QByteArray("first"));
    QCOMPARE(Content(second.path), QByteArray("second"));
}

// A folder that cannot be made (a file stands in its way) gives a reason and no file.
void tst_BackupStore::unwritableFolder()
{
    QTemporaryDir root;
    QFile blocker(root.filePath(QStringLiteral("backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BackupStore store(root.filePath(QStringLiteral("backups/inner")));
    const BackupStore::Saved saved = store.save(QStringLiteral("TMS370C756A"), "image", At("2026-12-16T07:45:02"));
    QVERIFY(!saved.ok());
    QVERIFY(saved.error.contains(QDir::toNativeSeparators(store.folder())));
    QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("backups")});
}

void tst_BackupStore::latestIsNewest()
{
    QTemporaryDir root;
    const BackupStore store(root.path());
    const QDateTime base = At("2026-12-16T07:00:00");
    const QStringList chips{QStringLiteral("TMS370C756A"), QStringLiteral("TMS370C742A"), QStringLiteral("TMS370C036")};
    QStringList paths;
    for (int i = 0; i < chips.size(); ++i) {
        paths << store.save(chips.at(i), "image", base.addSecs(i)).path;
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(base.addSecs(60 * i), QFileDevice::FileModificationTime));
    }
    // Another file in the folder is no backup.
    QFile other(root.filePath(QStringLiteral("notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QCOMPARE(store.latest(), paths.at(2));
    QCOMPARE(store.backups(), QStringList({paths.at(2), paths.at(1), paths.at(0)}));
}

void tst_BackupStore::noBackups()
{
    QTemporaryDir root;
    QCOMPARE(BackupStore(root.filePath(QStringLiteral("missing"))).latest(), QString());
    QVERIFY(BackupStore(root.path()).backups().isEmpty());
}

// A backup may be someone's firmware: each folder made for it 0700, the
// file 0600, also under a umask that lets everyone read.
void tst_BackupStore::privateWhateverTheUmask()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Bytewell"));
    const DataFolders folders(root);
    const mode_t mask = ::umask(0);
    const BackupStore::Saved saved = BackupStore(folders.backups()).save(QStringLiteral("TMS370C756A"), QByteArray(512, 'x'), At("2026-12-16T07:45:02"));
    ::umask(mask);
    QVERIFY(saved.ok());
    const auto folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFile::permissions(root), folder);
    QCOMPARE(QFile::permissions(folders.backups()), folder);
    QCOMPARE(QFile::permissions(saved.path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

QTEST_GUILESS_MAIN(tst_BackupStore)
#include "tst_backupstore.moc"
