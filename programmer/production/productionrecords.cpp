/*
 * Decides from the request which kind of record a production run uses, and opens it. With no
 * shared record named, the state file and log settings go to a file pair; otherwise the record's
 * URL is parsed, defaults are filled in for station, journal and job name, and a job description
 * is built. Both ways end in the same helper, which opens the record and passes on its problem and
 * warnings. A bad URL or an unreadable image ends the work before a record object is made.
 */
#include "production/productionrecords.h"

#include "production/filepairrecord.h"
#include "production/sqlproductionrecord.h"
#include "safety/datafolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

// The texts keep the context the command line gave them first, so that
// their translations stay where they are.

namespace ProductionRecords {

namespace {

OpenedProductionRecord opened(std::shared_ptr<ProductionRecord> record, int ports)
{
    OpenedProductionRecord result;
    result.problem = record->open(ports, &result.warnings);
    // The record goes out only when it opened. On a problem it stays empty and the object is
    // destroyed on return, while the warnings gathered so far still reach the caller.
    if (!result.problem)
        result.record = std::move(record);
    return result;
}

} // namespace

OpenedProductionRecord open(const ProductionRecordRequest &request)
{
    if (request.record.isEmpty()) {
        FilePairRecord::Files files;
        files.serialState = request.serialState;
        files.serialStart = request.serialStart;
        files.serialStep = request.serialStep;
        files.logPath = request.logPath;
        return opened(std::make_shared<FilePairRecord>(request.job, files), request.ports);
    }

    OpenedProductionRecord result;
    QString problem;
    const std::optional<RecordUrl> url = RecordUrl::parse(request.record, &problem);
    if (!url) {
        result.problem = QCoreApplication::translate("ProductionRun", "--record: %1").arg(problem);
        return result;
    }
    const QString station = request.station.isEmpty() ? QSysInfo::machineHostName() : request.station;
    const QString journal = request.journalPath.isEmpty() ? defaultJournalPath() : request.journalPath;
    // Only "program" with a named file has an image to hash; "-" is standard input, which could
    // not be read here and again by the command.
    const bool image = request.job.operation == QLatin1String("program") && !request.imageFile.isEmpty() && request.imageFile != QLatin1String("-");
    RecordJob job;
    // Only the last suffix of the job file goes: "widget.v2.job" gives "widget.v2". The image's
    // name keeps its suffix, so "fw.bin" stays "fw.bin".
    job.name = !request.jobName.isEmpty()   ? request.jobName
               : !request.jobFile.isEmpty() ? QFileInfo(request.jobFile).completeBaseName()
                                            : QFileInfo(request.imageFile).fileName();
    if (job.name.isEmpty())
        job.name = request.job.operation + QLatin1Char('-') + request.job.chipName;
    job.chip = request.job.chipName;
    if (image) {
        QFile file(request.imageFile);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Hashed from the file as it is now; a read that fails part-way counts as unreadable too,
        // so no partial hash is kept.
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
            result.problem = QCoreApplication::translate("ProductionRun", "%1 could not be read (%2)").arg(request.imageFile, file.errorString());
            return result;
        }
        job.imageSha256 = QString::fromLatin1(hash.result().toHex());
    }
    if (request.job.serials) {
        const SerialLayout &layout = request.job.serial;
        job.step = qint64(request.serialStep.value_or(1));
        // Offset 16, width 4, big-endian and no step given make
        // "at=16,width=4,encoding=be,step=1". Changing this format changes the text that describes
        // the same layout.
        job.serial = QStringLiteral("at=%1,width=%2,encoding=%3,step=%4").arg(layout.offset).arg(layout.width).arg(SerialEncodings::nameOf(layout.encoding)).arg(job.step);
        if (request.serialStart)
            job.start = qint64(*request.serialStart);
    }
    return opened(std::make_shared<SqlProductionRecord>(request.job, std::make_shared<SqlRecord>(*url, station, journal), job), request.ports);
}

Clash clashOf(const QString &record, const QString &serialState, const QString &logPath)
{
    if (record.isEmpty())
        return Clash::None;
    // With both files given, only the state file is reported.
    return !serialState.isEmpty() ? Clash::SerialState : !logPath.isEmpty() ? Clash::Log : Clash::None;
}

QString defaultJournalPath()
{
    return QDir(DataFolders().root()).filePath(QStringLiteral("record-journal.sqlite"));
}

} // namespace ProductionRecords
