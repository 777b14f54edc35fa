// veltra-cli driving four boxes at once, each a box model of the tests' own
// on a pseudo-terminal of its own: every byte each box took, and a box that
// goes silent mid-run while the others finish. The protocol's waits are
// shrunk by the test-only time scale.
#include "tests/cli/cliprocess.h"
#include "tests/cli/ptyboxmodel.h"
#include "production/serialnumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Every test starts with a fresh CliProcess and four running box models. It runs veltra-cli
// against their device paths, then checks both sides: what the program reported, and the bytes the
// boxes recorded.
class tst_VeltraCliPorts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fourBoxesProgrammedAtOnce();
    void oneBoxGoesSilentTheOthersFinish();
    void sameBoxTwiceIsRefused();

private:
    CliProcess::Result Run(const QStringList &arguments);
    QStringList PortArguments() const;

    std::unique_ptr<CliProcess> m_cli;
    // The order matters: box i is the i-th -p on the command line, and the tests expect entry i of
    // the JSON and row i + 1 of the table to be about it.
    std::vector<std::unique_ptr<PtyBoxModel>> m_boxes;
};

namespace {

// Length of the images the tests write, and the part of a box's storage they compare.
constexpr qint64 ChipSize = 256;

// Has to agree with the --serial-at 16, --serial-width 2 and --serial-encoding le given on the
// command line. The number 0x4101 becomes the bytes 01 41 at offsets 0x10 and 0x11.
SerialLayout Layout()
{
    SerialLayout layout;
    layout.offset = 0x10;
    layout.width = 2;
    layout.encoding = SerialEncoding::LittleEndian;
    return layout;
}

} // namespace

// Runs before every test function, so faults set on a box or files left by one test do not reach
// the next.
void tst_VeltraCliPorts::init()
{
    m_cli = std::make_unique<CliProcess>();
    QVERIFY(m_cli->isValid());
    m_cli->SetVariable(QStringLiteral("VELTRA_TEST_TIME_SCALE"), QStringLiteral("0.05"));
    m_boxes.clear();
    for (int i = 0; i < 4; ++i) {
        m_boxes.push_back(std::make_unique<PtyBoxModel>());
        // A machine that offers no pseudo-terminal skips the test instead of failing it.
        if (!m_boxes.back()->Start())
            QSKIP("no pseudo-terminal to be had");
        // The chip starts out all zeros, so the stamped image found there later must have come
        // from the run.
        m_boxes.back()->SetChip(QByteArray(PtyBoxModel::EepromSize, '\0'));
    }
}

// Runs after every test function, also after a failed one, and ends the box models before the next
// init() starts new ones.
void tst_VeltraCliPorts::cleanup()
{
    m_boxes.clear();
    m_cli.reset();
}

// Gives "-p path" four times, in the order of m_boxes.
QStringList tst_VeltraCliPorts::PortArguments() const
{
    QStringList arguments;
    for (const auto &box : m_boxes)
        arguments << QStringLiteral("-p") << box->DevicePath();
    return arguments;
}

// Puts the options common to the runs and the four ports first; the caller's arguments follow,
// ending in the command word and its file.
CliProcess::Result tst_VeltraCliPorts::Run(const QStringList &arguments)
{
    return m_cli->Run(QStringList{QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("TMS370C742A")} + PortArguments() + arguments);
}

// Each box gets the image with a number of its own, then is read back.
void tst_VeltraCliPorts::fourBoxesProgrammedAtOnce()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(ChipSize, 5));
    const CliProcess::Result result = Run({QStringLiteral("--json"), QStringLiteral("--serial-at"), QStringLiteral("16"),
                                           QStringLiteral("--serial-width"), QStringLiteral("2"), QStringLiteral("--serial-encoding"),
                                           QStringLiteral("le"), QStringLiteral("--serial-state"), m_cli->FilePath(QStringLiteral("serial.json")),
                                           QStringLiteral("--serial-start"), QStringLiteral("0x4100"), QStringLiteral("program"), image});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject outcome = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(outcome.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
    const QJsonArray ports = outcome.value(QStringLiteral("ports")).toArray();
    // Checked before the loop, which takes one entry for each box.
    QCOMPARE(ports.size(), 4);
    // A set, because which port gets which number is left open. A number given out twice would
    // leave fewer than four members and fail the comparison at the end.
    QSet<quint64> serials;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const PtyBoxModel &box = *m_boxes.at(i);
        const QJsonObject entry = ports.at(qsizetype(i)).toObject();
        QCOMPARE(entry.value(QStringLiteral("port")).toString(), box.DevicePath());
        QCOMPARE(entry.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        // Read as decimal: 0x4100 has to appear as "16640". Text that is not a decimal number
        // would turn into 0 and fail below.
        const quint64 serial = entry.value(QStringLiteral("serial")).toString().toULongLong();
        serials.insert(serial);
        // The expected image is built from the number reported for this very port, so a report
        // that mixes up two ports fails. The result is dereferenced unchecked, which holds since
        // numbers up to 0x4103 fit two bytes.
        const QByteArray sent = *Layout().stamp(Pattern(ChipSize, 5), ChipSize, serial);
        // The whole conversation is compared: 3 bytes, the 256 of the image and 3 more, 262 in
        // all. A byte lost, repeated or meant for another box shows up here.
        QCOMPARE(box.ReceivedBytes(), QByteArray("ypc") + sent + QByteArray("yrc"));
        QCOMPARE(box.Chip().left(ChipSize), sent);
    }
    QCOMPARE(serials, (QSet<quint64>{0x4100, 0x4101, 0x4102, 0x4103}));
}

// The third box stops listening a hundred bytes into its image: its read-back
// finds it silent, the others finish and are told as they are.
void tst_VeltraCliPorts::oneBoxGoesSilentTheOthersFinish()
{
    PtyBoxModel::Faults deaf;
    deaf.deafAfterReceived = 100;
    // Index 2 is the third box; the checks below rely on the same index.
    m_boxes.at(2)->SetFaults(deaf);
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(ChipSize, 6));
    const QString log = m_cli->FilePath(QStringLiteral("log.csv"));
    const CliProcess::Result result = Run({QStringLiteral("--log"), log, QStringLiteral("--verify"), QStringLiteral("read-back"),
                                           QStringLiteral("program"), image});
    // One failed port is enough to make the whole run end with 1, though three boxes succeeded.
    QCOMPARE(result.exitCode, 1);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (i == 2)
            continue;
        QCOMPARE(m_boxes.at(i)->ReceivedBytes(), QByteArray("ypc") + Pattern(ChipSize, 6) + QByteArray("yrc"));
    }
    // The line still carried all of it; the box no longer listened.
    QCOMPARE(m_boxes.at(2)->ReceivedBytes(), QByteArray("ypc") + Pattern(ChipSize, 6) + QByteArray("yrc"));
    const QStringList table = QString::fromUtf8(result.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header and one row for each box; the empty piece after the last newline has been dropped.
    QCOMPARE(table.size(), 5);
    QVERIFY(table.at(0).startsWith(QLatin1String("PORT")));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(table.at(i + 1).startsWith(m_boxes.at(size_t(i))->DevicePath()));
        // Works both ways: row 2 must say refused and the other rows must not. The blanks around
        // the word make it match a table cell of its own.
        QCOMPARE(table.at(i + 1).contains(QLatin1String(" refused ")), i == 2);
    }
    QVERIFY(result.err.contains(m_boxes.at(2)->DevicePath().toUtf8() + ": verify"));
    const QList<QByteArray> lines = ReadFile(log).split('\n');
    QCOMPARE(lines.size(), 6); // header, four lines, the end
    QByteArrayList refused;
    // The refused line is searched for, not expected at a fixed place, so the test does not depend
    // on the order in which the ports were logged.
    for (const QByteArray &line : lines) {
        if (line.contains(",refused,"))
            refused.append(line);
    }
    QCOMPARE(refused.size(), 1);
    // The commas on both sides make the path match a complete field.
    QVERIFY(refused.first().contains("," + m_boxes.at(2)->DevicePath().toUtf8() + ","));
}

void tst_VeltraCliPorts::sameBoxTwiceIsRefused()
{
    const QString image = WriteFile(m_cli->FilePath(QStringLiteral("image.bin")), Pattern(ChipSize, 7));
    const QString path = m_boxes.front()->DevicePath();
    const QString link = m_cli->FilePath(QStringLiteral("box-link"));
    // A link gives the same device a second name, so comparing the two -p texts would not reveal
    // the clash.
    QVERIFY(QFile::link(path, link));
    // Calls m_cli directly, since Run() would add all four boxes as ports.
    const CliProcess::Result result = m_cli->Run({QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("TMS370C742A"),
                                                  QStringLiteral("-p"), path, QStringLiteral("-p"), link, QStringLiteral("erase")});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.contains("leads to a box another port of the command already drives"));
    // Nothing reached the box: the command was refused before its first byte was sent.
    QCOMPARE(m_boxes.front()->ReceivedBytes(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_VeltraCliPorts)
#include "tst_veltracli_ports.moc"
