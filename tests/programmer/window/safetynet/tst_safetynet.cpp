/*
 * Drives the programmer's window against a simulated box, on a virtual clock and with scripted
 * dialogs, to check the options that guard a write: the backup before it, the verify after it, the
 * comparison with a file and the log of the wire. A test calls Start, switches options, prepares
 * the chip and queues the dialog answers, and only then clicks, because the results are compared
 * as soon as the click returns. The evidence is the bytes the box received, the chip's content,
 * the texts shown and the files under a temporary data folder. That folder, the clock and the
 * window are new for each test and each data row, so nothing carries over.
 */
#include "safety/datafolders.h"
#include "tests/programmer/window/operationsfixture.h"
#include "tests/support/bytepatterns.h"
#include "window/form3.h"
#include "window/optionsmenu.h"
#include "window/progresspanel.h"

#include <QAction>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;

namespace {

// Button numbers as OperationsFixture::Click takes them; the data tables carry them as plain ints,
// so a row can choose its operation.
constexpr int Read = 1;
constexpr int Program = 2;
constexpr int Verify = 3;
constexpr int BulkErase = 5;

// The device also fixes the letter that opens its commands on the wire: x for this one, y for the
// next. A test that changes device must change its expected bytes with it.
const int X = OperationsFixture::TMS370CX56A; // TMS370C756A, 512 bytes
const int Y = OperationsFixture::TMS370CX42A; // TMS370C742A, 256 bytes

} // namespace

// Qt Test runs init and cleanup around each test function, and around each row where a _data
// function supplies rows. init leaves m_f empty, so a test has to call Start before it touches the
// window, the box or the dialogs.
class tst_SafetyNet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backupBeforeWriting_data();
    void backupBeforeWriting();
    void cancelledProgramReadsNothing();
    void failingBackupStops_data();
    void failingBackupStops();
    void optionsOffKeepTheExchange_data();
    void optionsOffKeepTheExchange();
    void verifyAfterProgram();
    void verifyAfterProgramReadFails();
    void verifyAfterProgramStopped_data();
    void verifyAfterProgramStopped();
    void verifyErrorOffset_data();
    void verifyErrorOffset();
    void verifyAgainstFile_data();
    void verifyAgainstFile();
    void chipImageOpensInEditor();
    void chipImageOpensComparedInEditor();
    void wireLogPerOperation();
    void wireLogRotation();

private:
    // Has to come first in a test: it creates m_f, which SetOptions and VerifyIdle dereference.
    void Start(int device);
    void SetOptions(bool backup, bool verifyAfter, bool wireLog);
    QStringList Files(const QString &folder) const;
    // The backups, without the notes beside them.
    QStringList BackupFiles() const;
    void VerifyIdle() const;

    // The fixture is built on a reference to this clock, so the clock has to outlive m_f.
    // Declaring it first keeps that order even in the destructor, where members go in reverse.
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<OperationsFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_data;
    // Paths inside m_data. They name folders that need not exist yet; optionsOffKeepTheExchange
    // depends on the root being absent at the start.
    DataFolders m_folders;
    // Paths the window passed to the plain file opener, in order. It stays empty when the user
    // answers No or when a comparing opener takes over.
    QStringList m_openedInEditor;
};

void tst_SafetyNet::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_data = std::make_unique<QTemporaryDir>();
    // A subfolder of the temporary folder rather than the folder itself, which already exists;
    // this way a test can tell whether the program created its data root.
    m_folders = DataFolders(m_data->filePath(QStringLiteral("Bytewell")));
    m_openedInEditor.clear();
}

void tst_SafetyNet::cleanup()
{
    // The fixture goes first because it uses the clock by reference. The temporary folder goes
    // last, once no window is left that could write to it.
    m_f.reset();
    m_clock.reset();
    m_data.reset();
}

void tst_SafetyNet::Start(int device)
{
    m_f = std::make_unique<OperationsFixture>(*m_clock, device);
    m_f->window->SetDataFolders(m_folders);
    // A bare widget stands in for the memory editor, and the opener below only records the path,
    // so the tests see what would be opened without needing a real editor.
    m_f->window->SetEditorFactory([](Veltra &) { return new QWidget; });
    m_f->window->SetEditorFileOpener([this](QWidget *, const QString &path) { m_openedInEditor << path; });
}

// Sets all three entries, on or off, so the call states the whole combination whatever the menu's
// defaults are. The box verify entry is not among them; verifyAfterProgramStopped sets it by
// itself.
void tst_SafetyNet::SetOptions(bool backup, bool verifyAfter, bool wireLog)
{
    OptionsMenu *options = m_f->window->mnuOptions();
    options->backupEntry()->setChecked(backup);
    options->verifyAfterProgramEntry()->setChecked(verifyAfter);
    options->wireLogEntry()->setChecked(wireLog);
}

QStringList tst_SafetyNet::Files(const QString &folder) const
{
    // Sorting by name puts the logs in order of time, since their names begin with date and time.
    // Hidden files are counted too, so a leftover under a dotted name would show up in the counts.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList tst_SafetyNet::BackupFiles() const
{
    // A folder that does not exist gives an empty list, so a test can ask for "no backup" without
    // first checking that the folder was made.
    return QDir(m_folders.backups()).entryList({QStringLiteral("*.bin")}, QDir::Files | QDir::Hidden, QDir::Name);
}

// The state in which the user can start the next operation. A failing QVERIFY here records the
// failure but returns only from this helper, not from the test, so the tests call it as their last
// step.
void tst_SafetyNet::VerifyIdle() const
{
    QVERIFY(m_f->window->isVisible());
    QVERIFY(!OperationsFixture::BusyWindow());
    QVERIFY(!m_f->box->IsOpen());
    QVERIFY(m_f->window->menuBar()->isEnabled());
}

// The chip is read whole into a backup before anything is written: the READ
// exchange comes first on the wire, then the operation's own.
void tst_SafetyNet::backupBeforeWriting_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("device");
    // Holds only what follows the backup's read; the test puts the read command in front. The
    // length of chipAfter doubles as the chip's size, 512 or 256.
    QTest::addColumn<QByteArray>("operationWire");
    QTest::addColumn<QByteArray>("chipAfter");
    QTest::addColumn<QString>("chip");
    const QByteArray image = Reversed(512);
    QTest::newRow("program 512") << Program << X << QByteArray("xpc") + image << image << "TMS370C756A";
    QTest::newRow("program 256") << Program << Y << QByteArray("ypc") + image.left(256) << image.left(256)
                                 << "TMS370C742A";
    // An erase sends its two command bytes and no image, and leaves FFh in every byte.
    QTest::newRow("bulk erase") << BulkErase << X << QByteArray("xb") << QByteArray(512, char(0xFF)) << "TMS370C756A";
}

void tst_SafetyNet::backupBeforeWriting()
{
    QFETCH(int, button);
    QFETCH(int, device);
    QFETCH(QByteArray, operationWire);
    QFETCH(QByteArray, chipAfter);
    QFETCH(QString, chip);
    Start(device);
    SetOptions(true, false, false);
    const qint64 size = chipAfter.size();
    // Differs from chipAfter in each row, so a backup taken after the write instead of before it
    // would fail the content check below.
    const QByteArray before = AllByteValues(512);
    m_f->box->SetEeprom(before);
    const QString path = m_f->FilePath(QStringLiteral("new.bin"));
    m_f->WriteFile(path, chipAfter);
    // Queued for the bulk erase row as well, although an erase needs no file.
    m_f->dialogs.AnswerFiles({path});
    const QDateTime started = QDateTime::currentDateTime();
    m_f->Click(button);

    const QByteArray family = device == X ? "x" : "y";
    // For "program 256" this is yrc, then ypc and the 256 image bytes: 3 + 3 + 256 = 262 bytes in
    // that order.
    QCOMPARE(m_f->Wire(), family + "rc" + operationWire);
    QCOMPARE(m_f->box->Eeprom().left(size), chipAfter);
    const QStringList backups = BackupFiles();
    QCOMPARE(backups.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^%1-\\d{8}-\\d{6}\\.bin$").arg(chip)).match(backups.first()).hasMatch(),
             qPrintable(backups.first()));
    // Skips the chip's name and the hyphen: TMS370C756A has 11 characters, so the time starts at
    // index 12 and takes 8 + 1 + 6 = 15 characters.
    const QDateTime named = QDateTime::fromString(backups.first().mid(chip.size() + 1, 15), QStringLiteral("yyyyMMdd-HHmmss"));
    // The name carries real time, not the virtual clock's. It has whole seconds only, so it can
    // read slightly earlier than started; hence the absolute difference and the two seconds' room.
    QVERIFY(qAbs(named.secsTo(started)) <= 2);
    QCOMPARE(m_f->FileContent(QDir(m_folders.backups()).filePath(backups.first())), before.left(size));
    // A backup that succeeds is silent: no message comes between the click and the finished
    // operation.
    QCOMPARE(m_f->dialogs.Texts(), QStringList());
    VerifyIdle();
}

// With the backup on, the file is chosen before anything goes to the box.
void tst_SafetyNet::cancelledProgramReadsNothing()
{
    Start(X);
    SetOptions(true, false, false);
    // No file answer is queued, so the file dialog counts as cancelled. The one file request below
    // shows that it was really asked.
    m_f->Click(Program);
    QCOMPARE(m_f->Wire(), QByteArray());
    QCOMPARE(m_f->dialogs.FileRequests().size(), 1);
    QVERIFY(BackupFiles().isEmpty());
    QVERIFY(m_f->dialogs.Texts().isEmpty());
    VerifyIdle();
}

// A backup that cannot be read whole or cannot be saved stops the operation
// before its command reaches the box, and says why.
void tst_SafetyNet::failingBackupStops_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("silent");
    // -1 sets no limit on what the box sends; the row with the blocked folder needs the whole read
    // to succeed so that saving is the step that fails.
    QTest::addColumn<qint64>("stopAfter");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<QString>("message");
    // Prefix for the PROGRAM rows only. The message names the operation that was held back, so the
    // bulk erase row spells out its own.
    const QString readFailed = QStringLiteral("PROGRAM was not started: the backup read of the chip failed.\n\n");
    QTest::newRow("silent box") << Program << true << qint64(-1) << false
                                << readFailed + "The box did not answer: none of the 512 bytes came.";
    QTest::newRow("100 of 512 bytes") << Program << false << qint64(100) << false
                                      << readFailed + "Only 100 of the 512 bytes came from the box; the rest of the "
                                                      "image is not the chip's.";
    QTest::newRow("bulk erase, silent box") << BulkErase << true << qint64(-1) << false
                                            << "BULK ERASE was not started: the backup read of the chip failed.\n\n"
                                               "The box did not answer: none of the 512 bytes came.";
    QTest::newRow("backups folder blocked") << Program << false << qint64(-1) << true
                                            << "PROGRAM was not started: the backup could not be saved.";
}

void tst_SafetyNet::failingBackupStops()
{
    QFETCH(int, button);
    QFETCH(bool, silent);
    QFETCH(qint64, stopAfter);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, message);
    Start(X);
    SetOptions(true, false, false);
    const QByteArray before = AllByteValues(512);
    m_f->box->SetEeprom(before);
    m_f->box->SetSilent(silent);
    m_f->box->StopAfter(stopAfter);
    // A plain file under the folder's name makes creating the folder fail without relying on file
    // permissions. The root is made first so that this file has somewhere to lie.
    if (folderBlocked) {
        QDir().mkpath(m_folders.root());
        m_f->WriteFile(m_folders.backups(), "a file where the folder should be");
    }
    const QString path = m_f->FilePath(QStringLiteral("new.bin"));
    m_f->WriteFile(path, Reversed(512));
    m_f->dialogs.AnswerFiles({path});
    m_f->Click(button);

    // The read command goes out even to a silent box; neither pc with an image nor b may follow
    // it.
    QCOMPARE(m_f->Wire(), QByteArray("xrc"));
    QCOMPARE(m_f->box->Eeprom(), before);
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    // Compares only the start, which leaves room for further detail after it, such as why the save
    // failed.
    QVERIFY2(m_f->dialogs.Messages().at(0).message.text.startsWith(message),
             qPrintable(m_f->dialogs.Messages().at(0).message.text));
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Icon::Exclamation);
    // With the folder blocked there is no folder to list. In the other rows this also shows that
    // the 100 bytes of a partial read are not kept as a backup.
    if (!folderBlocked)
        QVERIFY(BackupFiles().isEmpty());
    VerifyIdle();
}

// Off (the default), the operations keep their usual exchange and time.
void tst_SafetyNet::optionsOffKeepTheExchange_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("program") << Program << QByteArray("xpc") + Reversed(512);
    QTest::newRow("bulk erase") << BulkErase << QByteArray("xb");
}

void tst_SafetyNet::optionsOffKeepTheExchange()
{
    QFETCH(int, button);
    QFETCH(QByteArray, wire);
    Start(X);
    // SetOptions is left out on purpose here: the menu has to start out equal to
    // default-constructed options.
    QCOMPARE(m_f->window->mnuOptions()->options(), SafetyOptions());
    const QString path = m_f->FilePath(QStringLiteral("new.bin"));
    m_f->WriteFile(path, Reversed(512));
    m_f->dialogs.AnswerFiles({path});
    m_f->Click(button);
    QCOMPARE(m_f->Wire(), wire);
    // Neither a backup nor a log was written, so not even the data root may have been created.
    QVERIFY(!QFileInfo::exists(m_folders.root()));
    VerifyIdle();
}

void tst_SafetyNet::verifyAfterProgram()
{
    Start(Y);
    SetOptions(false, true, false);
    const QString path = m_f->FilePath(QStringLiteral("new.bin"));
    m_f->WriteFile(path, Reversed(200)); // shorter: the rest goes as FFh
    m_f->dialogs.AnswerFiles({path});
    m_f->Click(Program);

    // The chip is compared with what was sent, not with the file: 200 file bytes and 56 of FFh
    // make 256. A comparison with the short file alone would have nothing to set against the last
    // 56.
    const QByteArray sent = Reversed(200) + QByteArray(56, char(0xFF));
    QCOMPARE(m_f->Wire(), QByteArray("ypc") + sent + "yrc");
    QCOMPARE(m_f->dialogs.Texts(),
             QStringList({QStringLiteral("Warning: uploading buffer size <> 256 bytes!"),
                          QStringLiteral("Verify after PROGRAM: the chip holds the programmed image (256 bytes).")}));
    // Index 1, because the size warning comes first and the verdict second.
    QCOMPARE(m_f->dialogs.Messages().at(1).message.icon, Icon::Information);
    VerifyIdle();
}

void tst_SafetyNet::verifyAfterProgramReadFails()
{
    Start(Y);
    SetOptions(false, true, false);
    const QString path = m_f->FilePath(QStringLiteral("new.bin"));
    m_f->WriteFile(path, Reversed(256));
    m_f->dialogs.AnswerFiles({path});
    // Limits only what the box sends back. The image still goes out whole, as the wire below
    // shows, and then 10 of the 256 bytes return.
    m_f->box->StopAfter(10);
    m_f->Click(Program);

    QCOMPARE(m_f->Wire(), QByteArray("ypc") + Reversed(256) + "yrc");
    // The failed read back takes the place of the verdict, so the user is not also told that the
    // chip matches or differs.
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    QVERIFY(m_f->dialogs.Texts().first().startsWith(QStringLiteral("The chip could not be read back after PROGRAM.")));
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Icon::Exclamation);
    VerifyIdle();
}

void tst_SafetyNet::verifyAfterProgramStopped_data()
{
    // Chooses between two ways of checking: true reads the chip back and compares, false has the
    // box run its own verify.
    QTest::addColumn<bool>("readBack");
    QTest::newRow("read back") << true;
    QTest::newRow("box verify") << false;
}

// Stop during the verify after PROGRAM: the chip was programmed, not checked,
// and no READ or VERIFY the user did not start is named.
void tst_SafetyNet::verifyAfterProgramStopped()
{
    QFETCH(bool, readBack);
    Start(Y);
    SetOptions(false, readBack, false);
    // The opposite of the read back option, so exactly one of the two verifies runs in each row.
    m_f->window->mnuOptions()->boxVerifyAfterProgramEntry()->setChecked(!readBack);
    const QString path = m_f->FilePath(QStringLiteral("new.bin"));
    m_f->WriteFile(path, Reversed(256));
    m_f->dialogs.AnswerFiles({path});
    // PROGRAM of 256 bytes is over after about 12.3 s; the verify takes 19 s more.
    m_clock->CallAfter(std::chrono::seconds(16), m_f->window.get(), [] {
        // Looked up when the call fires: second 16 is about 3.7 s into the verify, which runs from
        // roughly 12.3 s to 31.3 s. If no busy window is open the click is skipped, and the
        // comparison of texts below fails instead of a null pointer being used.
        Form3 *busy = OperationsFixture::BusyWindow();
        if (QPushButton *stop = busy ? busy->Progress()->stopButton() : nullptr)
            QTest::mouseClick(stop, Qt::LeftButton);
    });
    m_f->Click(Program);

    QCOMPARE(m_f->box->Eeprom().left(256), Reversed(256));
    // One text for both rows: the message speaks of the verify after PROGRAM, whichever way it was
    // done.
    QCOMPARE(m_f->dialogs.Texts(),
             QStringList{QStringLiteral("The chip was programmed, but the verify after PROGRAM was stopped before it "
                                        "had finished, so the chip was not checked.")});
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Icon::Exclamation);
    VerifyIdle();
}

// "Verify ERROR" names where the box saw the difference: pass k is offset k - 1.
void tst_SafetyNet::verifyErrorOffset_data()
{
    QTest::addColumn<qint64>("pass");
    QTest::addColumn<QString>("where");
    QTest::newRow("first") << qint64(1) << "pass 1: offset 0000h (0).";
    QTest::newRow("fifth") << qint64(5) << "pass 5: offset 0004h (4).";
    // 17 - 1 = 16, written 0010h: the first row here whose hexadecimal and decimal digits differ,
    // so a mix-up of the two would show.
    QTest::newRow("17th") << qint64(17) << "pass 17: offset 0010h (16).";
    QTest::newRow("last of 256") << qint64(256) << "pass 256: offset 00FFh (255).";
}

void tst_SafetyNet::verifyErrorOffset()
{
    QFETCH(qint64, pass);
    QFETCH(QString, where);
    Start(Y);
    // Makes the box's reference equal to the chip, so that the mismatch injected on the next line
    // is the only difference to report.
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    m_f->box->MismatchAtPass(pass);
    m_f->Click(Verify);
    QCOMPARE(m_f->dialogs.Texts(),
             QStringList{QStringLiteral("Verify ERROR\n\nThe box reported the first difference at ") + where});
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Icon::Exclamation);
    VerifyIdle();
}

void tst_SafetyNet::verifyAgainstFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("report");
    QTest::addColumn<Icon>("icon");
    const QByteArray chip = AllByteValues(256);
    QByteArray one = chip;
    // The chip holds 42h at offset 42h (66), so the expected table row reads chip 42h, file 00h.
    one[0x42] = char(0x00);
    QTest::newRow("no difference") << chip << "The chip matches the file: all 256 bytes are the same." << Icon::Information;
    QTest::newRow("one") << one
                         << "The chip and the file differ in 1 of 256 bytes.\n\nOffset         Chip  File\n"
                            "0042h (66)     42h   00h"
                         << Icon::Exclamation;
    QTest::newRow("many") << Reversed(256) << "The chip and the file differ in 256 of 256 bytes." << Icon::Exclamation;
}

void tst_SafetyNet::verifyAgainstFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, report);
    QFETCH(Icon, icon);
    Start(Y);
    m_f->box->SetEeprom(AllByteValues(256));
    const QString path = m_f->FilePath(QStringLiteral("reference.bin"));
    m_f->WriteFile(path, file);
    m_f->dialogs.AnswerFiles({path});
    // No ends the test at the report; the Yes path, which saves the image and opens an editor, has
    // its own tests below.
    m_f->dialogs.AnswerMessages({Answer::No});
    m_f->window->mnuOptions()->verifyAgainstFileEntry()->trigger();

    // The comparison only reads: one read command and no write reaches the box.
    QCOMPARE(m_f->Wire(), QByteArray("yrc"));
    QCOMPARE(m_f->dialogs.FileRequests().at(0).request.mode, Dialogs::FileRequest::Mode::Open);
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    const Dialogs::Message &shown = m_f->dialogs.Messages().at(0).message;
    QVERIFY2(shown.text.startsWith(report), qPrintable(shown.text));
    QVERIFY(shown.text.endsWith(QStringLiteral("Open the chip's image in the memory editor?")));
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.defaultAnswer, std::optional<Answer>(Answer::No));
    // The table of offsets and bytes keeps its columns.
    QVERIFY(shown.fixedPitch);
    // All 256 positions differ and the table lists the first 16, which leaves 256 - 16 = 240 for
    // the closing line.
    if (file == Reversed(256))
        QVERIFY(shown.text.contains(QStringLiteral("... and 240 more.")));
    QVERIFY(m_openedInEditor.isEmpty());
    QCOMPARE(m_f->FileContent(path), file);
    VerifyIdle();
}

// Yes keeps the chip's image beside the backups and opens it in the editor.
void tst_SafetyNet::chipImageOpensInEditor()
{
    Start(X);
    m_f->box->SetEeprom(AllByteValues(512));
    const QString path = m_f->FilePath(QStringLiteral("reference.bin"));
    // Unlike the chip's content, so the check below can tell the chip's image from the reference
    // file if the wrong one were opened.
    m_f->WriteFile(path, Reversed(512));
    m_f->dialogs.AnswerFiles({path});
    m_f->dialogs.AnswerMessages({Answer::Yes});
    m_f->window->mnuOptions()->verifyAgainstFileEntry()->trigger();

    QCOMPARE(m_openedInEditor.size(), 1);
    QCOMPARE(QFileInfo(m_openedInEditor.first()).absolutePath(), m_folders.chipImages());
    QVERIFY(QFileInfo(m_openedInEditor.first()).fileName().startsWith(QStringLiteral("TMS370C756A-")));
    QCOMPARE(m_f->FileContent(m_openedInEditor.first()), AllByteValues(512));
    QVERIFY(!m_f->window->isVisible()); // the editor stands in for it
}

// With an editor that compares, the chip's image opens compared with the
// file's side of the verdict: the file's bytes where it gives them, the
// chip's own where it does not, so that only compared positions differ.
void tst_SafetyNet::chipImageOpensComparedInEditor()
{
    Start(X);
    QStringList compared;
    // Set in addition to the plain opener from Start. One call adds two entries, the chip's image
    // and then the other side, so a size of 2 means it was called once.
    m_f->window->SetEditorComparedOpener([&compared](QWidget *, const QString &path, const QString &other) {
        compared << path << other;
    });
    m_f->box->SetEeprom(AllByteValues(512));
    const QString path = m_f->FilePath(QStringLiteral("reference.bin"));
    // Half the chip's size, so offsets 256 to 511 have no counterpart in the file.
    const QByteArray file = Reversed(512).left(256);
    m_f->WriteFile(path, file);
    m_f->dialogs.AnswerFiles({path});
    m_f->dialogs.AnswerMessages({Answer::Yes});
    m_f->window->mnuOptions()->verifyAgainstFileEntry()->trigger();

    QVERIFY(m_openedInEditor.isEmpty());
    QCOMPARE(compared.size(), 2);
    QCOMPARE(m_f->FileContent(compared.at(0)), AllByteValues(512));
    QCOMPARE(QFileInfo(compared.at(1)).absolutePath(), m_folders.chipImages());
    // Bytes 0 to 255 come from the file and 256 to 511 from the chip, so the editor shows no
    // difference in the half that was never compared.
    QCOMPARE(m_f->FileContent(compared.at(1)), file + AllByteValues(512).mid(256));
    // The file the user gave is untouched.
    QCOMPARE(m_f->FileContent(path), file);
}

// One JSON-lines file per operation with every byte on the wire, in order.
void tst_SafetyNet::wireLogPerOperation()
{
    Start(Y);
    // With the backup on, one click runs two operations, the backup's read and the erase, and so
    // leaves two logs.
    SetOptions(true, false, true);
    const QString path = m_f->FilePath(QStringLiteral("new.bin"));
    m_f->WriteFile(path, Reversed(256));
    m_f->dialogs.AnswerFiles({path});
    m_f->Click(BulkErase);

    const QStringList logs = Files(m_folders.logs());
    QCOMPARE(logs.size(), 2);
    QVERIFY2(logs.at(0).endsWith(QStringLiteral("-bulk-erase.jsonl")) || logs.at(1).endsWith(QStringLiteral("-bulk-erase.jsonl")),
             qPrintable(logs.join(QLatin1Char(' '))));
    // Picks the read's log by its name, so the test does not depend on how the two logs sort.
    const QString readLog = logs.at(0).contains(QStringLiteral("read-backup")) ? logs.at(0) : logs.at(1);
    QVERIFY2(readLog.contains(QStringLiteral("read-backup-before-bulk-erase")), qPrintable(readLog));
    QByteArray sent;
    int received = 0;
    QFile log(QDir(m_folders.logs()).filePath(readLog));
    QVERIFY(log.open(QIODevice::ReadOnly));
    while (!log.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
        // Text that is not valid JSON parses to an empty object, so a broken or blank line fails
        // here instead of being counted as a received byte.
        QVERIFY(!line.isEmpty());
        if (line.value(QStringLiteral("dir")).toString() == QStringLiteral("tx"))
            sent.append(char(line.value(QStringLiteral("byte")).toInt()));
        else
            ++received;
    }
    // The three command bytes sent and one line for each of the chip's 256 bytes received.
    QCOMPARE(sent, QByteArray("yrc"));
    QCOMPARE(received, 256);
    VerifyIdle();
}

// The newest 100 logs stay.
void tst_SafetyNet::wireLogRotation()
{
    Start(Y);
    SetOptions(false, false, true);
    QDir().mkpath(m_folders.logs());
    // Names run from 20000101-000000 to 20000101-000099. The last ones are no real times, but they
    // sort correctly as text. They fill the limit exactly, so the erase's log is number 101.
    for (int i = 0; i < 100; ++i)
        m_f->WriteFile(QDir(m_folders.logs()).filePath(QStringLiteral("20000101-0000%1-000-read.jsonl").arg(i, 2, 10, QLatin1Char('0'))), "{}\n");
    m_f->Click(BulkErase);

    const QStringList logs = Files(m_folders.logs());
    QCOMPARE(logs.size(), 100);
    // Only the oldest goes: 000000 is removed and 000001 stays. The new log carries the current
    // date and therefore sorts last.
    QVERIFY(!logs.contains(QStringLiteral("20000101-000000-000-read.jsonl")));
    QVERIFY(logs.contains(QStringLiteral("20000101-000001-000-read.jsonl")));
    QVERIFY(logs.last().endsWith(QStringLiteral("-bulk-erase.jsonl")));
    VerifyIdle();
}

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_SafetyNet)
#include "tst_safetynet.moc"
