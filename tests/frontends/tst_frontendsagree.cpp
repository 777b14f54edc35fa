/*
 * Runs the same verify or PROGRAM job through the window's menu and operations and through the
 * command line's ChipRun, both on simulated hardware, and requires the two ChipJobVerdict values
 * to be equal. Each data row writes its input to a file in a shared temporary folder, and both
 * sides then read that file. Window and WindowProgram build a fresh fixture per call, while
 * CommandLine and CommandLineProgram fill in CliOptions and hand them to RunCommandLine, which
 * prepares a simulated chip. Once the verdicts agree, the row's expected values are checked on the
 * window's one alone, since equality covers the other.
 */
#include "cli/chiprun.h"
#include "cli/progressrenderer.h"
#include "formats/imagefile.h"
#include "safety/datafolders.h"
#include "tests/programmer/window/operationsfixture.h"
#include "window/chipoperations.h"
#include "window/optionsmenu.h"

#include <QAction>
#include <QtTest>

namespace {

// Serves both as the fixture's chip and as the index into DeviceCatalogue::Devices, so the chip
// name that RunCommandLine puts in the options has to name the same device.
const int Chip = OperationsFixture::TMS370CX42A; // TMS370C742A, 256 bytes
const QString IntelHexFilter = ImageFormats::IntelHexFilter;

using Step = ChipJobVerdict::Step;
using Kind = ChipJobVerdict::Kind;

// What goes wrong around a PROGRAM, the same for both front ends.
enum class Fault { None, WornCell, NoBox };

// Spells out a verdict for the failure message, enums as their numbers. A verdict with no first
// difference shows -1, which cannot be mistaken for a position.
QString Text(const std::optional<ChipJobVerdict> &verdict)
{
    if (!verdict)
        return QStringLiteral("no verdict");
    // Each arg() fills the lowest-numbered marker still left, so the calls below must stay in the
    // order of %1 to %11.
    return QStringLiteral("step %1, kind %2, failure %3, first %4, %5 differences of %6 compared, %7 not compared, "
                          "%8 of %9 came, %10 bytes, program %11")
        .arg(int(verdict->step))
        .arg(int(verdict->kind))
        .arg(int(verdict->failure))
        .arg(verdict->firstDifference.value_or(-1))
        .arg(verdict->differences)
        .arg(verdict->compared)
        .arg(verdict->notCompared)
        .arg(verdict->came)
        .arg(verdict->chipSize)
        .arg(verdict->bytes)
        .arg(int(verdict->program));
}

} // namespace

// QFETCH and addColumn carry these types through QVariant. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(ChipJobVerdict::Step)
Q_DECLARE_METATYPE(ChipJobVerdict::Kind)
Q_DECLARE_METATYPE(ImageFormat)

class tst_FrontEndsAgree : public QObject
{
    Q_OBJECT

private slots:
    void verifyAgainstFile_data();
    void verifyAgainstFile();
    void program_data();
    void program();

private:
    std::optional<ChipJobVerdict> Window(const QByteArray &chip, const QString &path, ImageFormat format);
    std::optional<ChipJobVerdict> CommandLine(const QByteArray &chip, const QString &path, ImageFormat format);
    std::optional<ChipJobVerdict> WindowProgram(const QString &path, Fault fault);
    std::optional<ChipJobVerdict> CommandLineProgram(const QString &path, Fault fault);
    CliOutcome RunCommandLine(CliOptions options, const QByteArray &chip);

    // Shared by all rows: it holds their input files and the command line's simulated chip, and is
    // deleted with the test object.
    QTemporaryDir m_folder;
    // The command line's PROGRAMs on the simulator so far: the simulator
    // counts them to know which one meets the worn cell.
    int m_cliPrograms = 0;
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
    // Positions 200 to 255 become FFh, so the 200-byte file of the second row covers everything on
    // the chip that is not erased.
    erasedTail.replace(200, 56, QByteArray(56, char(0xFF)));
    QByteArray different = chip;
    different[0x10] = 0;
    different[0x80] = 0;
    QByteArray sparse(256, char(0xFF));
    // Two stretches of 16 bytes, at 0 and 80h, keep the chip's values, and the rest is FFh.
    sparse.replace(0, 16, chip.left(16));
    sparse.replace(0x80, 16, chip.mid(0x80, 16));
    QByteArray sparseText = ImageFile::encode(sparse, ImageFormat::IntelHex);
    // Drop the records of the FFh stretches: the file gives 32 positions.
    QList<QByteArray> lines = sparseText.split('\n');
    // A line with 32 F digits in a row holds 16 bytes of FFh. Without those lines the file names
    // only 2 x 16 = 32 positions, and the other 224 must count as not compared.
    QByteArray kept;
    for (const QByteArray &line : lines) {
        if (!line.contains("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"))
            kept += line + '\n';
    }

    QTest::newRow("same") << chip << chip << ImageFormat::Raw << true << qint64(256);
    QTest::newRow("chip with an erased tail against a shorter file")
        << erasedTail << chip.left(200) << ImageFormat::Raw << true << qint64(200);
    // The file has 260 bytes for a chip of 256: the four extra ones neither count as compared nor
    // spoil the match.
    QTest::newRow("longer file") << chip << chip + "tail" << ImageFormat::Raw << true << qint64(256);
    QTest::newRow("different file") << chip << different << ImageFormat::Raw << false << qint64(256);
    // Splitting text that ends in a newline yields an empty last piece, which the loop turns into
    // a blank line; trimming and adding one newline removes it.
    QTest::newRow("sparse Intel HEX file") << chip << kept.trimmed() + '\n' << ImageFormat::IntelHex << true << qint64(32);
}

void tst_FrontEndsAgree::verifyAgainstFile()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, file);
    QFETCH(ImageFormat, format);
    QFETCH(bool, matches);
    QFETCH(qint64, compared);
    // The row's name with hyphens for spaces, such as "longer-file", gives each row a file of its
    // own.
    const QString path = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    const std::optional<ChipJobVerdict> window = Window(chip, path, format);
    const std::optional<ChipJobVerdict> commandLine = CommandLine(chip, path, format);
    // Two empty optionals compare equal, so the window's verdict must exist as well; otherwise two
    // jobs that never reported would pass.
    QVERIFY2(window && window == commandLine, qPrintable(Text(window) + QStringLiteral(" / ") + Text(commandLine)));
    QCOMPARE(window->passed(), matches);
    QCOMPARE(window->step, matches ? Step::None : Step::Comparison);
    QCOMPARE(window->compared, compared);
    // The two counts always add up to the chip's 256 bytes: the 200-byte file leaves 56 not
    // compared.
    QCOMPARE(window->notCompared, 256 - compared);
}

// PROGRAM with the chip read back after it: the same verdict from both.
void tst_FrontEndsAgree::program_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Step>("step");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<ChipJobOutcome::ProgramVerdict>("program");
    using Program = ChipJobOutcome::ProgramVerdict;
    QTest::newRow("read back and right") << Fault::None << Step::None << Kind::Passed << Program::Passed;
    // The worn cell shows up only in the read-back, hence the Verify step, whereas a missing box
    // fails the operation itself before anything is written.
    QTest::newRow("worn cell") << Fault::WornCell << Step::Verify << Kind::Differs << Program::Rejected;
    QTest::newRow("no box") << Fault::NoBox << Step::Operation << Kind::Failed << Program::NotWritten;
}

void tst_FrontEndsAgree::program()
{
    QFETCH(Fault, fault);
    QFETCH(Step, step);
    QFETCH(Kind, kind);
    QFETCH(ChipJobOutcome::ProgramVerdict, program);
    const QString path = m_folder.filePath(QStringLiteral("image.bin"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(Reversed(256));
    out.close();

    const std::optional<ChipJobVerdict> window = WindowProgram(path, fault);
    const std::optional<ChipJobVerdict> commandLine = CommandLineProgram(path, fault);
    QVERIFY2(window && window == commandLine, qPrintable(Text(window) + QStringLiteral(" / ") + Text(commandLine)));
    QCOMPARE(window->step, step);
    QCOMPARE(window->kind, kind);
    QCOMPARE(window->program, program);
}

std::optional<ChipJobVerdict> tst_FrontEndsAgree::Window(const QByteArray &chip, const QString &path, ImageFormat format)
{
    VirtualClock clock;
    OperationsFixture f(clock, Chip);
    QTemporaryDir data;
    f.window->SetDataFolders(DataFolders(data.path()));
    f.box->SetEeprom(chip + QByteArray(256, char(0xFF)));
    // The answers are queued before the trigger because the job asks for them while it runs, and
    // its verdict is read as soon as trigger() returns.
    f.dialogs.AnswerFiles({path});
    if (format == ImageFormat::IntelHex)
        f.dialogs.AnswerFilters({IntelHexFilter});
    f.dialogs.AnswerMessages({Dialogs::Answer::No});
    f.window->mnuOptions()->verifyAgainstFileEntry()->trigger();
    return f.window->Operations().LastVerdict();
}

std::optional<ChipJobVerdict> tst_FrontEndsAgree::WindowProgram(const QString &path, Fault fault)
{
    VirtualClock clock;
    OperationsFixture f(clock, Chip);
    QTemporaryDir data;
    f.window->SetDataFolders(DataFolders(data.path()));
    // Counterpart of the "read-back" option in CommandLineProgram; the two must be switched on
    // together for the verdicts to be comparable.
    f.window->mnuOptions()->verifyAfterProgramEntry()->setChecked(true);
    if (fault == Fault::WornCell)
        f.box->SetWeakCell(0);
    if (fault == Fault::NoBox)
        f.box->SetDsr(false);
    f.dialogs.AnswerFiles({path});
    f.window->Operations().Program();
    return f.window->Operations().LastVerdict();
}

CliOutcome tst_FrontEndsAgree::RunCommandLine(CliOptions options, const QByteArray &chip)
{
    const QString simChip = m_folder.filePath(QStringLiteral("sim.eeprom"));
    // The name is the same for every run, so the chip left by the previous row is removed first.
    QFile::remove(simChip);
    {
        // The block destroys this box before ChipRun is given the same storage file, so the two
        // never hold it at once.
        VirtualClock clock;
        SimulatedProgrammer box(clock);
        box.SetStorageFile(simChip);
        box.SetEeprom(chip + QByteArray(256, char(0xFF)));
    }
    options.port = QStringLiteral("simulator");
    options.chip = QStringLiteral("TMS370CX42A");
    options.simChip = simChip;
    options.simInstant = true;
    options.quiet = true;
    PortTarget target;
    target.kind = PortTarget::Kind::Simulator;
    ProgressRenderer progress(ProgressRenderer::Style::Silent, [](const QString &) {});
    return ChipRun(options, DeviceCatalogue::Devices.at(Chip), target, progress).Run();
}

std::optional<ChipJobVerdict> tst_FrontEndsAgree::CommandLine(const QByteArray &chip, const QString &path, ImageFormat format)
{
    CliOptions options;
    options.command = CliCommand::Verify;
    options.against = path;
    options.format = format == ImageFormat::IntelHex ? QStringLiteral("ihex") : QString();
    return RunCommandLine(options, chip).verdict;
}

std::optional<ChipJobVerdict> tst_FrontEndsAgree::CommandLineProgram(const QString &path, Fault fault)
{
    CliOptions options;
    options.command = CliCommand::Program;
    options.file = path;
    options.verify = QStringLiteral("read-back");
    // Counts up in every row, with or without a fault, to stay in step with the simulator. When
    // all rows run in order, the worn cell is the second PROGRAM and the value is "simulator@2".
    const QByteArray weakChips = QStringLiteral("simulator@%1").arg(++m_cliPrograms).toLatin1();
    qputenv(ChipRun::SimulatorWeakChipsVariable, fault == Fault::WornCell ? weakChips : QByteArray("none"));
    qputenv(ChipRun::SimulatorDsrVariable, fault == Fault::NoBox ? QByteArray("off") : QByteArray("on"));
    const CliOutcome outcome = RunCommandLine(options, AllByteValues(256));
    // The environment belongs to the whole process, so both variables are cleared before
    // returning, or later runs would inherit this row's fault.
    qunsetenv(ChipRun::SimulatorWeakChipsVariable);
    qunsetenv(ChipRun::SimulatorDsrVariable);
    return outcome.verdict;
}

QTEST_MAIN(tst_FrontEndsAgree)
#include "tst_frontendsagree.moc"
