#include "cli/chipfiles.h"

#include "cli/fileclash.h"
#include "cli/terminal.h"
#include "engine/wirelogwriter.h"
#include "formats/boundedread.h"
#include "formats/imagefile.h"
#include "link/simulatedprogrammer.h"
#include "safety/backupstore.h"
#include "safety/datafolders.h"
#include "safety/fileidentity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <mutex>

namespace {

constexpr char FileRole[] = "FILE";
constexpr char AgainstRole[] = "--against";
constexpr char WireLogRole[] = "--wire-log";
constexpr char BackupRole[] = QT_TRANSLATE_NOOP("ChipFiles", "the --backup file");
constexpr char SimChipRole[] = "--sim-chip";

// The text of a chip's image is a few KiB; no text image for the chip comes
// near this, and a longer input (/dev/zero, say) is not read further.
constexpr qint64 LargestTextImage = qint64(1) << 20;

bool IsStandardStream(const QString &path)
{
    return path == QLatin1String(ImageOutput::StandardOutput);
}

// Standard input is read once: every port of a run gets the same bytes.
// Every port reads the same limit (the chip's size and one byte).
bool ReadStandardInputOnce(QByteArray &bytes, qint64 limit)
{
    static std::mutex mutex;
    static std::optional<QByteArray> read;
    static bool ok = false;
    const std::lock_guard lock(mutex);
    if (!read) {
        QByteArray content;
        ok = Terminal::ReadInput(content, limit);
        read = content;
    }
    bytes = *read;
    return ok;
}

} // namespace

ChipFiles::ChipFiles(const CliOptions &options, QString chipName, qint64 imageSize, QString simulatorFile)
    : m_options(options)
    , m_chipName(std::move(chipName))
    , m_imageSize(imageSize)
    , m_simulatorFile(std::move(simulatorFile))
    , m_format(ImageFormats::fromName(options.format).value_or(ImageFormat::Raw))
{
}

ChipFiles::~ChipFiles() = default;

std::optional<QString> ChipFiles::check()
{
    if (const auto problem = LoadInputs())
        return problem;
    if (const auto problem = CheckOutputs())
        return problem;
    return FindClash();
}

std::optional<QString> ChipFiles::open()
{
    return OpenOutputs();
}

QString ChipFiles::programCopyPath() const
{
    return m_programCopy.fileName();
}

QString ChipFiles::shownInput() const
{
    const QString &path = m_options.command == CliCommand::Program ? m_options.file : m_options.against;
    return IsStandardStream(path) ? QCoreApplication::translate("ChipFiles", "standard input") : path;
}

std::optional<QString> ChipFiles::LoadInputs()
{
    if (m_options.command == CliCommand::Program) {
        ImageReadResult program;
        const auto problem = Load(m_options.file, program);
        m_programImage = program.bytes;
        return problem;
    }
    if (m_options.command != CliCommand::Verify || m_options.against.isEmpty())
        return std::nullopt;
    // Compared as it is: the positions a shorter file does not give are
    // named as not compared, and bytes beyond the chip as beyond it.
    return Load(m_options.against, m_expected);
}

// The whole file, before anything is sent: what the chip gets is what the
// file held at this moment. A text file is decoded to the chip's image here,
// so that a bad line never leaves the box waiting for data.
std::optional<QString> ChipFiles::Load(const QString &path, ImageReadResult &image)
{
    QByteArray content;
    const QString shown = shownInput();
    // A raw image is read to one byte beyond the chip, which is enough to
    // know that it is longer (a program sends no more); a text one to the
    // most its text can be. A regular file compared with the chip is read
    // whole, as far as an image goes, so that what lies beyond the chip is
    // counted right.
    const QFileInfo info(path);
    const bool wholeFile = m_options.command == CliCommand::Verify && !IsStandardStream(path) && info.isFile();
    const qint64 limit = m_format != ImageFormat::Raw ? LargestTextImage
                         : wholeFile                  ? ImageBuilder::MaxImageBytes
                                                      : m_imageSize + 1;
    m_inputSize = info.isFile() ? info.size() : -1;
    if (IsStandardStream(path)) {
        if (!ReadStandardInputOnce(content, limit + 1))
            return QCoreApplication::translate("ChipFiles", "standard input cannot be read");
    } else {
        if (info.isDir())
            return QCoreApplication::translate("ChipFiles", "%1: is a folder").arg(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: %2").arg(path, file.errorString());
        BoundedRead::Result read = BoundedRead::read(file, limit + 1);
        if (!read.ok())
            return QStringLiteral("%1: %2").arg(path, read.error);
        content = std::move(read.bytes);
    }
    if (content.size() > limit) {
        if (m_format != ImageFormat::Raw)
            return QCoreApplication::translate("ChipFiles", "%1: longer than any text image of the %2 (more than %3 bytes)").arg(shown, m_chipName).arg(limit);
        if (wholeFile)
            return QCoreApplication::translate("ChipFiles", "%1: larger than the largest image this program holds (%2 bytes)").arg(shown).arg(limit);
        content.truncate(limit);
    }
    if (m_inputSize < content.size())
        m_inputSize = content.size() > m_imageSize ? -1 : content.size();
    if (m_format == ImageFormat::Raw) {
        image = ImageFile::decode(content, m_format);
        return std::nullopt;
    }
    // Only a program fills the positions a file leaves open with FFh.
    const auto wording = m_options.command == CliCommand::Program ? ImageBuilder::GapWording::Programmed
                                                                   : ImageBuilder::GapWording::NotInFile;
    const ImageReadResult result = ImageFile::decode(content, m_format, m_imageSize, wording);
    if (!result.ok())
        return QStringLiteral("%1: %2").arg(shown, result.error->message());
    m_warnings = result.warnings;
    image = result;
    return std::nullopt;
}

std::optional<QString> ChipFiles::CheckOutputs()
{
    if (m_options.command == CliCommand::Read) {
        m_readOutput = std::make_unique<ImageOutput>(m_options.file);
        if (const auto problem = m_readOutput->check())
            return problem;
    }
    if (!m_options.wireLog.isEmpty() && QFileInfo(m_options.wireLog).isDir())
        return QCoreApplication::translate("ChipFiles", "%1: is a folder").arg(m_options.wireLog);
    // A raw image of the chip stays one; any other size is no chip at all.
    const QFileInfo simulated(m_simulatorFile);
    if (!m_simulatorFile.isEmpty() && simulated.isFile()
        && !SimulatedProgrammer::TakesStorageSize(simulated.size(), m_imageSize))
        return QCoreApplication::translate("ChipFiles", "%1: %2 bytes are neither a raw image of the %3's %4 bytes nor a simulated chip's own file (%5 to %6 bytes)")
            .arg(m_simulatorFile)
            .arg(simulated.size())
            .arg(m_chipName)
            .arg(m_imageSize)
            .arg(SimulatedProgrammer::EepromSize + 1)
            .arg(2 * SimulatedProgrammer::EepromSize + 1);
    if (m_options.backupDir.isEmpty())
        return std::nullopt;
    if (const auto problem = CheckBackupFolder())
        return problem;
    m_backupOutput = std::make_unique<ImageOutput>(
        BackupStore(m_options.backupDir).newPath(m_chipName, QDateTime::currentDateTime(), BackupStore::Kind::BeforeWriting, m_options.backupTag));
    return std::nullopt;
}

// --backup names a folder that exists, or one whose parent does: only the
// last folder is ever made.
std::optional<QString> ChipFiles::CheckBackupFolder() const
{
    const QString &folder = m_options.backupDir;
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("ChipFiles", "%1: is not a folder").arg(folder);
    const QFileInfo parent(info.absolutePath());
    if (!info.exists() && !parent.isDir())
        return QCoreApplication::translate("ChipFiles", "%1: no such folder, nor the folder it would be made in").arg(folder);
    if (!(info.exists() ? info : parent).isWritable())
        return QCoreApplication::translate("ChipFiles", "%1: the folder is not writable").arg(info.exists() ? folder : parent.filePath());
    return std::nullopt;
}

std::optional<QString> ChipFiles::FindClash() const
{
    FileClash files;
    const auto addInput = [&files](const QString &role, const QString &path) {
        if (IsStandardStream(path))
            files.addInputDescriptor(role + QCoreApplication::translate("ChipFiles", " (standard input)"), 0);
        else if (!path.isEmpty())
            files.addInput(role, path);
    };
    if (m_options.command == CliCommand::Program)
        addInput(QLatin1String(FileRole), m_options.file);
    addInput(QLatin1String(AgainstRole), m_options.against);
    // The job must still be there to run again.
    if (!m_options.jobFile.isEmpty())
        files.addInput(QCoreApplication::translate("ChipFiles", "the job file"), m_options.jobFile);
    // The simulated chip is read and written: as an output it may be no
    // other file.
    if (!m_simulatorFile.isEmpty())
        files.addOutput(QLatin1String(SimChipRole), m_simulatorFile);
    if (m_readOutput && !m_readOutput->isStandardOutput())
        files.addOutput(QLatin1String(FileRole), m_options.file);
    if (!m_options.wireLog.isEmpty())
        files.addOutput(QLatin1String(WireLogRole), m_options.wireLog);
    if (m_backupOutput)
        files.addOutput(QCoreApplication::translate("ChipFiles", BackupRole), m_backupOutput->path());
    files.addOutputDescriptor(QCoreApplication::translate("ChipFiles", "standard output"), 1);
    files.addOutputDescriptor(QCoreApplication::translate("ChipFiles", "standard error"), 2);
    return files.find();
}

QList<ChipFiles::Output> ChipFiles::outputs() const
{
    using Role = Output::Role;
    QList<Output> files;
    if (m_readOutput && !m_readOutput->isStandardOutput())
        files.append({Role::File, m_options.file});
    if (!m_options.wireLog.isEmpty())
        files.append({Role::WireLog, m_options.wireLog});
    if (m_backupOutput)
        files.append({Role::Backup, m_backupOutput->path()});
    if (!m_simulatorFile.isEmpty())
        files.append({Role::SimulatedChip, m_simulatorFile});
    return files;
}

std::optional<QString> ChipFiles::OpenOutputs()
{
    if (m_backupOutput) {
        if (!DataFolders::makePrivateFolder(m_options.backupDir))
            return QCoreApplication::translate("ChipFiles", "%1: the folder cannot be made").arg(m_options.backupDir);
        if (const auto problem = m_backupOutput->open())
            return problem;
    }
    if (m_readOutput)
        if (const auto problem = m_readOutput->open())
            return problem;
    if (m_options.command == CliCommand::Program)
        if (const auto problem = CopyProgramImage())
            return problem;
    if (m_options.wireLog.isEmpty())
        return std::nullopt;
    m_wireLog = std::make_unique<WireLogWriter>(m_options.wireLog);
    if (m_wireLog->open())
        return std::nullopt;
    const QString problem = QStringLiteral("%1: %2").arg(m_options.wireLog, m_wireLog->errorString());
    m_wireLog.reset();
    return problem;
}

std::optional<QString> ChipFiles::CopyProgramImage()
{
    if (!m_programCopy.open() || m_programCopy.write(m_programImage) != m_programImage.size() || !m_programCopy.flush())
        return QCoreApplication::translate("ChipFiles", "a private copy of %1 cannot be made: %2").arg(shownInput(), m_programCopy.errorString());
    return std::nullopt;
}
