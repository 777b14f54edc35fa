/*
 * Runs the updater's worker against a simulated boot loader and checks the bytes that reach the
 * box, the signals the worker sends and how each run ends. A test shapes the simulator through its
 * Behaviour, stores the simulator's device path under a port name in the settings, writes a
 * firmware text and hands port name and options to the worker. Some tests run the worker on their
 * own thread through runOnce and judge the RunRecord it fills; others start the thread and wait
 * for its end. Settings and image path are shared by the tests, so init clears both before each
 * data row.
 */
#include "link/portnames.h"
#include "tests/support/isolatedsettings.h"
#include "tests/updater/bootloadersimulator.h"
#include "tests/updater/firmwaretext.h"
#include "updater/rwthread.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <termios.h>

using namespace std::chrono_literals;

namespace {

// Everything one run asked the window for, in order.
struct RunRecord
{
    // Text and caption as the outcome's windowMessage gives them; icon and detail are not kept, so
    // a test that needs those asks the outcome itself.
    struct Message
    {
        QString text;
        QString caption;
    };
    // A list, not one number, so that a test also sees a maximum announced twice or not at all.
    QList<int> maximums;
    QList<int> positions;
    QList<Message> messages;
    QList<UpdateOutcome> outcomes;
    // Tests expect exactly 1: a run that fails or is stopped must still ask its window to close,
    // and must not ask twice.
    int closeRequests = 0;
    // These two flags keep the order of signals that the separate lists lose: positions belong
    // after the maximum and before the close request. Once set, a flag stays set for the rest of
    // the run.
    bool positionAfterClose = false;
    bool positionBeforeMaximum = false;
};

// Options with waits of a few milliseconds, so that a run against the simulator is short. Tests
// that need other limits change the returned copy before they build the worker.
rwThread::Options quickOptions(const QString &imagePath)
{
    rwThread::Options options;
    options.imagePath = imagePath;
    options.timing.dtrOff = 1ms;
    options.timing.dtrOn = 1ms;
    options.timing.restartQuiet = 5ms;
    options.timing.handshakeLimit = 2s;
    // The simulator need not take bytes at the speed of a real line, so the worker need not wait
    // for it either. The late-echo test turns this on again.
    options.timing.waitForLineTime = false;
    // Well past the simulator's block time, so that a slow simulator thread
    // is never taken for a box that did not answer.
    options.timing.readTimeout = 400ms;
    return options;
}

// The entry must be stored before a worker for COM1 runs, because the worker is given the list
// name and not the device path.
void pointCom1At(const QString &device)
{
    // Organisation and application name must match those the updated code reads its settings with;
    // any other pair would leave the entry unseen.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bytewell"),
                       QStringLiteral("Bytewell"));
    settings.setValue(QStringLiteral("Ports/COM1"), device);
}

// Runs the worker's whole run on this thread; message boxes are confirmed at once.
RunRecord runOnce(rwThread &worker)
{
    // The handlers below take this local record by reference and stay connected as long as the
    // worker lives. A worker therefore goes through here once and must not send signals after the
    // return.
    RunRecord record;
    QObject::connect(&worker, &rwThread::progressMaximum, [&](int maximum) {
        record.maximums.append(maximum);
    });
    QObject::connect(&worker, &rwThread::progressPosition, [&](int position) {
        // The or-assignment keeps an earlier hit: a later position in the right order does not
        // clear the flag.
        record.positionAfterClose |= record.closeRequests > 0;
        record.positionBeforeMaximum |= record.maximums.isEmpty();
        record.positions.append(position);
    });
    QObject::connect(&worker, &rwThread::ended, [&](const UpdateOutcome &outcome) {
        record.outcomes.append(outcome);
        // An outcome without a window message, such as a finished transfer, adds to outcomes but
        // not to messages. Tests can so tell a silent end from one the user is told about.
        if (const auto message = outcome.windowMessage())
            record.messages.append({message->text, message->caption});
    });
    QObject::connect(&worker, &rwThread::closeRequested, [&] { ++record.closeRequests; });
    // Called directly instead of through start(), so the signals arrive in this thread while
    // Execute runs, and the record is complete once it returns.
    worker.Execute();
    return record;
}

// Builds what the box should have received in a run: two opening bytes, then for each block a D5h
// and 130 image bytes. Two blocks give 2 + 2 * 131 = 264 bytes; zero blocks still give the two
// opening bytes, which is what a run stopped before its first block sends.
QByteArray blockStream(const QByteArray &image, qint64 blocks)
{
    QByteArray stream = "\x06\x05";
    for (qint64 b = 0; b < blocks; ++b)
        stream += '\xD5' + image.mid(b * 130, 130);
    return stream;
}

} // namespace

// Each slot is one behaviour of the worker, and a slot whose name ends in _data supplies the rows
// for the slot of the same name. The simulator is built anew in each test that needs one, so no
// line state passes from row to row.
class tst_rwThread : public QObject
{
    Q_OBJECT

public:
    // The user's own settings stay untouched: this process keeps its own.
    static void initMain()
    {
        // Qt Test calls initMain before it creates the application object, so the settings are
        // already redirected when the first QSettings is made. Being static, the object stays
        // until the process ends.
        static IsolatedSettings settings;
    }

private slots:
    // Qt Test runs this before each test function and again before each of its data rows.
    void init();
    void portNamesComeFromTheSettings();
    void programmerPortEntryLeadsTheWorker();
    void failedRunEndsWithoutWaitingForItsOutcome_data();
    void failedRunEndsWithoutWaitingForItsOutcome();
    void transferSendsWholeBlocks_data();
    void transferSendsWholeBlocks();
    void boxAnswers_data();
    void boxAnswers();
    void wrongEchoRepeatsTheBlock_data();
    void wrongEchoRepeatsTheBlock();
    void lateEchoCostsOneSendingAtMost();
    void repeatLimitGivesUp_data();
    void repeatLimitGivesUp();
    void refusedImages_data();
    void refusedImages();
    void portErrorUnderDefaultTitle();
    void cancel_data();
    void cancel();
    void portRestoredAfterRun();
    void lostPortEndsTheRun_data();
    void lostPortEndsTheRun();
    void stoppedWhileWaitingForThePort();
    void blockedLineEndsTheRun();

private:
    // Returns the path on success and an empty string when the file cannot be opened or is written
    // short.
    QString writeImage(const QByteArray &text);

    // Removes itself with its contents when the test object goes, so the firmware texts need no
    // cleaning up.
    QTemporaryDir m_dir;
    QString m_imagePath;
};

void tst_rwThread::init()
{
    // Removing the group drops the entries below it, so a port set by one test cannot lead a
    // worker of the next. The temporary object writes its change out when it is destroyed at the
    // end of the statement.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bytewell"), QStringLiteral("Bytewell"))
        .remove(QStringLiteral("Ports"));
    // The refusal messages in refusedImages_data quote this file name, so the two must change
    // together.
    m_imagePath = m_dir.filePath(QStringLiteral("veltrauf.hex"));
    // After this the path names no file until writeImage is called. The tests for a missing file
    // rely on that and simply use m_imagePath.
    QFile::remove(m_imagePath);
}

QString tst_rwThread::writeImage(const QByteArray &text)
{
    // The file is closed when this local object goes, before the caller has the path, so the
    // worker reads the complete text.
    QFile file(m_imagePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return m_imagePath;
}

void tst_rwThread::portNamesComeFromTheSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bytewell"),
                       QStringLiteral("Bytewell"));
    // With the Ports group removed by init, the names fall back to the built-in devices.
    QCOMPARE(PortNames::DeviceForListName(QStringLiteral("COM1"), settings), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(PortNames::DeviceForListName(QStringLiteral("COM2"), settings), QStringLiteral("/dev/ttyS1"));
    pointCom1At(QStringLiteral("/dev/ttyUSB0"));
    // The entry was written through another QSettings object; the sync has this one up to date
    // before it is asked.
    settings.sync();
    QCOMPARE(PortNames::DeviceForListName(QStringLiteral("COM1"), settings), QStringLiteral("/dev/ttyUSB0"));
    // An entry for one name leaves the others at their default.
    QCOMPARE(PortNames::DeviceForListName(QStringLiteral("COM2"), settings), QStringLiteral("/dev/ttyS1"));
}

// The programmer's port entries and the updater's list read one map: an
// entry set for "&Comm2" leads the updater's "COM2" there too.
void tst_rwThread::programmerPortEntryLeadsTheWorker()
{
    BootLoaderSimulator box;
    // The key has no ampersand, although the programmer's entry is written with one, and it
    // differs from the updater's COM2 as well. The worker below is given COM2 and must still
    // arrive at this device.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bytewell"), QStringLiteral("Bytewell"))
        .setValue(QStringLiteral("Ports/Comm2"), box.devicePath());
    rwThread worker(QStringLiteral("COM2"), quickOptions(writeImage(FirmwareText::make(260, FirmwareText::pattern(260)))));

    const RunRecord record = runOnce(worker);

    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::Sent);
    // 260 bytes are two blocks of 130. That the box got them shows the worker opened this device
    // and not the default for COM2.
    QCOMPARE(box.blocks().size(), 2);
}

// A run that failed gives the port back and ends without anybody showing
// its outcome: the command line has no box to confirm, and a window shows
// its box after the run.
void tst_rwThread::failedRunEndsWithoutWaitingForItsOutcome_data()
{
    // The rows take away one thing each: without the box the port does not exist, without the
    // image the port is good but the file is missing.
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<UpdateOutcome::Kind>("kind");

    QTest::newRow("port unusable") << false << true << UpdateOutcome::Kind::PortUnusable;
    QTest::newRow("file missing") << true << false << UpdateOutcome::Kind::FileUnreadable;
}

void tst_rwThread::failedRunEndsWithoutWaitingForItsOutcome()
{
    QFETCH(bool, withBox);
    QFETCH(bool, withImage);
    QFETCH(UpdateOutcome::Kind, kind);
    BootLoaderSimulator box;
    pointCom1At(withBox ? box.devicePath() : QStringLiteral("/dev/veltra-no-such-port"));
    // Starts with the path of a file that init has removed; only rows with an image replace it by
    // a written one.
    rwThread::Options options = quickOptions(m_imagePath);
    if (withImage)
        options.imagePath = writeImage(FirmwareText::make(260, FirmwareText::pattern(260)));
    rwThread worker(QStringLiteral("COM1"), options);
    // The spy records in the thread that sends the signal, so no event loop is needed here. It is
    // read only after wait has returned true, when the worker's thread has ended.
    QSignalSpy ended(&worker, &rwThread::ended);
    QVERIFY(ended.isValid());

    worker.start();
    // A worker that waited for a confirmation would never end here.
    QVERIFY(worker.wait(10000));

    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended[0][0].value<UpdateOutcome>().kind, kind);
    if (withBox) {
        // Opens the same device once more while the worker object still exists: an empty error
        // text shows that the ended run no longer holds the port.
        IO_DLL_R_W again(box.devicePath());
        QCOMPARE(again.GetErrorText(), QString());
    }
}

void tst_rwThread::transferSendsWholeBlocks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("blocks");

    // 126 * 130 = 16380, so nothing is left over. 63 * 130 = 8190, so of 8192 bytes the last two
    // fill no block and are not sent.
    QTest::newRow("16380: every byte") << 16380 << 126;
    QTest::newRow("8192: last two bytes stay") << 8192 << 63;
}

void tst_rwThread::transferSendsWholeBlocks()
{
    QFETCH(int, count);
    QFETCH(int, blocks);
    BootLoaderSimulator box;
    pointCom1At(box.devicePath());
    const QByteArray image = FirmwareText::pattern(count);
    rwThread worker(QStringLiteral("COM1"), quickOptions(writeImage(FirmwareText::make(count, image))));

    const RunRecord record = runOnce(worker);

    // Compared as hex text, so that a failure shows readable bytes. For 8192 bytes this is a
    // stream of 2 + 63 * 131 = 8255 bytes.
    QCOMPARE(box.received().toHex(), blockStream(image, blocks).toHex());
    QCOMPARE(box.acceptedImage().size(), blocks * 130);
    // The maximum is the declared count, not the number of bytes sent: with 8192 bytes the bar is
    // announced up to 8192 but its last position is 8189.
    QCOMPARE(record.maximums, QList<int>({count}));
    // One position for each byte sent, counted from 0; the opening bytes and the D5h before each
    // block do not move the bar.
    QCOMPARE(record.positions.size(), blocks * 130);
    QCOMPARE(record.positions.front(), 0);
    QCOMPARE(record.positions.back(), blocks * 130 - 1);
    QVERIFY(!record.positionBeforeMaximum);
    QVERIFY(!record.positionAfterClose);
    QCOMPARE(record.closeRequests, 1);
    QCOMPARE(record.messages.size(), 0);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::Sent);
    QCOMPARE(record.outcomes[0].blocksConfirmed, blocks);
    // As many sendings as confirmed blocks means that no block went twice.
    QCOMPARE(record.outcomes[0].sendings, blocks);
    QCOMPARE(record.outcomes[0].bytesLeftOver(), count - blocks * 130);
}

void tst_rwThread::boxAnswers_data()
{
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<QByteArray>("bootMode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<UpdateOutcome::Kind>("kind");

    // The answers end in a zero byte, which is added by hand because the QByteArray made from a
    // literal leaves the literal's own one out.
    const QByteArray good = QByteArray("VELTRA Programmer") + '\0';
    const QByteArray boot = QByteArray("BOOT370") + '\0';
    const QString wrongId = QStringLiteral("Wrong Programmer ID");
    // The blank at the end belongs to the expected text, as the comparison below is exact.
    const QString notBoot = QStringLiteral("Programmer must be in Boot mode ");
    using Kind = UpdateOutcome::Kind;
    QTest::newRow("exact identity") << good << boot << QString() << Kind::Sent;
    // The identity may stand inside a longer text but must match in case. The boot answer is held
    // to more: a single blank or line break behind it is refused.
    QTest::newRow("text around the identity") << QByteArray("Bytewell VELTRA Programmer 2.0") + '\0' << boot << QString() << Kind::Sent;
    QTest::newRow("identity in other case") << QByteArray("VELTRA PROGRAMMER") + '\0' << boot << wrongId << Kind::WrongIdentity;
    // An empty answer stands for a box that says nothing. It ends like a wrong answer and not with
    // a kind of its own.
    QTest::newRow("silent box") << QByteArray() << boot << wrongId << Kind::WrongIdentity;
    QTest::newRow("normal firmware") << good << QByteArray("READY") + '\0' << notBoot << Kind::NotInBootMode;
    QTest::newRow("boot answer with a blank") << good << QByteArray("BOOT370 ") + '\0' << notBoot << Kind::NotInBootMode;
    QTest::newRow("boot answer with a line break") << good << QByteArray("BOOT370\n") + '\0' << notBoot << Kind::NotInBootMode;
    QTest::newRow("no boot answer") << good << QByteArray() << notBoot << Kind::NotInBootMode;
}

void tst_rwThread::boxAnswers()
{
    QFETCH(QByteArray, identity);
    QFETCH(QByteArray, bootMode);
    QFETCH(QString, message);
    QFETCH(UpdateOutcome::Kind, kind);
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.identifyAnswer = identity;
    behaviour.bootModeAnswer = bootMode;
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    rwThread worker(QStringLiteral("COM1"), quickOptions(writeImage(FirmwareText::make(260, FirmwareText::pattern(260)))));

    const RunRecord record = runOnce(worker);

    QCOMPARE(record.closeRequests, 1);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, kind);
    // An empty message marks the rows that succeed: both blocks of the 260 bytes must then have
    // gone out, and no box is shown.
    if (message.isEmpty()) {
        QCOMPARE(record.messages.size(), 0);
        QCOMPARE(box.blocks().size(), 2);
        return;
    }
    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages[0].text, message);
    QCOMPARE(record.messages[0].caption, QStringLiteral("Error"));
    // A box that gave a wrong answer must not get a single block, as that could overwrite its
    // firmware. The bar's maximum is not announced either.
    QCOMPARE(box.blocks().size(), 0);
    QVERIFY(record.maximums.isEmpty());
}

void tst_rwThread::wrongEchoRepeatsTheBlock_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("endsInZero");

    QTest::newRow("wrong byte") << "wrong" << false;
    QTest::newRow("no echo") << "none" << false;
    QTest::newRow("echo past the time-out") << "late" << false;
    // The last byte of a block is its echo, so 00h is the value that an untouched, zeroed read
    // buffer would match by accident. These rows repeat the three faults with such a block.
    QTest::newRow("wrong byte to a block ending in 00h") << "wrong" << true;
    QTest::newRow("no echo to a block ending in 00h") << "none" << true;
    QTest::newRow("echo of a block ending in 00h past the time-out") << "late" << true;
}

// The second block's first echo fails: it goes again, the bar back at its
// first byte. Silence is no echo of 00h, and an echo that comes after the
// time-out confirms no later block.
void tst_rwThread::wrongEchoRepeatsTheBlock()
{
    QFETCH(QString, fault);
    QFETCH(bool, endsInZero);
    BootLoaderSimulator::Behaviour behaviour;
    // n counts the blocks as they arrive, from 0 and with repeats included. The second block's
    // first sending is n = 1 and its repeat n = 2, so the fault strikes once and the repeat is
    // echoed properly.
    behaviour.echo = [fault](int n, const QByteArray &data) -> std::optional<quint8> {
        if (n == 1 && fault == QLatin1String("none"))
            return std::nullopt;
        if (n == 1 && fault == QLatin1String("wrong"))
            return static_cast<quint8>(data.back() ^ 0x01);
        return static_cast<quint8>(data.back());
    };
    behaviour.holdEcho = [fault](int n) { return n == 1 && fault == QLatin1String("late"); };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    // 390 bytes are three blocks; byte 259 is the last of the second one. It is changed before the
    // text is made, so file and expected image agree.
    QByteArray image = FirmwareText::pattern(390);
    if (endsInZero)
        image[259] = '\0';
    rwThread worker(QStringLiteral("COM1"), quickOptions(writeImage(FirmwareText::make(390, image))));

    const RunRecord record = runOnce(worker);

    const QList<QByteArray> blocks = box.blocks();
    // Three blocks and one repeat. The repeat must be byte for byte the second block, and the
    // third must follow it unchanged.
    QCOMPARE(blocks.size(), 4);
    QCOMPARE(blocks[0], image.mid(0, 130));
    QCOMPARE(blocks[1], image.mid(130, 130));
    QCOMPARE(blocks[2], blocks[1]);
    QCOMPARE(blocks[3], image.mid(260, 130));
    // A box that answers late has taken the block twice.
    if (fault != QLatin1String("late"))
        QCOMPARE(box.acceptedImage(), image);
    QList<int> expected;
    // The list holds the first position of each sending in order, 130 standing twice for the
    // repeat, which makes 4 * 130 = 520 positions.
    for (const int first : {0, 130, 130, 260})
        for (int j = 0; j < 130; ++j)
            expected.append(first + j);
    QCOMPARE(record.positions, expected);
    QCOMPARE(record.messages.size(), 0);
    QCOMPARE(record.closeRequests, 1);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::Sent);
    QCOMPARE(record.outcomes[0].sendings, 4);
}

// One echo comes long after its time-out, while the block's second sending
// is still on the line, and the box takes what queued up meanwhile after it:
// the second sending's own echo then follows, while the next block goes out.
// Neither may confirm a later block: only that one block goes twice. (When
// an echo that came during the sending was taken, every later block went twice.)
void tst_rwThread::lateEchoCostsOneSendingAtMost()
{
    // Enough blocks behind the disturbed one to show whether the worker falls back into step or
    // keeps repeating.
    constexpr int Blocks = 6;
    // The box's block time and the echo's time-out are ten times the real
    // ones, so that a loaded machine's delays cannot reorder what happens.
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.characterTime = BootLoaderSimulator::LineCharacterTime;
    behaviour.blockTime = 400ms;
    // The echo of the second block's first sending lands halfway through its
    // second sending, which starts once the time-out has passed.
    behaviour.extraBlockTime = [](int n) { return n == 1 ? std::chrono::microseconds(670ms) : std::chrono::microseconds(0); };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    const QByteArray image = FirmwareText::pattern(Blocks * 130);
    rwThread::Options options = quickOptions(writeImage(FirmwareText::make(Blocks * 130, image)));
    // The simulator takes time for each character here, so the worker has to allow for the line as
    // well; quickOptions turns that off.
    options.timing.waitForLineTime = true;
    options.timing.readTimeout = 1s;
    rwThread worker(QStringLiteral("COM1"), options);

    const RunRecord record = runOnce(worker);

    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::Sent);
    const QList<QByteArray> blocks = box.blocks();
    // Six blocks and one repeat make seven sendings. An echo credited to the wrong block would
    // show here as a further repeat, or below as a block out of place.
    QCOMPARE(blocks.size(), Blocks + 1);
    QCOMPARE(record.outcomes[0].sendings, Blocks + 1);
    QCOMPARE(blocks[1], image.mid(130, 130));
    QCOMPARE(blocks[2], blocks[1]);
    // Behind the repeat each block sits one place later than in the image: block 2 arrives as
    // number 3, block 5 as number 6.
    for (int b = 2; b < Blocks; ++b)
        QCOMPARE(blocks[b + 1], image.mid(b * 130, 130));
}

void tst_rwThread::repeatLimitGivesUp_data()
{
    QTest::addColumn<int>("silentFrom");
    QTest::addColumn<int>("limit");

    // The limit counts sendings of one block, the first included. Row one sends block 0 three
    // times; row two has two blocks confirmed and sends the third once, three sendings in both
    // cases.
    QTest::newRow("first block, three sendings") << 0 << 3;
    QTest::newRow("third block, one sending") << 2 << 1;
}

// With a limit (the command line's), a block whose echo stays wrong ends the
// run, and the outcome counts only the blocks the box confirmed.
void tst_rwThread::repeatLimitGivesUp()
{
    QFETCH(int, silentFrom);
    QFETCH(int, limit);
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.echo = [silentFrom](int n, const QByteArray &data) -> std::optional<quint8> {
        // Repeats raise n further, so once the box has gone silent it stays silent for the rest of
        // the run.
        if (n >= silentFrom)
            return std::nullopt;
        return static_cast<quint8>(data.back());
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    rwThread::Options options = quickOptions(writeImage(FirmwareText::make(650, FirmwareText::pattern(650))));
    options.repeatLimit = limit;
    rwThread worker(QStringLiteral("COM1"), options);

    const RunRecord record = runOnce(worker);

    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::EchoGivenUp);
    QCOMPARE(record.outcomes[0].blocksConfirmed, silentFrom);
    // The outcome's repeats are the sendings of the block given up, while sendings counts those of
    // the whole run: with two blocks confirmed and a limit of 1 that is 1 against 3.
    QCOMPARE(record.outcomes[0].repeats, limit);
    QCOMPARE(record.outcomes[0].sendings, silentFrom + limit);
    QCOMPARE(box.blocks().size(), silentFrom + limit);
    // This end carries no window message; whoever set the limit reads the outcome.
    QCOMPARE(record.messages.size(), 0);
    QCOMPARE(record.closeRequests, 1);
}

void tst_rwThread::refusedImages_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("message");

    const QByteArray block = FirmwareText::pattern(130);
    QTest::newRow("missing file") << QByteArray() << false << QStringLiteral("Could not open File");
    QTest::newRow("no marker") << QByteArray("{0x01}") << true
                               << QStringLiteral("veltrauf.hex is no firmware file: \"FlashDump[\" not found");
    // Read up to the first bracket, this count would pass as 130. The row demands a refusal
    // instead.
    QTest::newRow("bad count") << QByteArray("FlashDump[0130]]={0x01}") << true
                               << QStringLiteral("veltrauf.hex, line 1: the byte count is not a number");
    QTest::newRow("bad byte") << QByteArray("FlashDump[000130]={\n0x01,\n0x2,\n}") << true
                              << QStringLiteral("veltrauf.hex, line 3: a byte is not 0x and two hexadecimal digits");
    QTest::newRow("nothing behind the count")
        << QByteArray("FlashDump[000130") << true
        << QStringLiteral("veltrauf.hex ends in line 1 before its firmware bytes");
    // The text holds a whole block of 130 bytes but declares 129. The declared count decides, and
    // it is below one block.
    QTest::newRow("count below one block") << FirmwareText::make(129, block) << true
                                           << QStringLiteral("veltrauf.hex declares 129 bytes, less than one block of 130");
    QTest::newRow("negative count") << QByteArray("FlashDump[-00130]={0x01}") << true
                                    << QStringLiteral("veltrauf.hex declares -130 bytes, less than one block of 130");
    // 130 + 129 = 259 bytes for a declared 260: the second block would lack its last byte.
    QTest::newRow("fewer bytes than blocks") << FirmwareText::make(260, block + block.left(129)) << true
                                             << QStringLiteral("veltrauf.hex declares 260 bytes but holds only 259");
}

// A file the transfer cannot send whole is refused before the box is restarted.
void tst_rwThread::refusedImages()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, exists);
    QFETCH(QString, message);
    BootLoaderSimulator box;
    pointCom1At(box.devicePath());
    // A row without a file uses the bare path, where init has left nothing.
    const QString path = exists ? writeImage(text) : m_imagePath;
    rwThread worker(QStringLiteral("COM1"), quickOptions(path));

    const RunRecord record = runOnce(worker);

    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages[0].text, message);
    QCOMPARE(record.messages[0].caption, QStringLiteral("Error"));
    QCOMPARE(record.closeRequests, 1);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, exists ? UpdateOutcome::Kind::ImageRefused : UpdateOutcome::Kind::FileUnreadable);
    // Gives the simulator's thread time to take in bytes that may still be on the line; checked at
    // once, an empty buffer would prove little.
    QTest::qWait(20);
    QCOMPARE(box.received(), QByteArray());
}

void tst_rwThread::portErrorUnderDefaultTitle()
{
    pointCom1At(QStringLiteral("/dev/veltra-no-such-port"));
    rwThread worker(QStringLiteral("COM1"), quickOptions(writeImage(FirmwareText::make(130, FirmwareText::pattern(130)))));

    const RunRecord record = runOnce(worker);

    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages[0].text, QStringLiteral("Error Open Port /dev/veltra-no-such-port"));
    // An empty caption leaves the title to the window, unlike the other errors, which name it
    // themselves.
    QCOMPARE(record.messages[0].caption, QString());
    QCOMPARE(record.closeRequests, 1);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::PortUnusable);
    // The system's reason under the text, and an icon.
    const UpdateOutcome::Message shown = *record.outcomes[0].windowMessage();
    QCOMPARE(shown.icon, UpdateOutcome::Message::Icon::Critical);
    QVERIFY2(shown.detail.contains(QStringLiteral("No such file"), Qt::CaseInsensitive), qPrintable(shown.detail));
}

void tst_rwThread::cancel_data()
{
    QTest::addColumn<int>("stopAtBlock");
    QTest::addColumn<int>("blocksSent");
    QTest::addColumn<QString>("message");

    // Nothing sent, nothing changed in the box: nothing to tell.
    QTest::newRow("before the first block") << -1 << 0 << QString();
    QTest::newRow("during the fourth block")
        << 3 << 4
        << "The update was stopped after block 4 of 10: the box's firmware is incomplete; run the update again.";
}

// The stop flag is seen before each block: the box is still restarted and
// asked, and a block on its way is finished.
void tst_rwThread::cancel()
{
    QFETCH(int, stopAtBlock);
    QFETCH(int, blocksSent);
    QFETCH(QString, message);
    // The simulator needs its behaviour before the worker exists, so the callback reaches the
    // worker through this pointer. It must be set before the run starts.
    rwThread *running = nullptr;
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.blockArrived = [&](int n) {
        if (n == stopAtBlock)
            running->requestStop();
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    const QByteArray image = FirmwareText::pattern(1300);
    rwThread worker(QStringLiteral("COM1"), quickOptions(writeImage(FirmwareText::make(1300, image))));
    running = &worker;
    if (stopAtBlock < 0)
        worker.requestStop();

    const RunRecord record = runOnce(worker);

    // With no blocks this is still the two opening bytes, which shows that the box was asked
    // before the run ended.
    QCOMPARE(box.received().toHex(), blockStream(image, blocksSent).toHex());
    QStringList texts;
    for (const RunRecord::Message &shown : record.messages)
        texts << shown.text;
    QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(record.closeRequests, 1);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::Stopped);
    // The block during which the stop came counts as confirmed, so the worker waits for its echo
    // before it ends.
    QCOMPARE(record.outcomes[0].blocksConfirmed, blocksSent);
}

void tst_rwThread::portRestoredAfterRun()
{
    BootLoaderSimulator box;
    // Terminal settings belong to the device and not to one descriptor, so the simulator's
    // descriptor shows what the worker does to them. The speed is set by hand first to have a
    // known state to come back to.
    termios before = {};
    ::tcgetattr(box.deviceFd(), &before);
    ::cfsetspeed(&before, B2400);
    ::tcsetattr(box.deviceFd(), TCSANOW, &before);
    pointCom1At(box.devicePath());
    rwThread worker(QStringLiteral("COM1"), quickOptions(writeImage(FirmwareText::make(130, FirmwareText::pattern(130)))));

    worker.start();
    QVERIFY(worker.wait(10000));

    termios after = {};
    ::tcgetattr(box.deviceFd(), &after);
    QCOMPARE(::cfgetospeed(&after), speed_t(B2400));
    QCOMPARE(after.c_cflag, before.c_cflag);
    // One block received shows that the run really used the port; settings nobody touched would
    // pass the checks above as well.
    QCOMPARE(box.blocks().size(), 1);
}

void tst_rwThread::lostPortEndsTheRun_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lostAtBlock");
    QTest::addColumn<bool>("endsInZero");

    QTest::newRow("before the third block's echo") << 1300 << 2 << false;
    // In this row the awaited echo would be 00h and no block follows. A failed read taken for that
    // byte would end the run as a success.
    QTest::newRow("before the echo of a last block ending in 00h") << 260 << 1 << true;
}

// An adapter pulled out during the transfer: no endless repeats, and no
// success either, but a message.
void tst_rwThread::lostPortEndsTheRun()
{
    QFETCH(int, count);
    QFETCH(int, lostAtBlock);
    QFETCH(bool, endsInZero);
    // Filled in once the simulator exists. No block can arrive before the worker is started, so
    // the callback does not meet the null pointer.
    BootLoaderSimulator *line = nullptr;
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.blockArrived = [&](int n) {
        if (n == lostAtBlock)
            line->hangUp();
    };
    BootLoaderSimulator box(behaviour);
    line = &box;
    pointCom1At(box.devicePath());
    QByteArray image = FirmwareText::pattern(count);
    if (endsInZero)
        image[(lostAtBlock + 1) * 130 - 1] = '\0';
    rwThread worker(QStringLiteral("COM1"), quickOptions(writeImage(FirmwareText::make(count, image))));
    RunRecord record;
    // The worker object belongs to this thread but sends from its own. A queued call would wait
    // for an event loop that does not run during wait(), so the handler is connected directly and
    // the record is read after the thread has ended.
    connect(&worker, &rwThread::ended, &worker, [&](const UpdateOutcome &outcome) {
        if (const auto message = outcome.windowMessage())
            record.messages.append({message->text, message->caption});
    }, Qt::DirectConnection);

    worker.start();
    // A run that kept repeating on the lost port would not end within this time and would fail
    // here.
    QVERIFY(worker.wait(5000));

    // The block at which the line went is the last one to arrive; it is not repeated.
    QCOMPARE(box.blocks().size(), lostAtBlock + 1);
    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages[0].text, QStringLiteral("Port Error"));
    QCOMPARE(record.messages[0].caption, QStringLiteral("Error"));
}

// Cancelled while an earlier, cancelled run still finishes its block: the
// box is neither restarted nor asked again.
void tst_rwThread::stoppedWhileWaitingForThePort()
{
    // Shared between this thread and the simulator's, hence atomic. While it is false, the
    // simulator holds back in blockArrived and the first block gets no echo.
    std::atomic<bool> release = false;
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.blockArrived = [&](int) {
        while (!release.load())
            std::this_thread::sleep_for(1ms);
    };
    BootLoaderSimulator box(behaviour);
    pointCom1At(box.devicePath());
    const QByteArray image = FirmwareText::pattern(1300);
    const rwThread::Options options = quickOptions(writeImage(FirmwareText::make(1300, image)));
    // The earlier run waits for its first echo until the later one is
    // waiting for the port; otherwise a slow start of the later thread could
    // find the port free again.
    rwThread::Options earlierOptions = options;
    earlierOptions.timing.readTimeout = 5s;
    rwThread earlier(QStringLiteral("COM1"), earlierOptions);
    rwThread later(QStringLiteral("COM1"), options);
    QSignalSpy laterClosed(&later, &rwThread::closeRequested);
    QVERIFY(laterClosed.isValid());
    std::atomic<bool> laterWaiting = false;
    connect(
        &later, &rwThread::waitingForPort, &later,
        [&] {
            // The stop must be requested before the flag is set: the test lets the earlier run go
            // as soon as it sees the flag, and the later worker could then take the port without
            // knowing of the stop.
            later.requestStop();
            laterWaiting.store(true);
        },
        Qt::DirectConnection);
    earlier.start();
    // Once the block has arrived, the earlier run surely holds the port, and the later one started
    // below has to wait for it.
    QTRY_COMPARE(box.blocks().size(), 1);
    earlier.requestStop();
    later.start();
    QTRY_VERIFY(laterWaiting.load());

    release.store(true);
    QVERIFY(earlier.wait(5000));
    QVERIFY(later.wait(5000));

    // The stream of a single run with one block: neither opening bytes nor a block of the later
    // worker may follow.
    QCOMPARE(box.received().toHex(), blockStream(image, 1).toHex());
    // The stopped worker never had the port but still asks its window to close, once.
    QCOMPARE(laterClosed.count(), 1);
}

// A box that stops taking bytes: once the line's buffers are full a write
// waits past the limit, and the run ends with a message instead of waiting for ever.
void tst_rwThread::blockedLineEndsTheRun()
{
    BootLoaderSimulator *line = nullptr;
    BootLoaderSimulator::Behaviour behaviour;
    behaviour.blockArrived = [&](int) {
        // The order counts: with reading stopped first, the bytes that fillLine puts on the line
        // stay there and the worker's next write finds no room.
        line->stopReading();
        line->fillLine();
    };
    // Without an echo the worker sends the block again after its time-out, and that write is the
    // one that gets stuck.
    behaviour.echo = [](int, const QByteArray &) { return std::nullopt; };
    BootLoaderSimulator box(behaviour);
    line = &box;
    pointCom1At(box.devicePath());
    rwThread::Options options = quickOptions(writeImage(FirmwareText::make(1300, FirmwareText::pattern(1300))));
    // Shorter than the 2 s of quickOptions, since this test waits the limit out in full.
    options.timing.handshakeLimit = 200ms;
    rwThread worker(QStringLiteral("COM1"), options);

    const RunRecord record = runOnce(worker);

    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages[0].text, QStringLiteral("The programmer does not take data: CTS or DSR stays off"));
    QCOMPARE(record.messages[0].caption, QStringLiteral("Error"));
    QCOMPARE(record.closeRequests, 1);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes[0].kind, UpdateOutcome::Kind::HandshakeTimedOut);
}

// A main with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(tst_rwThread)
#include "tst_rwthread.moc"
