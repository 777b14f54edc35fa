/*
 * Checks the naming, creation, rotation and permissions of operation logs, working in temporary
 * folders. A log's name is built from its time and operation, with the time first, so sorting by
 * name is sorting by age. The rotation test rests on that: it makes logs through newLogPath, calls
 * prune and compares what logs still lists. The permission test looks at the folders that
 * newLogPath creates on the way.
 */
#include "safety/logfolder.h"
#include "tests/support/platformfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_LogFolder : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void newLogPathIsFree();
    void rotation_data();
    void rotation();
    void folderIsPrivate();

private:
    static QDateTime At(const char *text);
    static void Touch(const QString &path);
};

QDateTime tst_LogFolder::At(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// A failing QVERIFY returns from this helper only. The test is marked as failed, but its caller
// carries on.
void tst_LogFolder::Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{}\n");
}

void tst_LogFolder::fileName_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    QTest::newRow("read") << "READ" << At("2026-12-16T07:45:02.123") << "20261216-074502-123-read.jsonl";
    QTest::newRow("two words") << "CLEAR WPO" << At("2026-01-02T03:04:05.006") << "20260102-030405-006-clear-wpo.jsonl";
    // The run of three dots becomes a single dash, and that dash stays at the end of the name,
    // before the extension.
    QTest::newRow("signs") << "Verify against file..." << At("2026-12-16T00:00:00.000")
                           << "20261216-000000-000-verify-against-file-.jsonl";
    // An empty operation falls back to the word "operation", so the name keeps its last part.
    QTest::newRow("no name") << "" << At("2026-12-16T00:00:00.000") << "20261216-000000-000-operation.jsonl";
}

void tst_LogFolder::fileName()
{
    QFETCH(QString, operation);
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QCOMPARE(LogFolder::fileName(operation, when), expected);
}

void tst_LogFolder::newLogPathIsFree()
{
    QTemporaryDir root;
    const LogFolder logs(root.filePath(QStringLiteral("Bytewell/logs")));
    const QDateTime when = At("2026-12-16T07:45:02.123");
    const QString first = logs.newLogPath(QStringLiteral("READ"), when);
    QCOMPARE(first, root.filePath(QStringLiteral("Bytewell/logs/20261216-074502-123-read.jsonl")));
    QVERIFY(QDir(logs.folder()).exists());
    // The name must be taken on disk before the second call: with the same operation and the same
    // millisecond, the next path then gets "-2" instead of pointing at the existing log.
    Touch(first);
    const QString second = logs.newLogPath(QStringLiteral("READ"), when);
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("20261216-074502-123-read-2.jsonl"));
}

// The newest logs stay; the oldest beyond the number kept go; other files are left alone.
void tst_LogFolder::rotation_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("removed");
    QTest::newRow("below the limit") << 100 << 99 << 0;
    QTest::newRow("at the limit") << 100 << 100 << 0;
    QTest::newRow("one over") << 100 << 101 << 1;
    QTest::newRow("many over") << 100 << 130 << 30;
    QTest::newRow("keep 3") << 3 << 5 << 2;
}

void tst_LogFolder::rotation()
{
    QFETCH(int, keep);
    QFETCH(int, existing);
    QFETCH(int, removed);
    QTemporaryDir root;
    const LogFolder logs(root.path(), keep);
    const QDateTime base = At("2026-12-16T07:00:00.000");
    QStringList made;
    // Written out of order: the names decide which are oldest.
    for (int i = existing - 1; i >= 0; --i) {
        // Going from the highest i down while prepending leaves the list oldest first, although
        // the files are created newest first.
        made.prepend(logs.newLogPath(QStringLiteral("read"), base.addSecs(i)));
        Touch(made.first());
    }
    Touch(root.filePath(QStringLiteral("notes.txt")));
    logs.prune();
    // Dropping the first entries leaves the expected survivors: with keep 3 and 5 logs, 2 go and
    // those of seconds 2, 3 and 4 remain. The comparison also needs logs() to list oldest first
    // and to leave out notes.txt.
    QCOMPARE(logs.logs(), made.mid(removed));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("notes.txt"))));
}

void tst_LogFolder::folderIsPrivate()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Bytewell/logs"));
    VELTRA_POSIX_ONLY("a creation mask and permission bits (Windows files take their folder's access list)");
    // With a mask of 0 the system strips no permission bits, so a private folder can't be the
    // mask's doing. The mask belongs to the whole process and is put back before the first check
    // that could return early.
    const int mask = PlatformFiles::SetCreationMask(0);
    const QString path = LogFolder(folder).newLogPath(QStringLiteral("READ"), At("2026-12-16T07:45:02.123"));
    PlatformFiles::SetCreationMask(mask);
    QVERIFY(!path.isEmpty());
    // Qt reports the current user's rights beside the owner's, so both sets are expected. The
    // comparison is exact: a single group or other bit fails it.
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFile::permissions(folder), owner);
    QCOMPARE(QFile::permissions(dir.filePath(QStringLiteral("Bytewell"))), owner);
}

QTEST_GUILESS_MAIN(tst_LogFolder)
#include "tst_logfolder.moc"
