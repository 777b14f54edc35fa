/*
 * Holds one comparison between the document and another file, and turns its results into outcomes
 * and texts. Compare sets up the comparer, the count and the list of runs together; the searches,
 * marks and notes then work through that comparer. Change must be told of each edit, or the count
 * and the runs no longer match the document. Without a comparison the methods return empty
 * results.
 */
#include "editor/core/comparecontroller.h"

#include "editor/core/offsettext.h"

#include <QCoreApplication>
#include <QDir>

void CompareController::Reset()
{
    m_comparer.reset();
    m_differenceCount = 0;
    m_runs.Clear();
    m_otherPath.clear();
}

// The count kept leaves out what lies past the document's end: 25 differences between a document
// of 100 bytes and a file of 120 are kept as 25 - 20 = 5.
CommandOutcome CompareController::Compare(const QString &workPath, const QString &otherPath,
                                          const ScanProgress &progress)
{
    auto comparer = std::make_unique<FileComparer>(workPath, otherPath);
    FileComparer::Result count;
    if (comparer->Open())
        count = comparer->CountDifferences(progress);
    else
        count.status = FileComparer::Status::Failed;
    CommandOutcome outcome;
    if (count.status == FileComparer::Status::Failed) {
        outcome.message = QLatin1Char('"') + QDir::toNativeSeparators(otherPath) + QLatin1Char('"') +
                          QLatin1Char('\n') + comparer->ErrorString();
        outcome.warning = true;
    }
    // Any status but Found and Failed ends here with done false and no message, so the user is
    // told nothing.
    if (count.status != FileComparer::Status::Found)
        return outcome;
    // Scanned into a local list, and the members are replaced only after both passes succeed. A
    // stop during this second pass therefore leaves the earlier comparer, runs, path and count
    // matching each other.
    DifferenceRuns runs;
    if (!runs.Scan(*comparer, progress))
        return outcome;
    m_comparer = std::move(comparer);
    m_runs = std::move(runs);
    m_otherPath = otherPath;
    // Bytes the other file has beyond the document's end cannot be walked
    // to; they are named apart, as the difference in length.
    m_differenceCount = count.value - qMax<qint64>(0, m_comparer->OtherLength() - m_comparer->DocumentLength());
    outcome.done = true;
    return outcome;
}

CommandOutcome CompareController::FindDifference(qint64 current, bool forward, qint64 documentLength,
                                                 const ScanProgress &progress)
{
    CommandOutcome outcome;
    if (!m_comparer)
        return outcome;
    // The search starts one byte beside the current one, so a difference under the cursor is not
    // found again.
    const FileComparer::Result result = m_comparer->FindDifference(
        current + (forward ? 1 : -1), forward ? FileComparer::Direction::Forward : FileComparer::Direction::Backward,
        progress);
    // With a document of 100 bytes and a file of 120, a hit at 101 is no place for the cursor. It
    // is treated as no difference, and the note on the length explains the rest.
    if (result.status == FileComparer::Status::Found && result.value <= documentLength) {
        outcome.done = true;
        outcome.position = result.value;
    } else if (result.status == FileComparer::Status::Found || result.status == FileComparer::Status::NotFound) {
        outcome.message = forward ? tr("No difference after this byte.") : tr("No difference before this byte.");
        if (forward && !LengthNote().isEmpty())
            outcome.message += QLatin1Char(' ') + LengthNote();
    } else if (result.status == FileComparer::Status::Failed) {
        outcome.message = m_comparer->ErrorString();
        outcome.warning = true;
    }
    return outcome;
}

void CompareController::Change(qint64 position, QByteArrayView before, QByteArrayView after)
{
    if (!m_comparer)
        return;
    m_differenceCount += m_comparer->CountChange(position, before, after);
    m_runs.Update(*m_comparer, position, before.size());
}

std::optional<quint8> CompareController::OtherByte(qint64 position)
{
    QByteArray mine;
    QByteArray theirs;
    // The order matters: the comparer is tested before it is used, and the other side is looked at
    // only after a successful read. An empty other side means the position is past that file's
    // end.
    if (!m_comparer || position < 1 || !m_comparer->ReadSides(position, 1, mine, theirs) || theirs.isEmpty())
        return std::nullopt;
    return quint8(theirs.at(0));
}

const DifferenceRuns &CompareController::Runs(const ScanProgress &progress)
{
    // The caller gets a reference to the member list, so a later Change, Compare or Reset alters
    // what it sees.
    if (m_comparer && m_runs.Stale())
        m_runs.Scan(*m_comparer, progress);
    return m_runs;
}

QBitArray CompareController::Differences(qint64 position, qint64 count)
{
    return m_comparer ? m_comparer->Differences(position, count) : QBitArray();
}

QString CompareController::SumsNote() const
{
    if (!m_comparer)
        return {};
    QString text = QCoreApplication::translate("frmEditor", "   Differences: %1").arg(m_differenceCount);
    const qint64 mine = m_comparer->DocumentLength();
    const qint64 theirs = m_comparer->OtherLength();
    if (theirs != mine)
        text += QLatin1Char(' ') + (theirs > mine ? tr("(the file is %1 longer)").arg(OffsetText::Bytes(theirs - mine))
                                                  : tr("(the file is %1 shorter)").arg(OffsetText::Bytes(mine - theirs)));
    return text;
}

// Uses the comparer without a test, so call it only while a file is compared with, as
// FindDifference does.
QString CompareController::LengthNote() const
{
    const qint64 mine = m_comparer->DocumentLength();
    const qint64 theirs = m_comparer->OtherLength();
    if (theirs > mine)
        return tr("The file is %1 longer: it goes on after offset %2, the document's end.")
            .arg(OffsetText::Bytes(theirs - mine), OffsetText::Offset(mine - 1, m_hexOffsets));
    // Offsets count from 0, so the length of the shorter file is the first offset it lacks: with
    // 80 bytes its last one is at offset 79.
    if (theirs < mine)
        return tr("The file is %1 shorter: it ends before offset %2.")
            .arg(OffsetText::Bytes(mine - theirs), OffsetText::Offset(theirs, m_hexOffsets));
    return {};
}
