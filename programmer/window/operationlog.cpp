// The bench's single-chip operations in the production record: each job
// that reached the box becomes a row, written on the record's own threads;
// a row that did not reach the record is told once the window is free.

#include "engine/imagereader.h"
#include "engine/operationfailures.h"
#include "frame/global.h"
#include "link/commport.h"
#include "link/portnames.h"
#include "production/operationrecord.h"
#include "window/chipoperations.h"
#include "window/operationhost.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// "PROGRAM" for "program": the name the window gives the command.
QString Shown(const QString &operation)
{
    for (const Operation known : {Operation::Read, Operation::Program, Operation::Verify, Operation::ClearWpo, Operation::BulkErase})
        if (OperationRecord::operationName(known) == operation)
            return QString::fromLatin1(OperationName(known));
    return operation;
}

} // namespace

void ChipOperations::LogToRecord(const ChipJobOutcome &outcome)
{
    const std::unique_ptr<QSettings> settings = Global::Settings();
    const BenchRecordSettings chosen = BenchRecordSettings::load(*settings);
    if (!chosen.logOperations)
        return;
    // The image PROGRAM sent, read again as the job read it.
    QByteArray programmed;
    if (outcome.requested == Operation::Program && outcome.operation && outcome.operation->dataPhaseBegan) {
        const ImageFormat format = m_chosen ? ImageFormats::fromFilter(m_chosen->filter) : ImageFormat::Raw;
        try {
            programmed = ImageReader(outcome.operation->imagePath, outcome.operation->imageSize, format).Image();
        } catch (const FileFailure &) {
            // The row goes without the sums.
        }
    }
    std::optional<BenchOperation> row = OperationRecord::rowOf(outcome, programmed);
    if (!row)
        return;
    row->chip = m_net.chipName ? m_net.chipName() : QString();
    row->port = PortNames::DeviceFor(m_host.MSComm1().PortNumber(), *settings);
    QString problem;
    const std::optional<RecordUrl> url = RecordUrl::parse(chosen.url.trimmed(), &problem);
    if (!url) {
        m_recordWarnings << QCoreApplication::translate("ChipOperations", "%1 was not logged: the production record's URL in the Options cannot be used (%2).")
                                .arg(Shown(row->operation), problem);
        return;
    }
    if (!m_record) {
        m_record = std::make_unique<OperationRecord>();
        QObject::connect(m_record.get(), &OperationRecord::written, m_record.get(),
                         [this](SqlRecord::Written where, const QString &why, const BenchOperation &done) { RecordWritten(int(where), why, done.operation); });
    }
    m_record->log({*url, chosen.stationOrHost(), OperationRecord::journalIn(m_net.folders.root())}, *row);
}

void ChipOperations::RecordWritten(int where, const QString &problem, const QString &operation)
{
    switch (SqlRecord::Written(where)) {
    case SqlRecord::Written::Record: return;
    case SqlRecord::Written::Journal:
        m_recordWarnings << QCoreApplication::translate("ChipOperations", "The result of %1 waits in the journal until the production record can be reached "
                                                                          "(it goes there with the next operation, or with \"veltra-cli record sync\"):\n\n%2")
                                .arg(Shown(operation), problem);
        break;
    case SqlRecord::Written::Lost:
        m_recordWarnings << QCoreApplication::translate("ChipOperations", "The result of %1 reached neither the production record nor the journal:\n\n%2")
                                .arg(Shown(operation), problem);
        break;
    }
    if (!m_scope)
        TellRecordWarnings();
}

// Between operations only: a report that comes while one runs waits for its end.
void ChipOperations::TellRecordWarnings()
{
    while (!m_scope && !m_recordWarnings.isEmpty())
        Tell(m_recordWarnings.takeFirst(), Dialogs::Icon::Exclamation);
}
