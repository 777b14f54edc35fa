/*
 * Holds a checksum pass at a chosen block, edits the document meanwhile and compares the result
 * with sums taken afterwards from the document's bytes. The session reports each change to the
 * pass through its change handler, and two semaphores hand control back and forth between the
 * pass's thread and the test. Finished arrives through the test's event loop, so waiting for it
 * means running that loop. Each test gets a new document, session and pass from init, and cleanup
 * takes them down again.
 */
#include "editor/core/checksumpass.h"
#include "editor/core/editsession.h"
#include "editor/core/workdocument.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Four blocks of 16, so a pause has to be at 16, 32, 48 or 64; at another value the hook would not
// match and the wait for m_paused would time out.
constexpr qint64 Length = 64;
constexpr qint64 Block = 16;

// "w3=4142" writes 41 42 from position 3, "f2+5=FF" fills five bytes from
// position 2 with FF, "u" undoes and "r" redoes.
void Run(EditSession &session, const QString &script)
{
    // A failed QVERIFY in here leaves Run but not its caller, which still goes on to release the
    // paused pass.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = step.front();
        if (kind == u'u') {
            QVERIFY(session.Undo());
        } else if (kind == u'r') {
            QVERIFY(session.Redo());
        } else if (kind == u'w') {
            // Positions count from 1: "w31=01020304" gives position 31 and four bytes, so it
            // changes bytes 31 to 34.
            const qint64 position = step.sliced(1).section(u'=', 0, 0).toLongLong();
            QVERIFY(session.Write(position, QByteArray::fromHex(step.section(u'=', 1).toLatin1())));
        } else if (kind == u'f') {
            const QString where = step.sliced(1).section(u'=', 0, 0);
            const quint8 value = quint8(step.section(u'=', 1).toUInt(nullptr, 16));
            QVERIFY(session.Fill(where.section(u'+', 0, 0).toLongLong(), where.section(u'+', 1).toLongLong(), value));
        }
    }
}

Checksums::Values SumsOf(const QByteArray &bytes)
{
    Checksums sums;
    sums.ComputeBytes(bytes);
    return sums.Current();
}

} // namespace

// The checksums computed on a thread of their own while the document is
// edited: whatever the pass has or has not read when a change comes, its
// result is that of the document as it ends up.
class tst_ChecksumPass : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editsDuringThePass_data();
    void editsDuringThePass();
    void stoppedPassGivesNothing();
    void unreadableFileFails();

private:
    // Starts a pass that stops after the block ending at pauseAt until go.
    void StartPausing(qint64 pauseAt);
    void WaitFinished();

    QTemporaryDir m_dir;
    std::unique_ptr<WorkDocument> m_document;
    std::unique_ptr<EditSession> m_session;
    std::unique_ptr<ChecksumPass> m_pass;
    // The hook releases m_paused and waits on m_go; the test does the reverse.
    QSemaphore m_paused;
    QSemaphore m_go;
    int m_finished = 0;
    // Keeps the value of an earlier test until Finished sets it, so read it after WaitFinished.
    bool m_ok = false;
};

void tst_ChecksumPass::init()
{
    m_document = std::make_unique<WorkDocument>([this] { return m_dir.filePath(QStringLiteral("work.bin")); });
    QByteArray bytes(Length, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    QVERIFY(m_document->LoadBytes(bytes));
    m_pass = std::make_unique<ChecksumPass>();
    m_session = std::make_unique<EditSession>(*m_document, m_dir.path());
    m_session->setWriteLock(&m_pass->WriteLock());
    m_session->setChangeHandler([this](qint64 position, QByteArrayView before, QByteArrayView after) {
        m_pass->Changed(position, before, after);
    });
    m_finished = 0;
    // With the test object as context, a signal from another thread is queued to the test's own
    // thread, so the counter needs no lock.
    connect(m_pass.get(), &ChecksumPass::Finished, this, [this](bool ok) {
        ++m_finished;
        m_ok = ok;
    });
}

void tst_ChecksumPass::cleanup()
{
    // A test that failed early may have left the pass waiting in its hook; the spare permits let
    // it go on before it is destroyed.
    m_go.release(100);
    m_pass.reset();
    m_session.reset();
    m_document.reset();
    // Leftover permits would let the next test run straight through its pause, so both semaphores
    // go back to zero.
    m_paused.acquire(m_paused.available());
    m_go.acquire(m_go.available());
}

void tst_ChecksumPass::StartPausing(qint64 pauseAt)
{
    m_pass->setBlockBytes(Block);
    m_pass->setBlockHook([this, pauseAt](qint64 done) {
        if (done == pauseAt) {
            m_paused.release();
            m_go.acquire();
        }
    });
    m_pass->Start(m_document->WorkPath(), m_document->Length());
}

void tst_ChecksumPass::WaitFinished()
{
    // The macro runs the event loop between its checks; a blocking wait would keep a queued
    // Finished from being delivered.
    QTRY_COMPARE_WITH_TIMEOUT(m_finished, 1, 10000);
}

void tst_ChecksumPass::editsDuringThePass_data()
{
    QTest::addColumn<qint64>("pauseAt");
    QTest::addColumn<QString>("script");
    QTest::newRow("behind the pass") << 32LL << QStringLiteral("w5=AA");
    QTest::newRow("ahead of the pass") << 32LL << QStringLiteral("w40=BB");
    // With 32 bytes read, bytes 31 and 32 lie behind the pass and 33 and 34 ahead of it, so one
    // change falls on both sides.
    QTest::newRow("across the pass's position") << 32LL << QStringLiteral("w31=01020304");
    QTest::newRow("fill across") << 32LL << QStringLiteral("f10+40=FF");
    QTest::newRow("written twice behind") << 32LL << QStringLiteral("w5=AA w5=BB");
    QTest::newRow("undone behind") << 32LL << QStringLiteral("w5=AA u");
    QTest::newRow("undone and redone ahead") << 32LL << QStringLiteral("w40=BB u r");
    QTest::newRow("first and last byte, first block") << 16LL << QStringLiteral("w1=00 w64=00");
    QTest::newRow("all read, result not taken") << 64LL << QStringLiteral("w1=11 f60+5=22");
}

void tst_ChecksumPass::editsDuringThePass()
{
    QFETCH(qint64, pauseAt);
    QFETCH(QString, script);
    StartPausing(pauseAt);
    // Once this permit comes, the pass stands still at pauseAt, so which bytes it has read is
    // known while the script runs.
    QVERIFY(m_paused.tryAcquire(1, 10000));
    QVERIFY(m_pass->IsRunning());
    QCOMPARE(m_pass->Done(), pauseAt);
    QVERIFY(!m_pass->TakeResult());
    Run(*m_session, script);
    m_go.release();
    WaitFinished();
    QVERIFY(m_ok);
    const std::optional<Checksums> result = m_pass->TakeResult();
    QVERIFY(result && result->IsValid());
    QCOMPARE(result->Current(), SumsOf(m_document->Read(1, Length)));
    // A result can be taken once; the second call comes back empty.
    QVERIFY(!m_pass->TakeResult());
    QVERIFY(!m_pass->IsRunning());
}

// Opening another document stops the pass of the last one; a new pass over
// the same file starts from nothing.
void tst_ChecksumPass::stoppedPassGivesNothing()
{
    StartPausing(16);
    QVERIFY(m_paused.tryAcquire(1, 10000));
    Run(*m_session, QStringLiteral("w2=FF"));
    // The hook has to be let go before Stop, since a thread blocked in it could not come to an
    // end.
    m_go.release();
    m_pass->Stop();
    QVERIFY(!m_pass->IsRunning());
    // The pass may have read everything before Stop came or been cut short; either way it leaves
    // no result.
    QVERIFY(!m_pass->TakeResult());
    // A Finished the stopped pass sent before it stopped is delivered here,
    // before the count starts again.
    QCoreApplication::processEvents();
    m_finished = 0;
    // The new pass also gets to byte 16, where the old hook would block it with no permit left in
    // m_go.
    m_pass->setBlockHook(nullptr);
    m_pass->Start(m_document->WorkPath(), m_document->Length());
    WaitFinished();
    const std::optional<Checksums> result = m_pass->TakeResult();
    QVERIFY(result);
    QCOMPARE(result->Current(), SumsOf(m_document->Read(1, Length)));
}

void tst_ChecksumPass::unreadableFileFails()
{
    m_pass->Start(m_dir.filePath(QStringLiteral("missing.bin")), 10);
    WaitFinished();
    QVERIFY(!m_ok);
    QVERIFY(!m_pass->IsRunning());
    QVERIFY(!m_pass->TakeResult());
}

QTEST_GUILESS_MAIN(tst_ChecksumPass)
#include "tst_checksumpass.moc"
