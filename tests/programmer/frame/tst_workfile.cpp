/*
 * Checks the life of the program's temporary work file: its private folder, its removal, and the
 * clearing of folders that ended runs left behind. WorkFile is used through static calls and keeps
 * its state between them, so init() points it at a fresh parent folder before each test and
 * cleanup() releases it afterwards. The last test builds folders in different states by hand and
 * checks which of them RemoveAbandoned() deletes.
 */
#include "frame/workfile.h"
#include "tests/support/platformfiles.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class tst_WorkFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pathIsInPrivateFolder();
    void removeDeletesTheFile();
    void removeWithoutFile();
    void releaseDeletesTheFolder();
    void abandonedFoldersRemoved();

private:
    // A new one for each test, so that folders left by one test cannot be found by the next.
    std::unique_ptr<QTemporaryDir> m_parent;
};

void tst_WorkFile::init()
{
    m_parent = std::make_unique<QTemporaryDir>();
    QVERIFY(m_parent->isValid());
    WorkFile::SetParentFolder(m_parent->path());
}

void tst_WorkFile::cleanup()
{
    // Release comes before the parent folder is deleted, as the work folder lies inside it. It
    // must also cope with a second call, because releaseDeletesTheFolder() has already released
    // once.
    WorkFile::Release();
    m_parent.reset();
}

void tst_WorkFile::pathIsInPrivateFolder()
{
    const QFileInfo path(WorkFile::Path());
    QCOMPARE(path.fileName(), QStringLiteral("hexfiletemp.tmp"));
    const QFileInfo folder(path.absolutePath());
    QCOMPARE(folder.absolutePath(), QFileInfo(m_parent->path()).absoluteFilePath());
    QVERIFY(folder.isDir());
    // POSIX permission bits; a Windows profile's temporary folder is the user's own.
    if (PlatformFiles::IsPosix())
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    // A second call must return the same path and not make another folder.
    QCOMPARE(WorkFile::Path(), path.filePath());
}

void tst_WorkFile::removeDeletesTheFile()
{
    QFile file(WorkFile::Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("data");
    // Closing writes out the buffered data and lets the file be deleted on Windows too, where an
    // open file can block its removal.
    file.close();
    WorkFile::Remove();
    QVERIFY(!QFile::exists(WorkFile::Path()));
}

void tst_WorkFile::removeWithoutFile()
{
    // This call comes before the test has asked for a path; the one below comes when the folder
    // exists but the file was never written. Both must pass quietly, and the folder must stay.
    WorkFile::Remove();
    const QString path = WorkFile::Path();
    WorkFile::Remove();
    QVERIFY(!QFile::exists(path));
    QVERIFY(QFileInfo(path).absoluteDir().exists());
}

void tst_WorkFile::releaseDeletesTheFolder()
{
    const QString folder = QFileInfo(WorkFile::Path()).absolutePath();
    QVERIFY(QFileInfo(folder).isDir());
    WorkFile::Release();
    QVERIFY(!QFileInfo::exists(folder));
}

namespace {

// A process id that was in use and is free again.
qint64 EndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted())
        return 0;
    // Read while QProcess still knows the process, because processId() gives 0 once it has ended.
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

QString MakeFolder(const QDir &parent, const QString &name)
{
    parent.mkdir(name);
    return parent.filePath(name);
}

// A lock file as a copy of the program leaves it when it is killed.
void WriteLock(const QString &folder, qint64 pid)
{
    QFile lock(QDir(folder).filePath(QLatin1String(WorkFile::LockName)));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nveltra\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

} // namespace

// Only the program's own folders whose process is gone go; a running copy's
// folder, a folder without a lock file and other files stay.
void tst_WorkFile::abandonedFoldersRemoved()
{
    const qint64 ended = EndedProcess();
    if (ended == 0)
        QSKIP("Cannot start a process to end");
    const QDir parent(m_parent->path());
    const QString dead = MakeFolder(parent, QStringLiteral("veltra-dead01"));
    WriteLock(dead, ended);
    QFile copy(QDir(dead).filePath(QStringLiteral("hexfiletemp.tmp")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    // The folder is not empty, so removing it must also delete what is inside.
    copy.write(QByteArray(4096, 'x'));
    copy.close();
    const QString running = MakeFolder(parent, QStringLiteral("veltra-live01"));
    QLockFile held(QDir(running).filePath(QLatin1String(WorkFile::LockName)));
    // The lock is held by this test process, which is alive, and stays held until the function
    // ends. A timeout of 0 means no waiting.
    QVERIFY(held.tryLock(0));
    const QString unmarked = MakeFolder(parent, QStringLiteral("veltra-older1"));
    const QString other = MakeFolder(parent, QStringLiteral("other-dead01"));
    // The same dead process id as in the first folder, so only the folder's name can be what saves
    // it.
    WriteLock(other, ended);
    // Asking for the path creates the current run's own folder, which must survive the clearing as
    // well.
    const QString own = QFileInfo(WorkFile::Path()).absolutePath();

    WorkFile::RemoveAbandoned();

    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(QFileInfo(running).isDir());
    QVERIFY(QFileInfo(unmarked).isDir());
    QVERIFY(QFileInfo(other).isDir());
    QVERIFY(QFileInfo(own).isDir());

    // A run that ends without cleaning up leaves a folder the next run removes.
    QVERIFY(QFileInfo(QDir(own).filePath(QLatin1String(WorkFile::LockName))).isFile());
}

// QProcess and the file classes need at most a core application, so no GUI is started.
QTEST_GUILESS_MAIN(tst_WorkFile)
#include "tst_workfile.moc"
