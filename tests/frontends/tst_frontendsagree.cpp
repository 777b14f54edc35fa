#include "cli/chiprun.h"
#include "cli/progressrenderer.h"
#include "formats/imagefile.h"
#include "safety/datafolders.h"
#include "tests/programmer/window/operationsfixture.h"
#include "window/optionsmenu.h"

#include <QAction>
#include <QRegularExpression>
#include <QtTest>

namespace {

const int Chip = OperationsFixture::TMS370CX42A; // TMS370C742A, 256 bytes
const QString IntelHexFilter = ImageFormats::IntelHexFilter;

// What a front end said about the chip against the file.
struct Answer
{
    bool matches = false;
    qint64 differences = 0;
    qint64 compared = 0;
    qint64 notCompared = 0;

    friend bool operator==(const Answer &, const Answer &) = default;
};

QString Text(const Answer &answer)
{
    return QStringLiteral("matches %1, %2 differences of %3 compared, %4 not compared")
        .arg(answer.matches)
        .arg(answer.differences)
        .arg(answer.compared)
        .arg(answer.notCompared);
}

qint64 Number(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

} // namespace

Q_DECLARE_METATYPE(ImageFormat)

class tst_FrontEndsAgree : public QObject
{
    Q_OBJECT

private slots:
    void verifyAgainstFile_data();
    void verifyAgainstFile();

private:
    Answer Window(const QByteArray &chip, const QString &path, ImageFormat format);
    Answer CommandLine(const QByteArray &chip, const QString &path, ImageFormat format);

    QTemporaryDir m_folder;
};

void tst_FrontEndsAgree::verifyAgainstFile_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<qint64>("compared");

    const QByteArray chip = AllByteValues(256);
    QByteArray erasedTail = chip;
    erasedTail.replace(200, 56, QByteArray(56, char(0xFF)));
    QByteArray different = chip;
    different[0x10] = 0;
    different[0x80] = 0;
    QByteArray sparse(256, char(0xFF));
    sparse.replace(0, 16, chip.left(16));
    sparse.replace(0x80, 16, chip.mid(0x80, 16));
    QByteArray sparseText = ImageFile::encode(sparse, ImageFormat::IntelHex);
    // Drop the records of the FFh stretches: the file gives 32 positions.
    QList<QByteArray> lines = sparseText.split('\n');
    QByteArray kept;
    for (const QByteArray &line : lines) {
        if (!line.contains("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"))
            kept += line + '\n';
    }

    QTest::newRow("same") << chip << chip << ImageFormat::Raw << true << qint64(256);
    QTest::newRow("chip with an erased tail against a shorter file")
        << erasedTail << chip.left(200) << ImageFormat::Raw << true << qint64(200);
    QTest::newRow("longer file") << chip << chip + "tail" << ImageFormat::Raw << true << qint64(256);
    QTest::newRow("different file") << chip << different << ImageFormat::Raw << false << qint64(256);
    QTest::newRow("sparse Intel HEX file") << chip << kept.trimmed() + '\n' << ImageFormat::IntelHex << true << qint64(32);
}

void tst_FrontEndsAgree::verifyAgainstFile()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(ImageFormat, format);
    QFETCH(bool, matches);
    QFETCH(qint64, compared);
    const QString path = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    const Answer window = Window(chip, path, format);
    const Answer commandLine = CommandLine(chip, path, format);
    QVERIFY2(window == commandLine, qPrintable(Text(window) + QStringLiteral(" / ") + Text(commandLine)));
    QCOMPARE(window.matches, matches);
    QCOMPARE(window.compared, compared);
    QCOMPARE(window.notCompared, 256 - compared);
}

Answer tst_FrontEndsAgree::Window(const QByteArray &chip, const QString &path, ImageFormat format)
{
    VirtualClock clock;
    OperationsFixture f(clock, Chip);
    QTemporaryDir data;
    f.window->SetDataFolders(DataFolders(data.path()));
    f.box->SetEeprom(chip + QByteArray(256, char(0xFF)));
    f.dialogs.AnswerFiles({path});
    if (format == ImageFormat::IntelHex)
        f.dialogs.AnswerFilters({IntelHexFilter});
    f.dialogs.AnswerMessages({Dialogs::Answer::No});
    f.window->mnuOptions()->verifyAgainstFileEntry()->trigger();

    const QString report = f.dialogs.Texts().isEmpty() ? QString() : f.dialogs.Texts().last();
    Answer answer;
    answer.matches = report.contains(QStringLiteral("The chip matches the file"));
    answer.differences = Number(report, QStringLiteral("differ in (\\d+) of"));
    answer.compared = answer.matches ? Number(report, QStringLiteral("all (\\d+) bytes are the same"))
                                     : Number(report, QStringLiteral("differ in \\d+ of (\\d+) bytes"));
    answer.notCompared = Number(report, QStringLiteral("the (\\d+) it does not give"));
    return answer;
}

Answer tst_FrontEndsAgree::CommandLine(const QByteArray &chip, const QString &path, ImageFormat format)
{
    const QString simChip = m_folder.filePath(QStringLiteral("sim.eeprom"));
    QFile::remove(simChip);
    {
        VirtualClock clock;
        SimulatedProgrammer box(clock);
        box.SetStorageFile(simChip);
        box.SetEeprom(chip + QByteArray(256, char(0xFF)));
    }
    CliOptions options;
    options.command = CliCommand::Verify;
    options.port = QStringLiteral("simulator");
    options.chip = QStringLiteral("TMS370CX42A");
    options.against = path;
    options.format = format == ImageFormat::IntelHex ? QStringLiteral("ihex") : QString();
    options.simChip = simChip;
    options.simInstant = true;
    options.quiet = true;
    PortTarget target;
    target.kind = PortTarget::Kind::Simulator;
    ProgressRenderer progress(ProgressRenderer::Style::Silent, [](const QString &) {});
    const CliOutcome outcome = ChipRun(options, DeviceCatalogue::Devices.at(Chip), target, progress).Run();

    Answer answer;
    answer.matches = outcome.exitStatus == ExitStatus::Success;
    answer.differences = outcome.differences ? outcome.differences->size() : 0;
    answer.notCompared = outcome.notCompared.value_or(-1);
    answer.compared = 256 - answer.notCompared;
    return answer;
}

QTEST_MAIN(tst_FrontEndsAgree)
#include "tst_frontendsagree.moc"
