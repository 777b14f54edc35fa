// Every file the program replaces, written on a disk that is full: the
// chip image a read writes, a backup, the serial-number state file, the
// production log, the checksum's output and the editor's save. Each one
// fails with the system's reason and leaves what was on the disk as it was.
#include "cli/imageoutput.h"
#include "editor/core/bookmarks.h"
#include "editor/core/workdocument.h"
#include "engine/imagewriter.h"
#include "engine/operationfailures.h"
#include "formats/imagefile.h"
#include "production/chiplog.h"
#include "production/serialpool.h"
#include "safety/backupstore.h"
#include "tests/support/filesizelimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// The file a row replaces or extends, as it is before the write.
const QByteArray Before = QByteArray(300, 'o');
// What each row tries to write: more than the disk takes.
const QByteArray Image = QByteArray(512, '\x5A');

// A write into path (or into the folder for a backup) on a disk with room
// for that many bytes a file; the reason it failed, or nothing when it did not.
using Writer = std::function<std::optional<QString>(const QString &path, rlim_t room)>;

std::optional<QString> ReadImage(const QString &path, rlim_t room)
{
    const FileSizeLimit limit{room};
    ImageOutput output(path);
    if (auto problem = output.open())
        return problem;
    return output.commit(Image);
}

std::optional<QString> EngineImage(const QString &path, rlim_t room)
{
    const FileSizeLimit limit{room};
    try {
        ImageWriter writer(path);
        writer.Open();
        for (qint64 i = 0; i < Image.size(); ++i)
            writer.WriteAt(i, Image.at(i));
        writer.Commit();
    } catch (const FileFailure &failure) {
        return failure.message();
    }
    return std::nullopt;
}

std::optional<QString> Backup(const QString &path, rlim_t room)
{
    const FileSizeLimit limit{room};
    const BackupStore::Saved saved = BackupStore(QFileInfo(path).absolutePath()).save(QStringLiteral("TMS370C756A"), Image, QDateTime::currentDateTime());
    return saved.ok() ? std::nullopt : std::optional<QString>(saved.error);
}

std::optional<QString> StateFile(const QString &path, rlim_t room)
{
    // The disk fills once the run holds the file and its lock.
    SerialPool pool;
    const SerialPool::Opened opened = pool.open(path, std::nullopt, std::nullopt);
    if (opened.problem)
        return opened.problem;
    const FileSizeLimit limit{room};
    return pool.reserve() ? std::nullopt : std::optional<QString>(pool.errorString());
}

std::optional<QString> ChecksumOutput(const QString &path, rlim_t room)
{
    const FileSizeLimit limit{room};
    QString error;
    return ImageFile::write(path, Image, ImageFormat::Raw, {}, &error) ? std::nullopt : std::optional<QString>(error);
}

std::optional<QString> EditorSave(const QString &path, rlim_t room)
{
    const QString work = path + QStringLiteral(".work");
    WorkDocument document([work] { return work; });
    if (!document.LoadBytes(Image))
        return document.ErrorString();
    const FileSizeLimit limit{room};
    return document.SaveTo(path, nullptr) ? std::nullopt : std::optional<QString>(document.ErrorString());
}

std::optional<QString> EditorBookmarks(const QString &path, rlim_t room)
{
    const FileSizeLimit limit{room};
    Bookmark bookmark;
    bookmark.name = QString(400, QLatin1Char('b'));
    return BookmarkFile::Save(path, {bookmark}, {});
}

} // namespace

class tst_FullFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsWhatWasThere_data();
    void failedWriteKeepsWhatWasThere();
    void logLineThatFailsStopsTheLog();
};

void tst_FullFileSystem::failedWriteKeepsWhatWasThere_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("image of a read (command line)") << Writer(ReadImage) << "image.bin" << Before;
    QTest::newRow("image of a read (engine)") << Writer(EngineImage) << "image.bin" << Before;
    QTest::newRow("backup") << Writer(Backup) << "" << QByteArray();
    QTest::newRow("serial-number state file") << Writer(StateFile) << "serial.json"
                                              << QByteArray("{\"next\": \"1000\", \"step\": \"1\", \"in_use\": [], \"returned\": []}\n");
    QTest::newRow("checksum output") << Writer(ChecksumOutput) << "image.bin" << Before;
    QTest::newRow("editor's save") << Writer(EditorSave) << "image.bin" << Before;
    QTest::newRow("editor's bookmarks") << Writer(EditorBookmarks) << "image.bin.bookmarks.json" << Before;
}

void tst_FullFileSystem::failedWriteKeepsWhatWasThere()
{
#ifdef Q_OS_UNIX
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("backup") : name);
    if (!name.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    // Room for less than any of the new files.
    const std::optional<QString> problem = writer(path, rlim_t(before.size() > 0 ? before.size() : 100) - 1);
    QVERIFY(problem);
    QVERIFY2(problem->contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(*problem));
    QDir folder(dir.path());
    folder.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    // The editor's own work file lies beside it in this test.
    QStringList left = folder.entryList();
    left.removeAll(name + QStringLiteral(".work"));
    QCOMPARE(left, name.isEmpty() ? QStringList() : QStringList{name});
    if (!name.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
#else
    QSKIP("needs a file-size limit to make the disk fail");
#endif
}

// The production log is appended to, not replaced: a line that does not go
// whole is a failure the run hears of, and a later line starts on a line of
// its own.
void tst_FullFileSystem::logLineThatFailsStopsTheLog()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    ChipLog log;
    QCOMPARE(log.open(path), std::nullopt);
    ChipLogEntry entry;
    entry.serial = QStringLiteral("1000");
    entry.result = QStringLiteral("ok");
    const QByteArray line = ChipLog::jsonLine(entry);
    QVERIFY(log.write(entry));
    bool written = true;
    {
        const FileSizeLimit limit{rlim_t(line.size() + 10)};
        written = log.write(entry);
    }
    QVERIFY(!written);
    QVERIFY(log.failure());
    QCOMPARE(*log.failure(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    // Room again: the cut-off line is ended before the next one.
    QVERIFY(log.write(entry));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0) + '\n', line);
    QCOMPARE(lines.at(1), line.left(10));
    QCOMPARE(lines.at(2) + '\n', line);
    QVERIFY(lines.at(3).isEmpty());
#else
    QSKIP("needs a file-size limit to make the disk fail");
#endif
}

QTEST_GUILESS_MAIN(tst_FullFileSystem)
#include "tst_fullfilesystem.moc"
