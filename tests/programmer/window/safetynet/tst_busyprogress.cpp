#include "window/form3.h"
#include "tests/programmer/window/operationsfixture.h"
#include "window/optionsmenu.h"
#include "window/progresspanel.h"
#include "safety/datafolders.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using Micro = Clock::Microseconds;

namespace {

constexpr int Read = 1;
constexpr int Program = 2;
constexpr int Verify = 3;
constexpr int ClearWpo = 4;
constexpr int BulkErase = 5;

// One progress the busy window showed, with the bar and labels as they stood.
struct Shown
{
    qint64 atMs;
    qint64 done;
    qint64 total;
    qint64 remainingMs;
    int bar;
    QString remainingText;
    QString step;
    QString name;
};

} // namespace

class tst_BusyProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void progressInOrder_data();
    void progressInOrder();
    void stopButton_data();
    void stopButton();
    void whyNotStoppable_data();
    void whyNotStoppable();
    void wholeCommandProgress();
    void pleaseWaitOnItsOwnLine();

private:
    // Watches the busy window from the moment it shows.
    void WatchBusyWindow();

    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<OperationsFixture> m_f;
    QList<Shown> m_shown;
    QPointer<Form3> m_busy;
    QString m_name;
    bool m_stopVisible = false;
    QString m_reason;
};

void tst_BusyProgress::init()
{
    m_clock = std::make_unique<VirtualClock>();
    m_shown.clear();
    m_busy = nullptr;
}

void tst_BusyProgress::cleanup()
{
    m_f.reset();
    m_clock.reset();
}

void tst_BusyProgress::WatchBusyWindow()
{
    m_clock->CallAfter(std::chrono::milliseconds(1), m_f->window.get(), [this] {
        Form3 *busy = OperationsFixture::BusyWindow();
        if (!busy || busy == m_busy) {
            WatchBusyWindow();
            return;
        }
        m_busy = busy;
        m_name = busy->Progress()->operationLabel()->text();
        m_stopVisible = busy->Progress()->stopButton()->isVisibleTo(busy);
        m_reason = busy->Progress()->reasonLabel()->text();
        QVERIFY(busy->lblState()->text() == QStringLiteral("Working..."));
        ProgressPanel *panel = busy->Progress();
        connect(panel, &ProgressPanel::progressShown, this,
                [this, panel](qint64 done, qint64 total, qint64, qint64 remaining) {
                    const qint64 at = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock->Now()).count();
                    m_shown.append({at, done, total, remaining, panel->bar()->value(),
                                    panel->remainingLabel()->text(), panel->stepLabel()->text(),
                                    panel->operationLabel()->text()});
                });
    });
}

// The reports come in order: bytes and bar never go back, the remaining time
// never grows and ends at 0, and the bar moves at least once a second.
void tst_BusyProgress::progressInOrder_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("device");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("name");
    const int x = OperationsFixture::TMS370CX56A;
    const int y = OperationsFixture::TMS370CX42A;
    QTest::newRow("read 512") << Read << x << qint64(512) << "READ";
    QTest::newRow("read 256") << Read << y << qint64(256) << "READ";
    QTest::newRow("program 512") << Program << x << qint64(512) << "PROGRAM";
    QTest::newRow("program 256") << Program << y << qint64(256) << "PROGRAM";
    QTest::newRow("verify 256") << Verify << y << qint64(256) << "VERIFY";
    QTest::newRow("clear wpo") << ClearWpo << x << qint64(0) << "CLEAR WPO";
    QTest::newRow("bulk erase") << BulkErase << y << qint64(0) << "BULK ERASE";
}

void tst_BusyProgress::progressInOrder()
{
    QFETCH(int, button);
    QFETCH(int, device);
    QFETCH(qint64, total);
    QFETCH(QString, name);
    m_f = std::make_unique<OperationsFixture>(*m_clock, device);
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(total));
    m_f->dialogs.AnswerFiles({path});
    WatchBusyWindow();
    m_f->Click(button);

    QCOMPARE(m_name, name);
    // A report for every pass or byte; a command has one at its start and one at its end.
    QVERIFY(!m_shown.isEmpty());
    QVERIFY(m_shown.size() >= total);
    for (qsizetype i = 1; i < m_shown.size(); ++i) {
        const Shown &before = m_shown.at(i - 1);
        const Shown &now = m_shown.at(i);
        QVERIFY2(now.done >= before.done && now.bar >= before.bar, qPrintable(QString::number(i)));
        QVERIFY2(now.remainingMs <= before.remainingMs, qPrintable(QString::number(i)));
        QVERIFY2(now.atMs - before.atMs <= 1000, qPrintable(QStringLiteral("a gap of %1 ms").arg(now.atMs - before.atMs)));
        QCOMPARE(now.total, total);
    }
    // From the first second on the estimate holds: start + remaining is the end.
    const qint64 end = m_shown.last().atMs;
    for (const Shown &shown : m_shown)
        QVERIFY2(qAbs(shown.atMs + shown.remainingMs - end) <= 80,
                 qPrintable(QStringLiteral("at %1 ms: %2 ms left, ends at %3").arg(shown.atMs).arg(shown.remainingMs).arg(end)));
    QCOMPARE(m_shown.last().remainingMs, qint64(0));
    QCOMPARE(m_shown.last().remainingText, QStringLiteral("Remaining 0:00"));
    QCOMPARE(m_shown.last().bar, 1000);
    QCOMPARE(m_shown.last().done, total);
}

// Stop does what closing the window does: a READ or VERIFY ends at its next
// pass, and no file is changed.
void tst_BusyProgress::stopButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("read") << Read << "READ was stopped before the box had finished. No file was changed.";
    QTest::newRow("verify") << Verify << "VERIFY was stopped before the box had finished, so the chip was not checked.";
}

void tst_BusyProgress::stopButton()
{
    QFETCH(int, button);
    QFETCH(QString, message);
    m_f = std::make_unique<OperationsFixture>(*m_clock, OperationsFixture::TMS370CX42A);
    m_f->box->SetLastProgrammed(m_f->box->Eeprom());
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, "earlier");
    m_f->dialogs.AnswerFiles({path});
    bool stopVisible = false;
    m_clock->CallAfter(std::chrono::seconds(2), m_f->window.get(), [&stopVisible] {
        Form3 *busy = OperationsFixture::BusyWindow();
        QPushButton *stop = busy ? busy->Progress()->stopButton() : nullptr;
        stopVisible = stop && stop->isVisible();
        if (stop)
            QTest::mouseClick(stop, Qt::LeftButton);
    });
    m_f->Click(button);

    QVERIFY(stopVisible);
    QCOMPARE(m_f->dialogs.Texts(), QStringList{message});
    QVERIFY(m_clock->Waited() < std::chrono::milliseconds(2100));
    QCOMPARE(m_f->FileContent(path), QByteArray("earlier"));
    QVERIFY(m_f->window->isVisible());
    QVERIFY(!OperationsFixture::BusyWindow());
}

void tst_BusyProgress::whyNotStoppable_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("reason");
    QTest::newRow("program") << Program << "PROGRAM cannot be stopped";
    QTest::newRow("clear wpo") << ClearWpo << "CLEAR WPO cannot be stopped";
    QTest::newRow("bulk erase") << BulkErase << "BULK ERASE cannot be stopped";
}

void tst_BusyProgress::whyNotStoppable()
{
    QFETCH(int, button);
    QFETCH(QString, reason);
    m_f = std::make_unique<OperationsFixture>(*m_clock, OperationsFixture::TMS370CX42A);
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(256));
    m_f->dialogs.AnswerFiles({path});
    WatchBusyWindow();
    m_f->Click(button);

    QVERIFY(!m_stopVisible);
    QVERIFY2(m_reason.startsWith(reason), qPrintable(m_reason));
    // The operation ran to its end.
    QCOMPARE(m_shown.last().remainingMs, qint64(0));
}

// A PROGRAM with a backup before it and a read-back after it: one bar and one
// time left for the three steps, the step under way named beside them.
void tst_BusyProgress::wholeCommandProgress()
{
    m_f = std::make_unique<OperationsFixture>(*m_clock, OperationsFixture::TMS370CX56A);
    QTemporaryDir data;
    m_f->window->SetDataFolders(DataFolders(data.path()));
    m_f->window->mnuOptions()->backupEntry()->setChecked(true);
    m_f->window->mnuOptions()->verifyAfterProgramEntry()->setChecked(true);
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(512));
    m_f->dialogs.AnswerFiles({path});
    WatchBusyWindow();
    m_f->Click(Program);

    QCOMPARE(m_f->Wire(), QByteArray("xrcxpc") + AllByteValues(512) + "xrc");
    QVERIFY(m_shown.size() > 3 * 512);
    for (qsizetype i = 1; i < m_shown.size(); ++i) {
        const Shown &before = m_shown.at(i - 1);
        const Shown &now = m_shown.at(i);
        QVERIFY2(now.bar >= before.bar, qPrintable(QStringLiteral("%1: %2 after %3").arg(i).arg(now.bar).arg(before.bar)));
        QVERIFY2(now.remainingMs <= before.remainingMs, qPrintable(QString::number(i)));
    }
    // The whole command's time holds from the start: the end is where the first report said.
    const qint64 end = m_shown.last().atMs;
    QVERIFY2(qAbs(m_shown.first().atMs + m_shown.first().remainingMs - end) <= 250,
             qPrintable(QStringLiteral("%1 + %2 vs %3").arg(m_shown.first().atMs).arg(m_shown.first().remainingMs).arg(end)));
    const auto sent = std::find_if(m_shown.cbegin(), m_shown.cend(), [](const Shown &shown) {
        return shown.step == QStringLiteral("Step 2 of 3: 512 of 512 bytes");
    });
    QVERIFY(sent != m_shown.cend());
    QCOMPARE(sent->name, QStringLiteral("PROGRAM"));
    // The backup's 39 s are behind and the box's 23 s of writing and the read-back's 39 s ahead.
    QVERIFY2(sent->bar > 350 && sent->bar < 450, qPrintable(QString::number(sent->bar)));
    QVERIFY2(m_shown.first().step.startsWith(QStringLiteral("Step 1 of 3: ")), qPrintable(m_shown.first().step));
    QCOMPARE(m_shown.first().name, QStringLiteral("READ (backup before PROGRAM)"));
    QCOMPARE(m_shown.last().name, QStringLiteral("VERIFY (reading the chip back)"));
    QCOMPARE(m_shown.last().step, QStringLiteral("Step 3 of 3: 512 of 512 bytes"));
    QCOMPARE(m_shown.last().bar, 1000);
    QCOMPARE(m_shown.last().remainingMs, qint64(0));
}

// Closing the window while the box writes keeps "Working..." as it is and
// says why on a line of its own.
void tst_BusyProgress::pleaseWaitOnItsOwnLine()
{
    m_f = std::make_unique<OperationsFixture>(*m_clock, OperationsFixture::TMS370CX42A);
    const QString path = m_f->FilePath(QStringLiteral("chip.bin"));
    m_f->WriteFile(path, AllByteValues(256));
    m_f->dialogs.AnswerFiles({path});
    QString state;
    QString notice;
    bool noticeShown = false;
    m_clock->CallAfter(std::chrono::seconds(3), m_f->window.get(), [&] {
        Form3 *busy = OperationsFixture::BusyWindow();
        if (!busy)
            return;
        busy->close();
        state = busy->lblState()->text();
        notice = busy->Notice()->text();
        noticeShown = busy->Notice()->isVisibleTo(busy);
    });
    m_f->Click(Program);

    QCOMPARE(state, QStringLiteral("Working..."));
    QVERIFY(noticeShown);
    QCOMPARE(notice, QStringLiteral("The box is writing the chip and must not be interrupted; this window closes by itself."));
    QVERIFY(!notice.contains(QLatin1Char('\n')));
    QCOMPARE(m_f->box->Eeprom().left(256), AllByteValues(256));
}

QTEST_MAIN(tst_BusyProgress)
#include "tst_busyprogress.moc"
