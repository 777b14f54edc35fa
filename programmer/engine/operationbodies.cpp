// The bodies of the five operations: the fixed order of bytes, waits, file
// choice and questions, with the progress reported on the way.

#include "link/boxcommands.h"
#include "frame/nativepath.h"
#include "link/commport.h"
#include "engine/imagereader.h"
#include "engine/imagewriter.h"
#include "engine/operationengine.h"
#include "engine/operationfailures.h"
#include "engine/progressmeter.h"
#include "engine/protocolsteps.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using Kind = OperationOutcome::Kind;
using Micro = Clock::Microseconds;

constexpr char SizeWarning[] = QT_TRANSLATE_NOOP("OperationEngine", "Warning: uploading buffer size <> %1 bytes!");
constexpr char VerifyOkMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "Verify OK");
constexpr char VerifyErrorMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "Verify ERROR");
constexpr char VerifySilentMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "The box did not answer the verify, so the chip was not checked.\n"
                                       "Check the cable, the adapter and the power supply of the box.");
constexpr char ReadSilentMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "The box did not answer: none of the %1 bytes came.");
constexpr char FileNotWritten[] = QT_TRANSLATE_NOOP("OperationEngine", "\nThe file \"%1\" was not written.");
constexpr char IncompleteText[] = QT_TRANSLATE_NOOP("OperationEngine", "Only %1 of the %2 bytes came from the box; the rest of the image is not the chip's.");
constexpr char SaveAnywayQuestion[] = QT_TRANSLATE_NOOP("OperationEngine", "\n\nSave this incomplete image to \"%1\" all the same?");
constexpr char KeepAnywayQuestion[] = QT_TRANSLATE_NOOP("OperationEngine", "\n\nKeep this incomplete image all the same?");
constexpr char StoppedReadMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "READ was stopped before the box had finished.");
constexpr char NoFileChanged[] = QT_TRANSLATE_NOOP("OperationEngine", " No file was changed.");
constexpr char StoppedVerifyMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "VERIFY was stopped before the box had finished, so the chip was not checked.");
constexpr char StoppedBeforeGoMessage[] = QT_TRANSLATE_NOOP("OperationEngine", "%1 was stopped before the box began; it dropped the command.");

Micro Span(std::chrono::milliseconds span)
{
    return span;
}

// The receive loop's time after `done` of `passes` passes.
Micro ReceiveRemaining(qint64 passes, qint64 done)
{
    return Span(ProtocolSteps::PassWait) * (passes - done);
}

Micro ProgramWaitRemaining(qint64 imageSize, qint64 stepsDone)
{
    return Span(ProtocolSteps::ProgramStepWait) * (ProtocolSteps::ProgramStepsFor(imageSize) - stepsDone);
}

} // namespace

void OperationEngine::readBody()
{
    const qint64 size = imageSize();
    m_steps->Preamble(m_request.familyCode, BoxCommand::Read);
    const QString path = m_request.readIntoMemory ? QString() : imagePath();
    ImageWriter image(path, m_format, {m_request.chipName});
    image.Open();
    startData(ProtocolSteps::ReadGoWait, size, Span(ProtocolSteps::FirstPassWait) + ReceiveRemaining(size, 0));
    const qint64 fromBox = m_steps->ReceiveLoop(
        size,
        [&image](const ProtocolSteps::Pass &pass) {
            image.WriteAt(pass.index - 1, pass.byte);
            return true;
        },
        passReport(size));
    m_outcome.extraBytes = bytesBeyondChip();
    m_steps->ClosePort();
    keepReadImage(fromBox, image);
}

// A read that took fewer bytes than the chip holds is no image of the chip:
// the front end decides whether it may replace the file. One that came with
// more is none either: which of them belong to the chip cannot be told.
void OperationEngine::keepReadImage(qint64 fromBox, ImageWriter &image)
{
    const qint64 size = imageSize();
    const QString path = Native(m_outcome.imagePath);
    const QString notWritten = path.isEmpty() ? QString() : QCoreApplication::translate("OperationEngine", FileNotWritten).arg(path);
    m_outcome.bytesTransferred = fromBox;
    if (m_outcome.extraBytes > 0)
        return fail(Kind::ExtraBytes, extraBytesMessage(m_outcome.extraBytes) + QLatin1Char('.') + notWritten);
    if (fromBox == 0)
        return fail(Kind::SilentBox, QCoreApplication::translate("OperationEngine", ReadSilentMessage).arg(size) + notWritten);
    const QString incomplete = QCoreApplication::translate("OperationEngine", IncompleteText).arg(fromBox).arg(size);
    if (fromBox < size) {
        const QString keep = path.isEmpty() ? QCoreApplication::translate("OperationEngine", KeepAnywayQuestion)
                                            : QCoreApplication::translate("OperationEngine", SaveAnywayQuestion).arg(path);
        const OperationQuestion question{OperationQuestion::Kind::IncompleteRead, incomplete + keep, fromBox, size,
                                         m_outcome.imagePath, true};
        if (!m_observer->answer(question))
            return fail(Kind::Incomplete, incomplete + notWritten);
    }
    image.Commit();
    m_outcome.image = image.Image();
}

void OperationEngine::programBody()
{
    const qint64 size = imageSize();
    m_steps->Preamble(m_request.familyCode, BoxCommand::Program);
    // The file's format is known once it is chosen; not in the same expression.
    const QString path = imagePath();
    const ImageReader image(path, size, m_format);
    const bool toldBefore = m_request.fileToldBeforeStart;
    if (!toldBefore)
        tellFileWarnings(image.Warnings());
    const bool sizeDiffers = image.FileSize() != size && !toldBefore;
    if (sizeDiffers && m_request.confirmSizeBeforeStart)
        askSizeQuestion(image.FileSize(), true);
    const Micro sendTime = Span(ProtocolSteps::ByteWait) * size;
    startData(ProtocolSteps::ProgramGoWait, size, sendTime + ProgramWaitRemaining(size, 0));
    if (sizeDiffers && !m_request.confirmSizeBeforeStart)
        askSizeQuestion(image.FileSize(), false);
    m_steps->SendLoop(image.Image(), [this, size](qint64 sent) {
        m_outcome.bytesTransferred = sent;
        m_meter->report(sent, Span(ProtocolSteps::ByteWait) * (size - sent) + ProgramWaitRemaining(size, 0));
    });
    m_steps->WaitAfterProgram(size, [this, size](qint64 steps) {
        m_meter->report(size, ProgramWaitRemaining(size, steps));
    });
    m_steps->ClosePort();
}

// Before "c" a "no" drops the command; after it the box takes the image
// whatever the answer, so the question is only a warning.
void OperationEngine::askSizeQuestion(qint64 fileSize, bool canDecline)
{
    if (!m_observer->answer(sizeQuestion(m_outcome.imagePath, fileSize, imageSize(), canDecline)) && canDecline)
        throw OperationCancelled();
}

OperationQuestion OperationEngine::sizeQuestion(const QString &path, qint64 fileSize, qint64 imageSize,
                                                bool canDecline)
{
    return {OperationQuestion::Kind::SizeMismatch, QCoreApplication::translate("OperationEngine", SizeWarning).arg(imageSize), fileSize, imageSize,
            path, canDecline};
}

// A text file's gaps and omissions are told before "c"; the image goes on.
void OperationEngine::tellFileWarnings(const QStringList &warnings)
{
    if (!warnings.isEmpty())
        m_observer->answer(fileWarningsQuestion(m_outcome.imagePath, warnings, imageSize()));
}

OperationQuestion OperationEngine::fileWarningsQuestion(const QString &path, const QStringList &warnings,
                                                        qint64 imageSize)
{
    return {OperationQuestion::Kind::FileWarnings, warnings.join(QLatin1Char('\n')), imageSize, imageSize, path, false};
}

void OperationEngine::verifyBody()
{
    const qint64 size = imageSize();
    m_steps->Preamble(m_request.familyCode, BoxCommand::Verify);
    startData(ProtocolSteps::ReadGoWait, size, Span(ProtocolSteps::FirstPassWait) + ReceiveRemaining(size, 0));
    const qint64 answers = m_steps->ReceiveLoop(
        size,
        [this](const ProtocolSteps::Pass &pass) {
            if (pass.byte == BoxCommand::Mismatch)
                m_outcome.mismatchPass = pass.index;
            return m_outcome.mismatchPass == 0;
        },
        passReport(size));
    m_outcome.extraBytes = bytesBeyondChip();
    m_steps->ClosePort();
    m_outcome.bytesTransferred = answers;
    if (m_outcome.extraBytes > 0)
        fail(Kind::ExtraBytes, extraBytesMessage(m_outcome.extraBytes)
                                   + QCoreApplication::translate("OperationEngine", ", so the chip was not checked."));
    else if (m_outcome.mismatchPass != 0)
        fail(Kind::Mismatch, QCoreApplication::translate("OperationEngine", VerifyErrorMessage));
    else if (answers == 0)
        fail(Kind::SilentBox, QCoreApplication::translate("OperationEngine", VerifySilentMessage));
    else
        m_outcome.message = QCoreApplication::translate("OperationEngine", VerifyOkMessage);
}

void OperationEngine::commandBody(char command)
{
    m_steps->Preamble(m_request.familyCode, command);
    m_outcome.dataPhaseBegan = true;
    m_observer->dataPhaseStarted(m_request.operation);
    m_meter->report(0, Span(ProtocolSteps::CommandRunWait));
    m_steps->WaitCommandRun();
    m_meter->report(0, Micro(0));
    m_observer->commandWaitOver(m_request.operation);
    m_steps->ClosePort();
}

// The last point where a stop drops the command, then "c" and its wait. Once
// PROGRAM's data goes, it runs to its end.
void OperationEngine::startData(std::chrono::milliseconds goWait, qint64 total, Clock::Microseconds planned)
{
    stopIfAsked();
    m_stoppable = m_request.operation != Operation::Program;
    // Set before "c" goes out: a port that fails while sending it leaves the
    // box's state unknown.
    m_outcome.dataPhaseBegan = true;
    m_steps->StartDataPhase(goWait);
    m_observer->dataPhaseStarted(m_request.operation);
    m_meter->setTotal(total);
    m_meter->report(0, planned);
}

// After each pass: the passes left, at 75 ms each. A verify that ends at a
// mismatch has nothing left.
std::function<void(qint64)> OperationEngine::passReport(qint64 passes)
{
    return [this, passes](qint64 done) {
        const bool ended = m_request.operation == Operation::Verify && m_outcome.mismatchPass != 0;
        m_meter->report(done, ended ? Micro(0) : ReceiveRemaining(passes, done));
    };
}

// What the box sent beyond the chip's size since "c". The passes are over:
// whatever still waits is read now, so that it is counted and logged.
qint64 OperationEngine::bytesBeyondChip()
{
    m_port.ReadAll();
    return std::max<qint64>(0, m_steps->ReceivedSinceGo() - imageSize());
}

QString OperationEngine::extraBytesMessage(qint64 extra) const
{
    const QString chip = m_request.chipName.isEmpty() ? QCoreApplication::translate("OperationEngine", "chip")
                                                       : m_request.chipName;
    return QCoreApplication::translate("OperationEngine", "the box sent %1 bytes more than the %2 holds")
        .arg(extra)
        .arg(chip);
}

QString OperationEngine::imagePath()
{
    // A stop asked during the preamble comes before any file dialog.
    stopIfAsked();
    if (m_request.imagePath.isEmpty()) {
        const std::optional<QString> chosen = m_observer->chooseImageFile(m_request.operation);
        if (!chosen || chosen->isEmpty())
            throw OperationCancelled();
        m_outcome.imagePath = *chosen;
        m_format = m_observer->chosenImageFormat(m_request.operation).value_or(m_request.imageFormat);
    }
    return m_outcome.imagePath;
}

QString OperationEngine::stoppedMessage() const
{
    const QString name = QString::fromLatin1(OperationName(m_request.operation));
    if (m_steps->AwaitingGo())
        return QCoreApplication::translate("OperationEngine", StoppedBeforeGoMessage).arg(name);
    if (m_request.operation == Operation::Verify)
        return QCoreApplication::translate("OperationEngine", StoppedVerifyMessage);
    const bool toFile = !m_request.readIntoMemory;
    return QCoreApplication::translate("OperationEngine", StoppedReadMessage) + (toFile ? QCoreApplication::translate("OperationEngine", NoFileChanged) : QString());
}
