/*
 * Checks how chip backups are named, written, found and refused, and where their folders lie.
 * Tests that need files make their own QTemporaryDir, save through a BackupStore or write files by
 * hand, then compare what the disk and the store's readers give back. The file name links the two
 * halves: saving puts chip, time and kind into it, and describing, listing and picking the last
 * backup depend on reading them out again. No fixture is shared, so the order of the tests does
 * not matter. The two that change process-wide state, the environment and the creation mask, put
 * it back before their checks.
 */
#include "safety/backupstore.h"
#include "tests/support/platformfiles.h"
#include "safety/datafolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class tst_BackupStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the
    // slot of the same name without that ending. Rename the two together, or the test loses its
    // rows and QFETCH finds no data.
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
    void describe_data();
    void describe();
    void takenBefore_data();
    void takenBefore();
    void backupsOfOneChip();
    void lastBackupSkipsRestoreBackups_data();
    void lastBackupSkipsRestoreBackups();
    void refusal_data();
    void refusal();
    void privateWhateverTheUmask();

private:
    static QByteArray Content(const QString &path);
    static QDateTime At(const char *text);
};

// A file that cannot be opened gives the text "<missing>" rather than an empty array, so a lost
// backup is not mistaken for an empty one and shows up by name in the failure message.
QByteArray tst_BackupStore::Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The texts carry no zone, so they are read as local time. Text that is not ISO would give an
// invalid QDateTime instead of an error, so a typo here surfaces only in the test that uses it.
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
    // The null string stands for "variable not set". The expected path starts from the home folder
    // of whoever runs the test, so it cannot be a fixed text as in the row above.
    QTest::newRow("XDG_DATA_HOME unset") << QString() << QDir::homePath() + QStringLiteral("/.local/share/Bytewell");
}

void tst_BackupStore::standardRoot()
{
#ifndef Q_OS_LINUX
    QSKIP("The XDG folders are a Linux matter.");
#endif
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    // Asked separately because qgetenv returns an empty array both for an unset variable and for
    // one set to nothing. Without this flag the restore below could not tell which of the two to
    // bring back.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const QString root = DataFolders::standardRoot();
    // The environment is put back before the comparison: a failing QCOMPARE returns from the
    // function at once, and the changed variable would then stay in place for the tests that
    // follow.
    if (wasSet)
        qputenv("XDG_DATA_HOME", old);
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(root, expected);
}

void tst_BackupStore::foldersInsideRoot()
{
    // The root is given with a trailing slash on purpose. It must be dropped, as root() shows, and
    // the subfolders must still be joined with exactly one slash.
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
    QTest::addColumn<BackupStore::Kind>("kind");
    QTest::newRow("morning") << "TMS370C756A" << At("2026-12-16T07:45:02") << "TMS370C756A-20261216-074502.bin" << BackupStore::Kind::BeforeWriting;
    // Each part of the time is padded with zeros to a fixed width: 2 January 2027, 03:04:05
    // becomes 20270102-030405. Without the padding, names could not be split back into their parts
    // reliably.
    QTest::newRow("single digits") << "TMS370C742A" << At("2027-01-02T03:04:05") << "TMS370C742A-20270102-030405.bin" << BackupStore::Kind::BeforeWriting;
    QTest::newRow("last second of a year") << "TMS374C003A" << At("2026-12-31T23:59:59")
                                           << "TMS374C003A-20261231-235959.bin" << BackupStore::Kind::BeforeWriting;
    // Slash, backslash (written twice in the literal) and space each become one underscore, so
    // "a/b\c d" gives "a_b_c_d". A slash left in would turn the chip name into a folder path.
    QTest::newRow("separators in the name") << "a/b\\c d" << At("2026-12-16T00:00:00") << "a_b_c_d-20261216-000000.bin" << BackupStore::Kind::BeforeWriting;
    // The kind follows the time and precedes the extension. The same chip and second without it
    // would give the plain name, so both kinds can lie side by side.
    QTest::newRow("read before a restore") << "TMS370C742A" << At("2026-12-16T07:45:02")
                                           << "TMS370C742A-20261216-074502-before-restore.bin"
                                           << BackupStore::Kind::BeforeRestore;
    // An empty chip name is replaced by "chip", so the file name does not begin with the dash
    // before the date.
    QTest::newRow("no name") << "" << At("2026-12-16T00:00:00") << "chip-20261216-000000.bin" << BackupStore::Kind::BeforeWriting;
}

void tst_BackupStore::fileName()
{
    QFETCH(QString, chip);
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QFETCH(BackupStore::Kind, kind);
    QCOMPARE(BackupStore::fileName(chip, when, kind), expected);
}

void tst_BackupStore::savesWholeImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QByteArray values;
    // The counter runs past 255 and char() keeps its low eight bits, so each byte value occurs
    // twice. Zero bytes, line feeds and carriage returns are among them: a save that stopped at a
    // zero or translated line ends would not give the same image back.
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
    // Checked first and with the store's own reason as the message, since path and content mean
    // little once the save has failed.
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(saved.path, root.filePath(QStringLiteral("Bytewell/backups/TMS370C756A-20261216-074502.bin")));
    QCOMPARE(Content(saved.path), image);
    // Hidden files are counted too, so that a temporary file left behind by the save would make
    // this 2 and fail the test.
    QCOMPARE(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void tst_BackupStore::sameSecondKeepsBoth()
{
    QTemporaryDir root;
    const BackupStore store(root.path());
    const QDateTime when = At("2026-12-16T07:45:02");
    const BackupStore::Saved first = store.save(QStringLiteral("TMS370C742A"), "first", when);
    // Same chip and same second, so the plain name is taken. The number starts at 2 and goes
    // before the extension; the first file keeps its name, and its content is read only after the
    // later saves to show that they did not overwrite it.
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
    // An ordinary file takes the place of a folder in the path. This stops folder creation for all
    // users, whereas removing write permission would not hold back a test run as root.
    QFile blocker(root.filePath(QStringLiteral("backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BackupStore store(root.filePath(QStringLiteral("backups/inner")));
    const BackupStore::Saved saved = store.save(QStringLiteral("TMS370C756A"), "image", At("2026-12-16T07:45:02"));
    QVERIFY(!saved.ok());
    // The reason must name the folder, in the platform's own separators, so the expected text is
    // converted in the same way before the search.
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
        // setFileTime works only on an open file, and ReadWrite opens it without truncating, so
        // the saved content stays as it was.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The modification times are a minute apart and rise in the same order as the times in the
        // names, one second apart. Both therefore agree on which backup is newest, and the third
        // one saved must come first.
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
    // A folder that does not exist is treated like an empty one: no error, just an empty result.
    // This is the state before the first backup has been saved.
    QCOMPARE(BackupStore(root.filePath(QStringLiteral("missing"))).latest(), QString());
    QVERIFY(BackupStore(root.path()).backups().isEmpty());
}

// What a backup's name and content say: chip, time, kind, size, erased.
void tst_BackupStore::describe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isBackup");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QDateTime>("taken");
    QTest::addColumn<BackupStore::Kind>("kind");
    QTest::addColumn<bool>("erased");
    // One byte other than FFh is enough for the content to count as not erased, even with FFh in
    // all the places after it.
    const QByteArray data("\x12\xFF\xFF");
    const QByteArray erased(256, char(0xFF));
    const QDateTime t = At("2026-12-16T07:45:02");
    using K = BackupStore::Kind;
    QTest::newRow("plain") << "TMS370C756A-20261216-074502.bin" << data << true << "TMS370C756A" << t << K::BeforeWriting << false;
    QTest::newRow("erased") << "TMS370C742A-20261216-074502.bin" << erased << true << "TMS370C742A" << t << K::BeforeWriting << true;
    // The number added for a second save in the same second is read off the end. It becomes part
    // of neither the chip name nor the time, so this entry has the same chip and time as the plain
    // one.
    QTest::newRow("second in a second") << "TMS370C742A-20261216-074502-2.bin" << data << true << "TMS370C742A" << t << K::BeforeWriting << false;
    QTest::newRow("before restore") << "TMS370C742A-20261216-074502-before-restore.bin" << erased << true << "TMS370C742A" << t << K::BeforeRestore << true;
    QTest::newRow("before restore, third") << "TMS370C742A-20261216-074502-before-restore-3.bin" << data << true << "TMS370C742A" << t << K::BeforeRestore << false;
    // An empty file has no byte that differs from FFh, so a plain "all bytes are FFh" check would
    // call it erased. The expected false shows that emptiness is treated apart.
    QTest::newRow("empty file is not erased") << "TMS370C742A-20261216-074502.bin" << QByteArray() << true << "TMS370C742A" << t << K::BeforeWriting << false;
    QTest::newRow("no time") << "TMS370C742A.bin" << data << false << "" << QDateTime() << K::BeforeWriting << false;
    // The digits have the right count and places, but month 13 and day 45 make no date. Matching
    // the shape of the name is not enough; the time must also be a real one.
    QTest::newRow("impossible time") << "TMS370C742A-20261345-074502.bin" << data << false << "" << QDateTime() << K::BeforeWriting << false;
    QTest::newRow("other extension") << "TMS370C742A-20261216-074502.hex" << data << false << "" << QDateTime() << K::BeforeWriting << false;
    // After the time, "-copy" is neither the restore marker nor a number, so the whole name is
    // refused instead of the extra text being ignored.
    QTest::newRow("something after") << "TMS370C742A-20261216-074502-copy.bin" << data << false << "" << QDateTime() << K::BeforeWriting << false;
}

void tst_BackupStore::describe()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, isBackup);
    QFETCH(QString, chip);
    QFETCH(QDateTime, taken);
    QFETCH(BackupStore::Kind, kind);
    QFETCH(bool, erased);
    QTemporaryDir root;
    QFile file(root.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const std::optional<BackupStore::Entry> entry = BackupStore::describe(file.fileName());
    QCOMPARE(entry.has_value(), isBackup);
    // For a refused name the remaining columns are only fillers, and reading through the empty
    // optional would be undefined. The test ends here for those rows.
    if (!entry)
        return;
    QCOMPARE(entry->path, QFileInfo(file.fileName()).absoluteFilePath());
    QCOMPARE(entry->chip, chip);
    QCOMPARE(entry->taken, taken);
    QCOMPARE(entry->kind, kind);
    QCOMPARE(entry->size, content.size());
    QCOMPARE(entry->erased, erased);
}

// What a backup was taken before comes from the note beside it; a backup
// without one (or with one that makes no sense) is Unknown, and a name that
// says "before-restore" is a restore's whatever a note says. Its CRC-32 is
// that of its content.
void tst_BackupStore::takenBefore_data()
{
    QTest::addColumn<QString>("name");
    // A row can make a note in two ways: noted goes through noteBefore, while noteText is written
    // raw to the note's path. Unknown and an empty text mean that the respective step is left out,
    // and with both left out there is no note at all.
    QTest::addColumn<BackupStore::Before>("noted");
    QTest::addColumn<QByteArray>("noteText");
    QTest::addColumn<BackupStore::Before>("before");
    using B = BackupStore::Before;
    const QString plain = QStringLiteral("TMS370C742A-20261216-074502.bin");
    const QString restore = QStringLiteral("TMS370C742A-20261216-074502-before-restore.bin");
    QTest::newRow("older backup, no note") << plain << B::Unknown << QByteArray() << B::Unknown;
    QTest::newRow("noted PROGRAM") << plain << B::Program << QByteArray() << B::Program;
    QTest::newRow("noted BULK ERASE") << plain << B::BulkErase << QByteArray() << B::BulkErase;
    QTest::newRow("restore's, no note") << restore << B::Unknown << QByteArray() << B::Restore;
    // Name and note disagree here, and the name wins: the result is Restore although PROGRAM was
    // noted.
    QTest::newRow("restore's, noted PROGRAM") << restore << B::Program << QByteArray() << B::Restore;
    QTest::newRow("note not JSON") << plain << B::Unknown << QByteArray("PROGRAM") << B::Unknown;
    QTest::newRow("note of another kind") << plain << B::Unknown << QByteArray(R"({"taken_before": "READ"})") << B::Unknown;
    QTest::newRow("note written by hand") << plain << B::Unknown << QByteArray(R"({"taken_before": "BULK ERASE"})")
                                          << B::BulkErase;
}

void tst_BackupStore::takenBefore()
{
    QFETCH(QString, name);
    QFETCH(BackupStore::Before, noted);
    QFETCH(QByteArray, noteText);
    QFETCH(BackupStore::Before, before);
    QTemporaryDir root;
    const QString path = root.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("123456789");
    file.close();
    if (noted != BackupStore::Before::Unknown)
        QVERIFY(BackupStore::noteBefore(path, noted));
    if (!noteText.isEmpty()) {
        // The note is a local of this block, so its destructor closes and flushes it before
        // describe reads the path. Moved out of the block, it would need an explicit close.
        QFile note(BackupStore::notePath(path));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write(noteText);
    }
    const std::optional<BackupStore::Entry> entry = BackupStore::describe(path);
    QVERIFY(entry);
    QCOMPARE(entry->before, before);
    // The content "123456789" is the customary check input for CRC algorithms, and CBF43926h is
    // the known CRC-32 result for it. The expected value thus does not depend on the code under
    // test.
    QCOMPARE(entry->crc32, std::optional<quint32>(0xCBF43926));
    // The note is no backup of its own.
    QCOMPARE(BackupStore(root.path()).backups(), QStringList{QFileInfo(path).absoluteFilePath()});
}

// One chip's backups, newest first by the time in their names, whatever the
// files' dates say; other chips' backups and other files stay out.
void tst_BackupStore::backupsOfOneChip()
{
    QTemporaryDir root;
    const BackupStore store(root.path());
    const QDateTime base = At("2026-12-16T07:00:00");
    // Saved out of order on purpose: days 0, 2, 1 and 1. A list in order of saving, or its
    // reverse, would not pass.
    const QString oldest = store.save(QStringLiteral("TMS370C742A"), "a", base).path;
    const QString newest = store.save(QStringLiteral("TMS370C742A"), "b", base.addDays(2)).path;
    const QString middle = store.save(QStringLiteral("TMS370C742A"), "c", base.addDays(1)).path;
    // Same second as the one before, so only the number in the name separates them. The higher
    // number counts as newer, which puts this one ahead of middle in the expected list.
    const QString sameSecond = store.save(QStringLiteral("TMS370C742A"), "d", base.addDays(1)).path;
    // Another chip's backup, a day newer than the rest. If the filter by chip failed, it would
    // stand first in the list.
    store.save(QStringLiteral("TMS370C756A"), "e", base.addDays(3));
    for (const QString &path : {oldest, newest, middle, sameSecond}) {
        // Copied backups: every date the same.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(base.addDays(10), QFileDevice::FileModificationTime));
    }
    QStringList paths;
    for (const BackupStore::Entry &entry : store.backupsOf(QStringLiteral("TMS370C742A")))
        paths << entry.path;
    QCOMPARE(paths, QStringList({newest, sameSecond, middle, oldest}));
    QVERIFY(store.backupsOf(QStringLiteral("TMS370C036")).isEmpty());
    QCOMPARE(store.backupsOf(QStringLiteral("TMS370C756A")).size(), 1);
}

// The last backup is the newest one not read before a restore; with only
// those, the newest of them.
void tst_BackupStore::lastBackupSkipsRestoreBackups_data()
{
    QTest::addColumn<QList<int>>("kinds"); // newest first: 0 before writing, 1 before a restore
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << QList<int>{} << -1;
    QTest::newRow("one") << QList<int>{0} << 0;
    // Index 0 was read before a restore and is passed over, so index 1 is the answer. With nothing
    // but such backups, as in the {1, 1} row, the choice falls back to index 0.
    QTest::newRow("restore's backup newest") << QList<int>{1, 0, 0} << 1;
    QTest::newRow("two restores") << QList<int>{1, 1, 0} << 2;
    QTest::newRow("only restores") << QList<int>{1, 1} << 0;
    QTest::newRow("plain newest") << QList<int>{0, 1} << 0;
}

void tst_BackupStore::lastBackupSkipsRestoreBackups()
{
    QFETCH(QList<int>, kinds);
    QFETCH(int, expected);
    QList<BackupStore::Entry> entries;
    for (const int kind : kinds) {
        // Only the kind is set; the other fields keep their defaults. The index must therefore
        // follow from the kinds and the order of the list, which the caller has to supply newest
        // first.
        BackupStore::Entry entry;
        entry.kind = kind ? BackupStore::Kind::BeforeRestore : BackupStore::Kind::BeforeWriting;
        entries << entry;
    }
    QCOMPARE(BackupStore::lastBackupIndex(entries), expected);

    // The same through the folder.
    QTemporaryDir root;
    const BackupStore store(root.path());
    QStringList paths;
    // Each file is named one second earlier than the one before it, so position i in paths matches
    // position i in kinds. For {1, 0, 0} the names say 07:00:00, 06:59:59 and 06:59:58, and the
    // middle one is expected.
    for (int i = 0; i < kinds.size(); ++i)
        paths << store.save(QStringLiteral("TMS370C742A"), "x", At("2026-12-16T07:00:00").addSecs(-i),
                            entries.at(i).kind).path;
    QCOMPARE(store.latest(), expected < 0 ? QString() : paths.at(expected));
}

// Before anything goes to the box: a file whose name or size says another
// chip is no backup of this one.
void tst_BackupStore::refusal_data()
{
    QTest::addColumn<QString>("name"); // empty: no file
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QString>("says"); // empty: restored
    QTest::newRow("this chip's") << "TMS370C742A-20261216-074502.bin" << 256 << "TMS370C742A" << 256 << "";
    QTest::newRow("restore's own backup") << "TMS370C742A-20261216-074502-before-restore.bin" << 256 << "TMS370C742A" << 256 << "";
    QTest::newRow("another chip's name") << "TMS370C756A-20261216-074502.bin" << 256 << "TMS370C742A" << 256
                                         << "is a backup of the TMS370C756A, not of the TMS370C742A";
    // The name fits the chip, so only the size can give the mismatch away: 512 bytes against an
    // EEPROM of 256. The next row has the opposite case, a file too small for its chip.
    QTest::newRow("another chip's size") << "TMS370C742A-20261216-074502.bin" << 512 << "TMS370C742A" << 256
                                         << "holds 512 bytes, but the EEPROM of the TMS370C742A holds 256";
    QTest::newRow("short") << "TMS370C756A-20261216-074502.bin" << 256 << "TMS370C756A" << 512 << "holds 256 bytes";
    QTest::newRow("no backup name") << "image.bin" << 256 << "TMS370C742A" << 256 << "does not say that it is a backup";
    QTest::newRow("missing") << "" << 0 << "TMS370C742A" << 256 << "no such file";
}

void tst_BackupStore::refusal()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, chip);
    QFETCH(int, imageSize);
    QFETCH(QString, says);
    QTemporaryDir root;
    // For the row without a file this path stays in use. Its name is a proper backup name for the
    // right chip, so the refusal can come only from the file not being there.
    QString path = root.filePath(QStringLiteral("TMS370C742A-20261216-074502.bin"));
    if (!name.isEmpty()) {
        path = root.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'a'));
    }
    const QString refusal = BackupStore::refusal(path, chip, imageSize);
    // Success needs a comparison of its own: every string contains the empty string, so the check
    // below would pass for any refusal.
    if (says.isEmpty())
        QCOMPARE(refusal, QString());
    else
        QVERIFY2(refusal.contains(says), qPrintable(refusal));
}

// A backup may be someone's firmware: each folder made for it 0700, the
// file 0600, also under a umask that lets everyone read.
void tst_BackupStore::privateWhateverTheUmask()
{
    QTemporaryDir dir;
    // This folder does not exist yet, nor does the one for backups inside it. Both are made by the
    // save, so both have their permissions checked; the temporary folder above them is not the
    // store's work.
    const QString root = dir.filePath(QStringLiteral("Bytewell"));
    const DataFolders folders(root);
    VELTRA_POSIX_ONLY("a creation mask and permission bits (Windows files take their folder's access list)");
    // A mask of 0 takes no permission bits away. Private files and folders can then come only from
    // the permissions the store itself asks for, not from a strict mask that happened to be set.
    const int mask = PlatformFiles::SetCreationMask(0);
    const BackupStore::Saved saved = BackupStore(folders.backups()).save(QStringLiteral("TMS370C756A"), QByteArray(512, 'x'), At("2026-12-16T07:45:02"));
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // the open mask in force for the whole process.
    PlatformFiles::SetCreationMask(mask);
    QVERIFY(saved.ok());
    // On Unix Qt reports the owner's bits and also, as the User bits, what the current user may
    // do. The test owns the files, so both sets are expected; any group or other bit would break
    // the equality.
    const auto folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFile::permissions(root), folder);
    QCOMPARE(QFile::permissions(folders.backups()), folder);
    QCOMPARE(QFile::permissions(saved.path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_BackupStore)
#include "tst_backupstore.moc"
