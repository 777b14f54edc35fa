#include "checksum/crc.h"
#include "safety/datafolders.h"
#include "tests/programmer/window/operationsfixture.h"
#include "tests/support/bytepatterns.h"
#include "window/optionsmenu.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

using Icon = Dialogs::Icon;

namespace {

constexpr int Program = 2;
constexpr int BulkErase = 5;

const int X = OperationsFixture::TMS370CX56A; // TMS370C756A, 512 bytes
const int Y = OperationsFixture::TMS370CX42A; // TMS370C742A, 256 bytes

} // namespace

// Options > Restore last backup...: only the chosen chip's backups, the last
// backup offered first, each with its time and whether it is erased; another
// chip's image never reaches the box.
class tst_RestoreBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offersThisChipsBackups();
    void refusedBeforeAnythingIsSent_data();
    void refusedBeforeAnythingIsSent();
    void noBackupOfThisChip();
    void cancelledSendsNothing();
    void afterAnotherChipsProgram();
    void backupBeforeRestoreIsNotTheLast();
    void listSaysWhatEachWasTakenBefore();

private:
    void Start(int device);
    QString Backup(const QString &name, const QByteArray &content) const;
    void Restore();
    // The file names of the rows of the last list shown.
    QStringList ListedFiles() const;
    // The backups in the folder, without the notes beside them.
    QStringList BackupFiles() const;
    void VerifyIdle() const;

    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<OperationsFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_data;
    DataFolders m_folders;
};

void tst_RestoreBackup::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_data = std::make_unique<QTemporaryDir>();
    m_folders = DataFolders(m_data->filePath(QStringLiteral("Bytewell")));
}

void tst_RestoreBackup::cleanup()
{
    m_f.reset();
    m_clock.reset();
    m_data.reset();
}

void tst_RestoreBackup::Start(int device)
{
    m_f = std::make_unique<OperationsFixture>(*m_clock, device);
    m_f->window->SetDataFolders(m_folders);
    m_f->window->SetEditorFactory([](Veltra &) { return new QWidget; });
}

QString tst_RestoreBackup::Backup(const QString &name, const QByteArray &content) const
{
    QDir().mkpath(m_folders.backups());
    const QString path = QDir(m_folders.backups()).filePath(name);
    m_f->WriteFile(path, content);
    return path;
}

void tst_RestoreBackup::Restore()
{
    m_f->window->mnuOptions()->restoreEntry()->trigger();
}

QStringList tst_RestoreBackup::ListedFiles() const
{
    QStringList files;
    for (const QStringList &row : m_f->dialogs.ListRequests().constLast().rows)
        files << row.constLast();
    return files;
}

QStringList tst_RestoreBackup::BackupFiles() const
{
    return QDir(m_folders.backups()).entryList({QStringLiteral("*.bin")}, QDir::Files);
}

void tst_RestoreBackup::VerifyIdle() const
{
    QVERIFY(m_f->window->isVisible());
    QVERIFY(!OperationsFixture::BusyWindow());
    QVERIFY(!m_f->box->IsOpen());
    QVERIFY(m_f->window->menuBar()->isEnabled());
}

// The list holds the TMS370C742A's backups only, newest first by the time in
// their names (not the files' dates), and opens on the newest; the one
// picked is programmed.
void tst_RestoreBackup::offersThisChipsBackups()
{
    Start(Y);
    Backup(QStringLiteral("TMS370C742A-20261201-080000.bin"), AllByteValues(256));
    Backup(QStringLiteral("TMS370C742A-20261215-080000.bin"), Reversed(256));
    Backup(QStringLiteral("TMS370C742A-20261210-080000.bin"), QByteArray(256, char(0xFF)));
    Backup(QStringLiteral("TMS370C756A-20261216-080000.bin"), AllByteValues(512));
    Backup(QStringLiteral("notes.bin"), AllByteValues(256));
    m_f->dialogs.AnswerLists({0});
    Restore();

    QVERIFY(m_f->dialogs.FileRequests().isEmpty());
    QCOMPARE(m_f->dialogs.ListRequests().size(), 1);
    const Dialogs::ListRequest &list = m_f->dialogs.ListRequests().at(0);
    QCOMPARE(ListedFiles(), QStringList({"TMS370C742A-20261215-080000.bin", "TMS370C742A-20261210-080000.bin",
                                         "TMS370C742A-20261201-080000.bin"}));
    QCOMPARE(list.current, 0);
    QVERIFY2(list.label.contains(QStringLiteral("TMS370C742A")), qPrintable(list.label));
    QCOMPARE(list.rows.at(0).at(0), QStringLiteral("2026-12-15 08:00:00"));
    QVERIFY2(list.rows.at(1).at(1).contains(QStringLiteral("all FFh")), qPrintable(list.rows.at(1).join(',')));
    QVERIFY(!list.rows.at(0).at(1).contains(QStringLiteral("FFh")));
    QCOMPARE(m_f->Wire(), QByteArray("ypc") + Reversed(256));
    QCOMPARE(m_f->box->Eeprom().left(256), Reversed(256));
    // No size warning (a backup is the chip's size); the last word names the backup.
    QCOMPARE(m_f->dialogs.Texts(),
             QStringList{QStringLiteral("The TMS370C742A was restored from the backup \"TMS370C742A-20261215-080000.bin\"."
                                        "\n\nTaken 2026-12-15 08:00:00; data, CRC-32 %1.")
                             .arg(QString::number(Crc(Crc::Crc32).Of(Reversed(256)), 16).toUpper().rightJustified(8, '0'))});
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Icon::Information);
    VerifyIdle();
}

// A file named as this chip's backup whose size says another chip: refused,
// with nothing sent.
void tst_RestoreBackup::refusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::newRow("512 bytes for a 256-byte chip") << Y << "TMS370C742A-20261215-080000.bin" << 512;
    QTest::newRow("256 bytes for a 512-byte chip") << X << "TMS370C756A-20261215-080000.bin" << 256;
    QTest::newRow("empty") << Y << "TMS370C742A-20261215-080000.bin" << 0;
}

void tst_RestoreBackup::refusedBeforeAnythingIsSent()
{
    QFETCH(int, device);
    QFETCH(QString, name);
    QFETCH(int, size);
    Start(device);
    const QByteArray before = m_f->box->Eeprom();
    Backup(name, AllByteValues(size));
    m_f->dialogs.AnswerLists({0});
    Restore();
    QCOMPARE(m_f->Wire(), QByteArray());
    QCOMPARE(m_f->box->Eeprom(), before);
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    const Dialogs::Message &shown = m_f->dialogs.Messages().at(0).message;
    QVERIFY2(shown.text.contains(QStringLiteral("holds %1 bytes").arg(size)), qPrintable(shown.text));
    QVERIFY(shown.text.contains(QStringLiteral("Nothing was sent to the box.")));
    QCOMPARE(shown.icon, Icon::Exclamation);
    VerifyIdle();
}

void tst_RestoreBackup::noBackupOfThisChip()
{
    Start(Y);
    Backup(QStringLiteral("TMS370C756A-20261216-080000.bin"), AllByteValues(512));
    Restore();
    QVERIFY(m_f->dialogs.ListRequests().isEmpty());
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    QVERIFY2(m_f->dialogs.Messages().at(0).message.text.contains(QStringLiteral("no backup of the TMS370C742A")),
             qPrintable(m_f->dialogs.Messages().at(0).message.text));
    QCOMPARE(m_f->Wire(), QByteArray());
    VerifyIdle();
}

void tst_RestoreBackup::cancelledSendsNothing()
{
    Start(Y);
    Backup(QStringLiteral("TMS370C742A-20261215-080000.bin"), Reversed(256));
    Restore(); // unscripted: cancelled
    QCOMPARE(m_f->dialogs.ListRequests().size(), 1);
    QVERIFY(m_f->dialogs.Messages().isEmpty());
    QCOMPARE(m_f->Wire(), QByteArray());
    VerifyIdle();
}

// PROGRAM a TMS370C756A with backups on, then choose the TMS370C742A: its
// restore offers none of the 756A's backups, so the other chip's first 256
// bytes cannot reach the 742A.
void tst_RestoreBackup::afterAnotherChipsProgram()
{
    Start(X);
    m_f->window->mnuOptions()->backupEntry()->setChecked(true);
    m_f->box->SetEeprom(AllByteValues(512));
    const QString image = m_f->FilePath(QStringLiteral("image.bin"));
    m_f->WriteFile(image, Reversed(512));
    m_f->dialogs.AnswerFiles({image});
    m_f->Click(Program);
    QCOMPARE(BackupFiles().size(), 1);
    QVERIFY(BackupFiles().at(0).startsWith(QStringLiteral("TMS370C756A-")));

    m_f->window->mnuDevice_Click(Y);
    m_f->box->ClearReceived();
    m_f->dialogs.Clear();
    m_f->dialogs.AnswerLists({0});
    Restore();
    QVERIFY(m_f->dialogs.ListRequests().isEmpty());
    QCOMPARE(m_f->Wire(), QByteArray());
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    QVERIFY(m_f->dialogs.Messages().at(0).message.text.contains(QStringLiteral("TMS370C742A")));
    VerifyIdle();
}

// With backups on, BULK ERASE, then Restore: the restore's own backup (the
// erased chip) is named as read before a restore, so a second Restore still
// opens on the backup taken before the erase, and shows the erased one as such.
void tst_RestoreBackup::backupBeforeRestoreIsNotTheLast()
{
    Start(Y);
    m_f->window->mnuOptions()->backupEntry()->setChecked(true);
    m_f->box->SetEeprom(Reversed(256));
    m_f->Click(BulkErase);
    QCOMPARE(m_f->box->Eeprom().left(256), QByteArray(256, char(0xFF)));
    const QStringList afterErase = BackupFiles();
    QCOMPARE(afterErase.size(), 1);
    const QString beforeErase = afterErase.at(0);

    m_f->dialogs.AnswerLists({0});
    Restore();
    QCOMPARE(m_f->box->Eeprom().left(256), Reversed(256));
    QStringList now = BackupFiles();
    QCOMPARE(now.size(), 2);
    now.removeOne(beforeErase);
    const QString restoreBackup = now.at(0);
    QVERIFY2(restoreBackup.endsWith(QStringLiteral("-before-restore.bin")), qPrintable(restoreBackup));
    QCOMPARE(m_f->FileContent(QDir(m_folders.backups()).filePath(restoreBackup)), QByteArray(256, char(0xFF)));

    m_f->box->SetEeprom(QByteArray(256, char(0xFF)));
    m_f->box->ClearReceived();
    m_f->dialogs.Clear();
    Restore(); // cancelled: only the list is looked at
    const Dialogs::ListRequest &list = m_f->dialogs.ListRequests().at(0);
    const QStringList files = ListedFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(list.current), beforeErase);
    const QStringList erasedRow = list.rows.at(files.indexOf(restoreBackup));
    QVERIFY2(erasedRow.at(1).contains(QStringLiteral("all FFh")), qPrintable(erasedRow.join(',')));
    QCOMPARE(erasedRow.at(2), QStringLiteral("a restore"));
    QCOMPARE(m_f->Wire(), QByteArray());
    VerifyIdle();
}

// With backups on: PROGRAM, BULK ERASE, then a restore of the backup taken
// before the erase. Each backup is listed with what it was taken before and
// its CRC-32, and the restore's last word names the backup it programmed.
void tst_RestoreBackup::listSaysWhatEachWasTakenBefore()
{
    Start(Y);
    m_f->window->mnuOptions()->backupEntry()->setChecked(true);
    const QByteArray first = AllByteValues(256);
    const QByteArray programmed = Reversed(256);
    const auto crc = [](const QByteArray &bytes) {
        return QStringLiteral("CRC-32 %1").arg(QString::number(Crc(Crc::Crc32).Of(bytes), 16).toUpper().rightJustified(8, '0'));
    };
    m_f->box->SetEeprom(first);
    const QString image = m_f->FilePath(QStringLiteral("image.bin"));
    m_f->WriteFile(image, programmed);
    m_f->dialogs.AnswerFiles({image});
    m_f->Click(Program);
    m_f->Click(BulkErase);
    m_f->dialogs.Clear();
    m_f->dialogs.AnswerLists({0}); // the newest: taken before the erase
    Restore();
    QCOMPARE(m_f->box->Eeprom().left(256), programmed);
    QCOMPARE(m_f->dialogs.Texts().size(), 1);
    const QString restored = m_f->dialogs.Texts().first();
    QVERIFY2(restored.contains(QStringLiteral("before BULK ERASE; data, %1.").arg(crc(programmed))), qPrintable(restored));
    QVERIFY2(QRegularExpression(QStringLiteral("^The TMS370C742A was restored from the backup \"TMS370C742A-\\d{8}-\\d{6}(-2)?\\.bin\"\\."))
                 .match(restored).hasMatch(),
             qPrintable(restored));
    QVERIFY2(restored.contains(QStringLiteral("-before-restore.bin")), qPrintable(restored));

    m_f->dialogs.Clear();
    Restore(); // cancelled: only the list is looked at
    QStringList before;
    for (const QStringList &row : m_f->dialogs.ListRequests().at(0).rows) {
        if (row.at(1).contains(crc(first)))
            QCOMPARE(row.at(2), QStringLiteral("PROGRAM"));
        else if (row.at(1).contains(crc(programmed)))
            QCOMPARE(row.at(2), QStringLiteral("BULK ERASE"));
        else
            QCOMPARE(row.at(1), QStringLiteral("all FFh (an erased chip)"));
        before << row.at(2);
    }
    before.sort();
    QCOMPARE(before, QStringList({"BULK ERASE", "PROGRAM", "a restore"}));
}

QTEST_MAIN(tst_RestoreBackup)
#include "tst_restorebackup.moc"
