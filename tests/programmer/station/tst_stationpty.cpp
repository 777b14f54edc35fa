// The production station on four boxes behind pseudo-terminals: the tests'
// box model answers the protocol as a box does, the window finds the boxes'
// devices in the machine's port list, and the protocol's waits run on the
// wall clock shrunk twenty times. One box keeps a worn cell and fails its
// read-back, one goes deaf in the middle of its image. Stop and close come
// at chosen points of the chips, where the boxes' clock holds every chip
// until the test lets it go.
#include "production/serialnumber.h"
#include "station/boxtile.h"
#include "station/stationwindow.h"
#include "tests/cli/cliprocess.h"
#include "tests/cli/ptyboxmodel.h"
#include "tests/programmer/station/ptystation.h"
#include "tests/support/recordingdialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 ChipSize = 256;
constexpr quint64 Start = 0x4100;

SerialLayout Layout()
{
    SerialLayout layout;
    layout.offset = 0x10;
    layout.width = 2;
    layout.encoding = SerialEncoding::LittleEndian;
    return layout;
}

QByteArray Stamped(quint64 serial)
{
    return *Layout().stamp(Pattern(ChipSize, 9), ChipSize, serial);
}

QString Field(const QJsonObject &line, const char *key)
{
    return line.value(QLatin1String(key)).toString();
}

} // namespace

class tst_StationPty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failingAndSilentBoxes();
    void stopAndCloseDuringEachPhase_data();
    void stopAndCloseDuringEachPhase();

private:
    // The window on the boxes, the job opened and every box ticked.
    void openWindow(const std::shared_ptr<Gate> &gate);
    QList<QJsonObject> logLines() const;
    QJsonObject state() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<std::unique_ptr<PtyBoxModel>> m_boxes;
    PtyPorts m_ports;
    RecordingDialogs m_dialogs;
    RealClock m_clock;
    std::unique_ptr<StationWindow> m_window;
};

void tst_StationPty::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_StationPty::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs.Clear();
    m_boxes.clear();
    m_ports.devices.clear();
    for (int i = 0; i < 4; ++i) {
        m_boxes.push_back(std::make_unique<PtyBoxModel>());
        if (!m_boxes.back()->Start())
            QSKIP("no pseudo-terminal to be had");
        m_boxes.back()->SetChip(QByteArray(PtyBoxModel::EepromSize, '\0'));
        m_ports.devices << m_boxes.back()->DevicePath();
    }
    WriteFile(m_dir->filePath(QStringLiteral("image.bin")), Pattern(ChipSize, 9));
}

void tst_StationPty::cleanup()
{
    m_window.reset();
    m_boxes.clear();
    m_dir.reset();
}

void tst_StationPty::openWindow(const std::shared_ptr<Gate> &gate)
{
    // The job names no ports: the operator ticks the boxes the window lists.
    const QString job = WriteFile(m_dir->filePath(QStringLiteral("job.json")), R"({"operation": "program", "chip": "TMS370C742A",
        "image": "image.bin", "verify": "read-back", "log": "chips.jsonl",
        "serial": {"at": "0x10", "width": 2, "encoding": "le", "state": "serial.json", "start": "0x4100"}})");
    m_window = std::make_unique<StationWindow>(m_dialogs, m_clock, m_ports, GatedRound(gate));
    QVERIFY(m_window->openJob(job));
    for (const QString &device : std::as_const(m_ports.devices))
        m_window->setBoxTicked(device, true);
    QCOMPARE(m_window->tickedBoxes(), m_ports.devices);
}

QList<QJsonObject> tst_StationPty::logLines() const
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : ReadFile(m_dir->filePath(QStringLiteral("chips.jsonl"))).split('\n')) {
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

QJsonObject tst_StationPty::state() const
{
    return QJsonDocument::fromJson(ReadFile(m_dir->filePath(QStringLiteral("serial.json")))).object();
}

// Boxes 1 and 4 pass; box 2 keeps a worn cell and its read-back finds it;
// box 3 hears nothing after 100 bytes and its read-back gets no answer.
// Each tile says so, the counters count it, and only the chips that passed
// use their numbers up: box 2's goes back, box 3's chip may hold its number,
// which is given up with a line of its own.
void tst_StationPty::failingAndSilentBoxes()
{
    PtyBoxModel::Faults worn;
    worn.weakCell = 0x20;
    m_boxes.at(1)->SetFaults(worn);
    PtyBoxModel::Faults deaf;
    deaf.deafAfterReceived = 100;
    m_boxes.at(2)->SetFaults(deaf);
    openWindow(std::make_shared<Gate>(Gate::At::Nowhere));
    QVERIFY2(m_window->startRound(), qPrintable(m_window->status()->text()));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->startButton()->isEnabled(), 120000);

    // The numbers are taken out in the order of the boxes.
    const QList<quint64> serials{Start, Start + 1, Start + 2, Start + 3};
    const QList<bool> passes{true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        const QString port = m_ports.devices.at(i);
        const BoxTile *tile = m_window->tile(port);
        QVERIFY(tile);
        QCOMPARE(tile->tile().phase(), passes.at(i) ? StationTile::Phase::Pass : StationTile::Phase::Fail);
        QCOMPARE(tile->wordLabel()->text(), QString::fromLatin1(passes.at(i) ? "PASS" : "FAIL"));
        QCOMPARE(tile->tile().serial(), passes.at(i) ? QString::number(serials.at(i)) : QString());
        QCOMPARE(tile->tile().reason().isEmpty(), passes.at(i));
        QVERIFY(!tile->tile().crc32().isEmpty());
    }
    QCOMPARE(m_window->tile(m_ports.devices.at(1))->tile().reason(), QStringLiteral("the chip differs from the image after programming"));
    QCOMPARE(m_window->tally().passed(), 2);
    QCOMPARE(m_window->tally().failed(), 2);
    QVERIFY2(m_window->counters()->text().startsWith(QStringLiteral("Passed: 2    Failed: 2    Yield: 50.0%")), qPrintable(m_window->counters()->text()));
    QVERIFY2(m_window->counters()->text().endsWith(QStringLiteral("Next serial number: %1").arg(Start + 1)), qPrintable(m_window->counters()->text()));
    // The table of the last chips shows a number only beside a PASS.
    QTableWidget *table = m_window->chipTable();
    QCOMPARE(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const int box = int(m_ports.devices.indexOf(table->item(row, 1)->text()));
        QVERIFY(box >= 0);
        QCOMPARE(table->item(row, 2)->text(), passes.at(box) ? QString::number(serials.at(box)) : QString());
        QCOMPARE(table->item(row, 3)->text(), QString::fromLatin1(passes.at(box) ? "PASS" : "FAIL"));
    }

    // The boxes that passed took their image with their number, then the
    // read-back: the faults of the others changed nothing for them.
    for (const int i : {0, 3}) {
        QCOMPARE(m_boxes.at(i)->ReceivedBytes(), QByteArray("ypc") + Stamped(serials.at(i)) + QByteArray("yrc"));
        QCOMPARE(m_boxes.at(i)->Chip().left(ChipSize), Stamped(serials.at(i)));
    }
    QCOMPARE(m_boxes.at(1)->Chip().at(0x20), '\0');
    QCOMPARE(m_boxes.at(1)->Chip().mid(0x21, ChipSize - 0x21), Stamped(serials.at(1)).mid(0x21));
    QCOMPARE(m_boxes.at(2)->ReceivedBytes(), QByteArray("ypc") + Stamped(serials.at(2)) + QByteArray("yrc"));

    // The log: a line for every chip with its number, and the deaf box's
    // number given up in a line of its own.
    QHash<QString, QStringList> results;
    for (const QJsonObject &line : logLines()) {
        const int box = int(m_ports.devices.indexOf(Field(line, "port")));
        QVERIFY2(box >= 0, qPrintable(Field(line, "port")));
        QCOMPARE(Field(line, "serial"), QString::number(serials.at(box)));
        results[Field(line, "port")] << Field(line, "result");
    }
    QCOMPARE(results.value(m_ports.devices.at(0)), QStringList{QStringLiteral("ok")});
    QCOMPARE(results.value(m_ports.devices.at(3)), QStringList{QStringLiteral("ok")});
    QCOMPARE(results.value(m_ports.devices.at(1)).size(), 1);
    QVERIFY(results.value(m_ports.devices.at(1)).first() != QLatin1String("ok"));
    QCOMPARE(results.value(m_ports.devices.at(2)).size(), 2);
    QCOMPARE(results.value(m_ports.devices.at(2)).last(), QStringLiteral("skipped"));
    // Box 2's number goes to the next chip; none stays in use.
    const QJsonObject numbers = state();
    QCOMPARE(Field(numbers, "next"), QString::number(Start + 4));
    QCOMPARE(numbers.value(QStringLiteral("in_use")).toArray(), QJsonArray());
    QCOMPARE(numbers.value(QStringLiteral("returned")).toArray().size(), 1);
    QCOMPARE(numbers.value(QStringLiteral("returned")).toArray().first().toVariant().toULongLong(), serials.at(1));
}

// Stop, or close the window and say Yes, with every box's chip held at a
// point of its way: at once (while the round still opens its job, before the
// window hears back: no chip begins and the window does not ask), before the
// round took its numbers, as each chip begins, in the middle of PROGRAM's
// data, in the read-back.
void tst_StationPty::stopAndCloseDuringEachPhase_data()
{
    QTest::addColumn<int>("at");
    // How many holds come before the stop.
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("close");
    struct Phase
    {
        const char *name;
        Gate::At at;
        int held;
    };
    const QList<Phase> phases{{"at once", Gate::At::ChipBegins, 0},
                              {"before the numbers are taken", Gate::At::RoundBegins, 1},
                              {"as each chip begins", Gate::At::ChipBegins, 4},
                              {"during PROGRAM's data", Gate::At::ProgramData, 4},
                              {"during the read-back", Gate::At::ReadBack, 4}};
    for (const Phase &phase : phases) {
        QTest::addRow("stop %s", phase.name) << int(phase.at) << phase.held << false;
        QTest::addRow("close %s", phase.name) << int(phase.at) << phase.held << true;
    }
}

void tst_StationPty::stopAndCloseDuringEachPhase()
{
    QFETCH(int, at);
    QFETCH(int, held);
    QFETCH(bool, close);
    const auto gate = std::make_shared<Gate>(Gate::At(at));
    openWindow(gate);
    if (close) {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QSignalSpy closed(m_window.get(), &StationWindow::closedAfterRound);
    QVERIFY2(m_window->startRound(), qPrintable(m_window->status()->text()));
    QTRY_COMPARE_WITH_TIMEOUT(gate->held(), held, 60000);
    // Nothing above let the window hear that the opening is over.
    const bool opening = held == 0;
    if (close) {
        const qsizetype asked = m_dialogs.Messages().size();
        if (!opening)
            m_dialogs.AnswerMessages({Dialogs::Answer::Yes});
        m_window->close();
        QCOMPARE(m_dialogs.Messages().size(), asked + (opening ? 0 : 1));
        QVERIFY(m_window->closingAfterRound());
    } else {
        m_window->stopRound();
    }
    gate->release();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->roundRunning(), 120000);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->startButton()->isEnabled(), 10000);
    if (close) {
        QCOMPARE(closed.size(), 1);
        QVERIFY(!m_window->isVisible());
    }

    // The round ended with a result for every box, none of them a pass; or,
    // stopped while it opened, with no chip at all.
    QCOMPARE(m_window->tally().failed(), opening ? 0 : 4);
    QCOMPARE(m_window->chipTable()->rowCount(), opening ? 0 : 4);
    for (const QString &port : std::as_const(m_ports.devices))
        QCOMPARE(m_window->tile(port)->tile().phase(), opening ? StationTile::Phase::Idle : StationTile::Phase::Fail);
    if (opening)
        QCOMPARE(gate->held(), 0);

    const bool begun = gate->at() == Gate::At::ProgramData || gate->at() == Gate::At::ReadBack;
    for (int i = 0; i < 4; ++i) {
        const QByteArray received = m_boxes.at(i)->ReceivedBytes();
        if (!begun) {
            // Not begun: nothing went to the box.
            QCOMPARE(received, QByteArray());
            continue;
        }
        // PROGRAM's data is never cut: the whole image went, with the number.
        const quint64 serial = Start + quint64(i);
        QVERIFY2(received.startsWith(QByteArray("ypc") + Stamped(serial)), received.toHex().constData());
        QCOMPARE(m_boxes.at(i)->Chip().left(ChipSize), Stamped(serial));
        // Stopped in its data, the box is asked nothing after it.
        if (gate->at() == Gate::At::ProgramData)
            QCOMPARE(qint64(received.size()), 3 + ChipSize);
    }

    // No number stays reserved, and every number that left the pool (not
    // handed back) is in a log line.
    const QJsonObject numbers = state();
    QCOMPARE(numbers.value(QStringLiteral("in_use")).toArray(), QJsonArray());
    QSet<quint64> returned;
    for (const QJsonValue &value : numbers.value(QStringLiteral("returned")).toArray())
        returned.insert(value.toVariant().toULongLong());
    QSet<quint64> logged;
    QSet<quint64> skipped;
    for (const QJsonObject &line : logLines()) {
        QVERIFY(Field(line, "result") != QLatin1String("ok"));
        logged.insert(Field(line, "serial").toULongLong());
        if (Field(line, "result") == QLatin1String("skipped"))
            skipped.insert(Field(line, "serial").toULongLong());
    }
    const quint64 next = numbers.isEmpty() ? Start : Field(numbers, "next").toULongLong();
    for (quint64 serial = Start; serial < next; ++serial)
        QVERIFY2(returned.contains(serial) || logged.contains(serial), qPrintable(QString::number(serial)));
    // A chip that took its data may hold its number: that number is given up
    // for good, never handed back; one that got nothing hands it back.
    for (int i = 0; i < 4 && next > Start; ++i) {
        const quint64 serial = Start + quint64(i);
        QCOMPARE(skipped.contains(serial), begun);
        QCOMPARE(returned.contains(serial), !begun);
    }
}

QTEST_MAIN(tst_StationPty)
#include "tst_stationpty.moc"
