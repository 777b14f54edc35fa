#pragma once

#include "production/productionrecord.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// What a front end gathers to open the record of a production run.
struct ProductionRecordRequest
{
    // The record a line shares ("sqlite:PATH", "postgresql://..."); empty:
    // the state file and the log below, each optional.
    QString record;
    QString serialState;
    QString logPath;
    // The first number of a new state or job, and the step; nothing: as
    // the state or the record holds it (a new one starts at 1, step 1).
    std::optional<quint64> serialStart;
    std::optional<quint64> serialStep;

    // The station's name in the record; empty: this PC's host name.
    QString station;
    // The job's name in the record; empty: the job file's base name, else
    // the image file's name, else the command and the chip.
    QString jobName;
    QString jobFile;
    // The command's file: PROGRAM's image, whose SHA-256 the record keeps
    // with the job (empty or "-", standard input: none).
    QString imageFile;

    ProductionRecordJob job;
    // How many numbers a round takes at most: each must fit the layout.
    int ports = 1;
    // The record's local journal; empty: the one in the program's data folder.
    QString journalPath;
};

// The record of a production run, opened, or why it could not be, with
// what is worth telling either way (numbers found in use or void, notes).
struct OpenedProductionRecord
{
    std::shared_ptr<ProductionRecord> record;
    std::optional<QString> problem;
    QStringList warnings;
};

// Opens either kind of record for the command line and the station alike.
namespace ProductionRecords {

OpenedProductionRecord open(const ProductionRecordRequest &request);

// The record takes the place of the state file and the log: the one of
// them given with a record (the state file first), or None.
enum class Clash { None, SerialState, Log };
Clash clashOf(const QString &record, const QString &serialState, const QString &logPath);

// The journal every record of this user shares, in the program's data folder.
QString defaultJournalPath();

} // namespace ProductionRecords
