#pragma once

#include "cli/clioptions.h"
#include "cli/imageoutput.h"
#include "formats/imageformat.h"
#include "formats/imagereadresult.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <optional>

class WireLogWriter;

// Every file a chip command reads or writes, made ready before the first
// byte goes to the box: the images it reads are read whole (a file, or
// standard input for "-"), the files it writes are checked against them and
// against each other and then opened, and the backup folder is made. After
// that, nothing the command does to a file can clash with the user's files,
// and nothing the user does to them meanwhile reaches the chip.
class ChipFiles
{
public:
    ChipFiles(const CliOptions &options, QString chipName, qint64 imageSize, QString simulatorFile);
    ~ChipFiles();

    // Reads the inputs and checks every file; nothing is written yet. The
    // line that says what is wrong otherwise.
    std::optional<QString> check();
    // Makes the backup folder and opens every output.
    std::optional<QString> open();

    // program: the image read from FILE, raw as it came, or a text file's
    // decoded image; fileSize its length for the size question.
    const QByteArray &programImage() const { return m_programImage; }
    // program: a private copy of programImage() for the engine, so that the
    // user's file is read once, before anything is sent.
    QString programCopyPath() const;
    // verify --against: the file to compare with as it was read, with the
    // positions it gives (all of a raw file, whatever its size).
    const ImageReadResult &expectedFile() const { return m_expected; }
    // The length of the image file read last (FILE, or --against), as far
    // as it is known: -1 for a stream that went on beyond the chip, of which
    // no more was read.
    qint64 inputSize() const { return m_inputSize; }
    // The shown name of the image file (FILE, or "standard input").
    QString shownInput() const;
    ImageOutput *readOutput() { return m_readOutput.get(); }
    ImageOutput *backupOutput() { return m_backupOutput.get(); }
    WireLogWriter *wireLog() { return m_wireLog.get(); }
    // A file the command writes, by what it is to the command.
    struct Output
    {
        enum class Role { File, WireLog, Backup, SimulatedChip };
        Role role = Role::File;
        QString path;
    };
    // Every file the command writes, once check() passed.
    QList<Output> outputs() const;
    // Warnings a text image gave on reading (positions not in the file).
    const QStringList &inputWarnings() const { return m_warnings; }

private:
    std::optional<QString> LoadInputs();
    std::optional<QString> Load(const QString &path, ImageReadResult &image);
    std::optional<QString> CheckOutputs();
    std::optional<QString> CheckBackupFolder() const;
    std::optional<QString> FindClash() const;
    std::optional<QString> OpenOutputs();
    std::optional<QString> CopyProgramImage();

    CliOptions m_options;
    QString m_chipName;
    qint64 m_imageSize = 0;
    QString m_simulatorFile;
    ImageFormat m_format = ImageFormat::Raw;
    QByteArray m_programImage;
    qint64 m_inputSize = 0;
    ImageReadResult m_expected;
    QStringList m_warnings;
    QTemporaryFile m_programCopy;
    std::unique_ptr<ImageOutput> m_readOutput;
    std::unique_ptr<ImageOutput> m_backupOutput;
    std::unique_ptr<WireLogWriter> m_wireLog;
};
