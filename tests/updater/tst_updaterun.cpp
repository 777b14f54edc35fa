// veltra-cli update in this process, against the boot-loader simulator: what
// the command reports for each way the worker's run ends, the warning for a
// dump's short tail, and INT, TERM and HUP during the transfer.
#include "cli/progressrenderer.h"
#include "cli/updaterun.h"
#include "tests/updater/bootloadersimulator.h"
#include "tests/updater/firmwaretext.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace std::chrono_literals;

namespace {

// Short waits for runs inside UpdateRun. The read time-out weighs most: a box that never echoes
// costs ten of them, about 2.5 s, before the command gives up.
IO_DLL_R_W::Timing quickTiming()
{
    IO_DLL_R_W::Timing timing;
    timing.dtrOff = 1ms;
    timing.dtrOn = 1ms;
    timing.restartQuiet = 5ms;
    timing.handshakeLimit = 2s;
    timing.waitForLineTime = false;
    // Well past the simulator's block time.
    timing.readTimeout = 250ms;
    return timing;
}

} // namespace

// Each test but failuresByKind lets UpdateRun work on a simulator's device path and then compares
// the CliOutcome with what the box received. That one feeds finished outcomes straight into the
// translation.
class tst_UpdateRun : public QObject
{
    Q_OBJECT

private slots:
    void shortTailIsSaidBeforeTheRestart_data();
    void shortTailIsSaidBeforeTheRestart();
    void bytesAreWhatTheBoxConfirmed_data();
    void bytesAreWhatTheBoxConfirmed();
    void signalFinishesTheBlockOnTheLine_data();
    void signalFinishesTheBlockOnTheLine();
    void failuresByKind_data();
    void failuresByKind();

private:
    // Each call overwrites the same file in the temporary directory; an empty path is returned
    // when the write fails.
    QString writeFirmware(qint32 count);

    QTemporaryDir m_dir;
};

QString tst_UpdateRun::writeFirmware(qint32 count)
{
    const QString path = m_dir.filePath(QStringLiteral("veltrauf.hex"));
    QFile file(path);
    const QByteArray text = FirmwareText::make(count, FirmwareText::pattern(count));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

void tst_UpdateRun::shortTailIsSaidBeforeTheRestart_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<QString>("warning");

    QTest::newRow("whole blocks") << 390 << QString();
    // 1350 = 10 * 130 + 50 and 261 = 2 * 130 + 1. The second row also fixes the wording: no
    // singular form for one byte.
    QTest::newRow("50 bytes over") << 1350
                                   << QStringLiteral("the dump declares 1350 bytes; the last 50 do not fill a 130-byte block and are not sent");
    QTest::newRow("one byte over") << 261
                                   << QStringLiteral("the dump declares 261 bytes; the last 1 do not fill a 130-byte block and are not sent");
}

// The whole blocks still go and the command succeeds, but a tail the box
// never gets is said on standard error before anything reaches the box, and
// in the JSON.
void tst_UpdateRun::shortTailIsSaidBeforeTheRestart()
{
    QFETCH(int, declared);
    QFETCH(QString, warning);
    BootLoaderSimulator box;
    // Progress output is thrown away, so what reaches the list of notes comes through the run's
    // own callback.
    ProgressRenderer progress(ProgressRenderer::Style::Silent, [](const QString &) {});
    QStringList notes;
    // Holds how many bytes the box had received at the moment of each note, which is the only way
    // to check the order afterwards.
    QList<qsizetype> receivedAtNote;
    UpdateRun run(box.devicePath(), writeFirmware(declared), progress, [&](const QString &text) {
        notes.append(text);
        receivedAtNote.append(box.received().size());
    });
    run.SetTiming(quickTiming());

    const CliOutcome outcome = run.Run();

    // Whole-number division cuts the tail off: 1350 / 130 * 130 = 1300.
    const qint64 sent = declared / 130 * 130;
    QCOMPARE(outcome.exitStatus, 0);
    QCOMPARE(outcome.bytes, sent);
    // Compares with a shorter pattern made anew, which works because a pattern of fewer bytes is
    // the beginning of a longer one.
    QCOMPARE(box.acceptedImage(), FirmwareText::pattern(sent));
    const QJsonObject json = outcome.ToJson();
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
    if (warning.isEmpty()) {
        QCOMPARE(notes, QStringList());
        // Without a warning the key is missing altogether instead of holding an empty list.
        QVERIFY(!json.contains(QStringLiteral("warnings")));
        return;
    }
    QCOMPARE(notes, QStringList {QStringLiteral("veltra-cli: warning: %1\n").arg(warning)});
    // One entry of 0: the note came once, and before even the opening bytes were out.
    QCOMPARE(receivedAtNote, QList<qsizetype> {0});
    QCOMPARE(json.value(QStringLiteral("warnings")).toArray(), QJsonArray {warning});
}

void tst_UpdateRun::bytesAreWhatTheBoxConfirmed_data()
{
    QTest::addColumn<int>("silentFrom");

    QTest::newRow("no echo at all") << 0;
    QTest::newRow("no echo from the third block") << 2;
}

// A box that stops echoing: the command gives up and reports the bytes the
// box confirmed, not where the progress had got to (it said 129).
void tst_UpdateRun::bytesAreWhatTheBoxConfirmed()
{
    QFETCH(int, silentFrom);
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.echo = [silentFrom](int n, const QByteArray &data) -> std::optional<quint8> {
        // The count includes repeats, so the box does not start echoing again when the block is
        // sent once more.
        if (n >= silentFrom)
            return std::nullopt;
        return static_cast<quint8>(data.back());
    };
    BootLoaderSimulator box(behaviour);
    ProgressRenderer progress(ProgressRenderer::Style::Silent, [](const QString &) {});
    UpdateRun run(box.devicePath(), writeFirmware(650), progress, [](const QString &) {});
    run.SetTiming(quickTiming());

    const CliOutcome outcome = run.Run();

    QCOMPARE(outcome.exitStatus, 1);
    // In the second row two blocks were confirmed, so 260 bytes are reported and the message names
    // the block at byte 260.
    QCOMPARE(outcome.bytes, silentFrom * 130);
    QCOMPARE(outcome.message, QStringLiteral("%1: the box answered the block at byte %2 with a wrong echo 10 times; update given up")
                                  .arg(box.devicePath())
                                  .arg(silentFrom * 130));
    // All the sendings of the block given up come on top of the confirmed ones: 2 + 10 = 12 in the
    // second row. Silence counts as a wrong echo in the message.
    QCOMPARE(box.blocks().size(), silentFrom + UpdateRun::MaxRepeats);
}

void tst_UpdateRun::signalFinishesTheBlockOnTheLine_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("atBlock");

    QTest::newRow("INT during the first block") << int(SIGINT) << 0;
    QTest::newRow("TERM during the third block") << int(SIGTERM) << 2;
    QTest::newRow("HUP during the third block") << int(SIGHUP) << 2;
    // The -1 is no block number but the sign for two signals; the test turns it into block 1.
    QTest::newRow("two INTs during the second block") << int(SIGINT) << -1;
}

// A signal while a block is on the line: that block is finished and
// confirmed, one line says at once that the box must not be interrupted, no
// further block goes, and the command ends as interrupted. More signals
// change nothing.
void tst_UpdateRun::signalFinishesTheBlockOnTheLine()
{
    QFETCH(int, signal);
    QFETCH(int, atBlock);
    const bool twice = atBlock < 0;
    if (twice)
        atBlock = 1;
    BootLoaderSimulator::Behaviour behaviour;
    // Runs in the simulator while the block is not yet echoed. A handler has finished by the time
    // raise returns, so the command knows of the signal before the block is confirmed.
    behaviour.blockArrived = [&](int n) {
        if (n != atBlock)
            return;
        ::raise(signal);
        if (twice)
            ::raise(signal);
    };
    BootLoaderSimulator box(behaviour);
    ProgressRenderer progress(ProgressRenderer::Style::Silent, [](const QString &) {});
    QStringList notes;
    UpdateRun run(box.devicePath(), writeFirmware(1300), progress, [&](const QString &text) { notes.append(text); });
    run.SetTiming(quickTiming());
    // With no new action given, sigaction only reads the current one. It is taken before the run,
    // which puts its own handling in place.
    struct sigaction before = {};
    ::sigaction(signal, nullptr, &before);

    const CliOutcome outcome = run.Run();

    // One note is expected in the row with two signals too, so the second must not repeat it.
    QCOMPARE(notes, QStringList {QStringLiteral("veltra-cli: update: the box must not be interrupted while a block is on the line; stopping after it\n")});
    QCOMPARE(box.blocks().size(), atBlock + 1);
    // The block on the line when the signal came is accepted whole. For a signal at block 2 that
    // makes three blocks or 390 of the 1300 bytes.
    QCOMPARE(box.acceptedImage(), FirmwareText::pattern(1300).left((atBlock + 1) * 130));
    // An interrupted run has a status of its own, apart from 1 for a refusal, 2 for usage and 3
    // for the port.
    QCOMPARE(outcome.exitStatus, 4);
    QCOMPARE(outcome.bytes, (atBlock + 1) * 130);
    QCOMPARE(outcome.ToJson().value(QStringLiteral("result")).toString(), QStringLiteral("interrupted"));
    QCOMPARE(outcome.message, QStringLiteral("%1: update interrupted after %2 of 1300 bytes of firmware; the box holds an incomplete firmware: run the update again")
                                  .arg(box.devicePath())
                                  .arg((atBlock + 1) * 130));
    // The process's own handling is back.
    struct sigaction after = {};
    ::sigaction(signal, nullptr, &after);
    // Were the run's handler left in place, a later signal would call into a run that is over.
    QVERIFY(after.sa_handler == before.sa_handler);
}

void tst_UpdateRun::failuresByKind_data()
{
    QTest::addColumn<UpdateOutcome::Kind>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");

    using Kind = UpdateOutcome::Kind;
    // The text on success stands alone, while the failures start with the device. A missing file
    // counts as a usage error, not as a fault of the port.
    QTest::newRow("sent") << Kind::Sent << 0 << "ok" << "390 bytes of firmware sent";
    QTest::newRow("port unusable") << Kind::PortUnusable << 3 << "serial" << "/dev/ttyX: Error Open Port /dev/ttyX";
    QTest::newRow("port lost") << Kind::PortLost << 3 << "serial" << "/dev/ttyX: Port Error";
    QTest::newRow("file unreadable") << Kind::FileUnreadable << 2 << "usage" << "/dev/ttyX: Could not open File";
    QTest::newRow("wrong identity") << Kind::WrongIdentity << 1 << "refused" << "/dev/ttyX: Wrong Programmer ID";
    // The window's text for this kind ends in a blank; the command's message does not.
    QTest::newRow("not in boot mode") << Kind::NotInBootMode << 1 << "refused" << "/dev/ttyX: Programmer must be in Boot mode";
    QTest::newRow("handshake") << Kind::HandshakeTimedOut << 1 << "refused"
                               << "/dev/ttyX: The programmer does not take data: CTS or DSR stays off";
}

// Each kind of end has its status and result; no text is read back.
void tst_UpdateRun::failuresByKind()
{
    QFETCH(UpdateOutcome::Kind, kind);
    QFETCH(int, status);
    QFETCH(QString, result);
    QFETCH(QString, message);
    // Built by hand, so no port or simulator takes part and kinds that are hard to bring about can
    // be checked as well.
    UpdateOutcome ended;
    ended.kind = kind;
    ended.portName = QStringLiteral("/dev/ttyX");
    // Three blocks are the whole 390 bytes of a finished transfer. The other kinds get one block,
    // so that their byte count must come out as 130 and not as 0 or the total.
    ended.blocksConfirmed = kind == UpdateOutcome::Kind::Sent ? 3 : 1;

    const CliOutcome outcome = UpdateRun::OutcomeFor(ended, QStringLiteral("/dev/ttyX"), 390);

    QCOMPARE(outcome.exitStatus, status);
    QCOMPARE(outcome.Result(), result);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.bytes, ended.blocksConfirmed * 130);
}

QTEST_GUILESS_MAIN(tst_UpdateRun)
#include "tst_updaterun.moc"
