#include "frame/global.h"
#include "link/portnames.h"
#include "production/imagesums.h"
#include "production/operationrecord.h"
#include "safety/datafolders.h"
#include "tests/programmer/window/operationsfixture.h"
#include "tests/support/bytepatterns.h"
#include "tests/support/recordpeek.h"
#include "window/chipoperations.h"
#include "window/optionsmenu.h"
#include "window/recordoptionsdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int Read = 1;
constexpr int Program = 2;

const int Y = OperationsFixture::TMS370CX42A; // TMS370C742A, 256 bytes

} // namespace

// The bench's single-chip operations in the production record, through the
// main window: the Options entry and its dialog, and the rows the buttons'
// operations leave.
class tst_BenchRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offByDefaultWritesNothing();
    void programThenReadAreTwoRows();
    void nothingForAnOperationThatNeverReachedTheBox();
    void unreachableRecordIsTold();
    void dialogRefusesABadUrl_data();
    void dialogRefusesABadUrl();
    void dialogKeepsNoPassword();

private:
    void Start();
    void SetRecord(bool on, const QString &url);
    // Runs the button's operation on the file and waits for its row's report.
    QList<QVariant> RunLogged(int button, const QString &path);

    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<OperationsFixture> m_f;
};

void tst_BenchRecord::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_data = std::make_unique<QTemporaryDir>();
}

void tst_BenchRecord::cleanup()
{
    m_f.reset();
    m_clock.reset();
}

void tst_BenchRecord::Start()
{
    m_f = std::make_unique<OperationsFixture>(*m_clock, Y);
    m_f->window->SetDataFolders(DataFolders(m_data->filePath(QStringLiteral("Bytewell"))));
}

void tst_BenchRecord::SetRecord(bool on, const QString &url)
{
    BenchRecordSettings settings;
    settings.logOperations = on;
    settings.url = url;
    settings.station = QStringLiteral("bench-1");
    settings.save(*Global::Settings());
}

QList<QVariant> tst_BenchRecord::RunLogged(int button, const QString &path)
{
    m_f->dialogs.AnswerFiles({path});
    m_f->Click(button);
    OperationRecord *record = m_f->window->Operations().Record();
    if (!record)
        return {};
    QSignalSpy spy(record, &OperationRecord::written);
    if (record->pending() > 0 && !spy.wait(20000))
        return {};
    return spy.isEmpty() ? QList<QVariant>{} : spy.takeFirst();
}

// Off unless chosen: a URL in the settings alone writes nothing, and no
// record file is made.
void tst_BenchRecord::offByDefaultWritesNothing()
{
    Start();
    QCOMPARE(BenchRecordSettings::load(*Global::Settings()), BenchRecordSettings());
    const QString recordPath = m_data->filePath(QStringLiteral("record.db"));
    SetRecord(false, QStringLiteral("sqlite:") + recordPath);
    const QString path = m_f->FilePath(QStringLiteral("a.bin"));
    m_f->WriteFile(path, AllByteValues(256));
    m_f->dialogs.AnswerFiles({path, m_f->FilePath(QStringLiteral("b.bin"))});
    m_f->Click(Program);
    m_f->Click(Read);
    QCOMPARE(m_f->box->Eeprom().left(256), AllByteValues(256));
    QVERIFY(!m_f->window->Operations().Record());
    QVERIFY(!QFileInfo::exists(recordPath));
    QVERIFY(!QFileInfo::exists(OperationRecord::journalIn(m_data->filePath(QStringLiteral("Bytewell")))));
}

void tst_BenchRecord::programThenReadAreTwoRows()
{
    Start();
    const RecordUrl url = *RecordUrl::parse(QStringLiteral("sqlite:") + m_data->filePath(QStringLiteral("record.db")), nullptr);
    SetRecord(true, url.display());
    const QByteArray image = AllByteValues(256);
    const QString path = m_f->FilePath(QStringLiteral("a.bin"));
    m_f->WriteFile(path, image);
    const QList<QVariant> programmed = RunLogged(Program, path);
    QCOMPARE(programmed.size(), 3);
    QCOMPARE(programmed.at(0).value<SqlRecord::Written>(), SqlRecord::Written::Record);
    const QList<QVariant> read = RunLogged(Read, m_f->FilePath(QStringLiteral("read.bin")));
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(0).value<SqlRecord::Written>(), SqlRecord::Written::Record);
    QCOMPARE(m_f->dialogs.Texts(), QStringList());

    RecordPeek peek(url);
    const QString port = PortNames::DeviceFor(1, *Global::Settings());
    const QString crc = ImageSums::crc32Text(image);
    const QString sum = ImageSums::sum16Text(image);
    QCOMPARE(peek.rows(QStringLiteral("SELECT j.name, c.station, c.port, c.operation, c.result, c.crc32, c.sum16 "
                                      "FROM chips c JOIN jobs j ON j.id = c.job_id ORDER BY c.id")),
             (QList<QVariantList>{{QStringLiteral("bench/TMS370C742A"), QStringLiteral("bench-1"), port, QStringLiteral("program"),
                                   QStringLiteral("ok"), crc, sum},
                                  {QStringLiteral("bench/TMS370C742A"), QStringLiteral("bench-1"), port, QStringLiteral("read"),
                                   QStringLiteral("ok"), crc, sum}}));
}

// A file choice cancelled drops the command before the box is told to go:
// the chip is untouched, and no row is left.
void tst_BenchRecord::nothingForAnOperationThatNeverReachedTheBox()
{
    Start();
    const QString recordPath = m_data->filePath(QStringLiteral("record.db"));
    SetRecord(true, QStringLiteral("sqlite:") + recordPath);
    m_f->dialogs.AnswerFiles({std::nullopt});
    m_f->Click(Program);
    QVERIFY(!m_f->Wire().contains('c'));
    QVERIFY(!m_f->window->Operations().Record());
    QVERIFY(!QFileInfo::exists(recordPath));
}

// The record's folder is missing: the row waits in the journal, and the
// user is told once the operation is over.
void tst_BenchRecord::unreachableRecordIsTold()
{
    Start();
    SetRecord(true, QStringLiteral("sqlite:") + m_data->filePath(QStringLiteral("gone/record.db")));
    const QList<QVariant> read = RunLogged(Read, m_f->FilePath(QStringLiteral("read.bin")));
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(0).value<SqlRecord::Written>(), SqlRecord::Written::Journal);
    QCOMPARE(m_f->dialogs.Messages().size(), 1);
    QCOMPARE(m_f->dialogs.Messages().at(0).message.icon, Dialogs::Icon::Exclamation);
    QVERIFY2(m_f->dialogs.Texts().at(0).contains(QLatin1String("READ")) && m_f->dialogs.Texts().at(0).contains(QLatin1String("journal")),
             qPrintable(m_f->dialogs.Texts().at(0)));
    SqlRecord journal(*RecordUrl::parse(QStringLiteral("sqlite:") + m_data->filePath(QStringLiteral("gone/record.db")), nullptr), QStringLiteral("bench-1"),
                      OperationRecord::journalIn(m_data->filePath(QStringLiteral("Bytewell"))));
    QCOMPARE(journal.journalPending(), 1);
}

void tst_BenchRecord::dialogRefusesABadUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty") << "" << "Name the record";
    QTest::newRow("no scheme") << "record.db" << "sqlite:PATH";
    QTest::newRow("sqlite without path") << "sqlite:" << "path";
    QTest::newRow("postgresql without database") << "postgresql://line@server" << "database";
}

// A URL that cannot be used is named beside the field, and OK does nothing
// until it is mended; nothing is stored meanwhile.
void tst_BenchRecord::dialogRefusesABadUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, named);
    Start();
    bool refused = false;
    QString shown;
    m_f->dialogs.OnDialogs({[&](QDialog &dialog) {
        auto &record = dynamic_cast<RecordOptionsDialog &>(dialog);
        QVERIFY(!record.logEntry()->isChecked());
        record.logEntry()->setChecked(true);
        record.urlField()->setText(url);
        shown = record.problemLabel()->text();
        QPushButton *ok = record.buttons()->button(QDialogButtonBox::Ok);
        refused = !ok->isEnabled() && !record.problemLabel()->isHidden();
        ok->click();
        record.accept();
        refused = refused && dialog.result() != QDialog::Accepted;
    }});
    m_f->window->mnuOptions()->productionRecordEntry()->trigger();
    QCOMPARE(m_f->dialogs.DialogsRun(), 1);
    QVERIFY(refused);
    QVERIFY2(shown.contains(named), qPrintable(shown));
    QCOMPARE(BenchRecordSettings::load(*Global::Settings()), BenchRecordSettings());
}

// A password typed into the URL is left out of the settings, and the dialog
// says where it goes instead.
void tst_BenchRecord::dialogKeepsNoPassword()
{
    Start();
    bool noteShown = false;
    m_f->dialogs.OnDialogs({[&](QDialog &dialog) {
        auto &record = dynamic_cast<RecordOptionsDialog &>(dialog);
        QVERIFY(record.passwordNote()->isHidden());
        record.logEntry()->setChecked(true);
        record.urlField()->setText(QStringLiteral("postgresql://line:s3cret@db.example:5433/production"));
        record.stationField()->setText(QStringLiteral("bench-7"));
        noteShown = !record.passwordNote()->isHidden() && record.passwordNote()->text().contains(QLatin1String("PGPASSWORD"));
        record.buttons()->button(QDialogButtonBox::Ok)->click();
    }});
    m_f->window->mnuOptions()->productionRecordEntry()->trigger();
    QVERIFY(noteShown);
    const BenchRecordSettings stored = BenchRecordSettings::load(*Global::Settings());
    QVERIFY(stored.logOperations);
    QCOMPARE(stored.url, QStringLiteral("postgresql://line@db.example:5433/production"));
    QCOMPARE(stored.station, QStringLiteral("bench-7"));
    QFile file(Global::Settings()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("s3cret"));
}

QTEST_MAIN(tst_BenchRecord)
#include "tst_benchrecord.moc"
