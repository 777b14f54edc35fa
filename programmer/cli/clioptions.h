#pragma once

#include <QString>
#include <QStringList>

// The commands of veltra-cli, in the order the help lists them.
enum class CliCommand { None, Chips, Ports, Read, Program, Verify, ClearWpo, Erase, Update, Run, Checksum, Report, Record };

// The documented exit statuses.
namespace ExitStatus {
inline constexpr int Success = 0;
// The box or the chip said no: a verify mismatch, an incomplete read, a silent box.
inline constexpr int Refused = 1;
// A usage or file problem; nothing was sent to the box.
inline constexpr int Usage = 2;
// The serial port failed: missing, busy, no permission, vanished mid-run.
inline constexpr int Serial = 3;
// INT, TERM or HUP came: the step the box was in was finished, then the
// command stopped. Its own status, so that a script tells it from a refusal
// and from a process killed outright (128 + the signal's number).
inline constexpr int Interrupted = 4;
} // namespace ExitStatus

// One invocation of veltra-cli as the command line asks for it.
struct CliOptions
{
    CliCommand command = CliCommand::None;
    // The first port given; ports holds them all, in the order given.
    QString port;
    QStringList ports;
    QString chip;
    // FILE of read and program, FIRMWARE of update.
    QString file;
    QString against;
    QString backupDir;
    QString wireLog;
    QString simChip;
    QString format;
    // program: "box" (the default), "read-back" or "none".
    QString verify;
    bool simInstant = false;
    bool json = false;
    bool quiet = false;
    // Answers the size question of program (-y, --yes, --accept-size-mismatch).
    bool yes = false;
    // read: an incomplete image replaces FILE all the same. Never a backup's.
    bool keepIncomplete = false;
    bool noVerify = false;
    // Production runs: a serial number in each chip, a log line per chip,
    // round after round.
    QString serialAt;
    QString serialWidth;
    QString serialEncoding;
    QString serialState;
    QString serialStart;
    QString serialStep;
    QString log;
    bool loop = false;
    // Production runs: an existing file may be replaced by one the run writes.
    bool overwrite = false;
    // run JOB: the job file, which nothing the command writes may be.
    QString jobFile;
    // Several ports: what each port's backup name holds so that no two are alike.
    QString backupTag;
    // Production runs, report and record: the shared record (sqlite:PATH or
    // postgresql://...) in place of --serial-state and --log, this station's
    // name in it (the host name when empty) and the job's (the job file's or
    // the image file's name when empty). report: from when (--since).
    QString record;
    QString station;
    QString job;
    QString since;

    // Several ports, rounds, serial numbers or a log: the run reports per
    // port and per chip.
    bool production() const { return ports.size() > 1 || loop || !serialState.isEmpty() || !log.isEmpty() || !record.isEmpty(); }
    // The run hands out serial numbers, from a state file or the record.
    bool serials() const { return !serialState.isEmpty() || (!record.isEmpty() && !serialAt.isEmpty()); }
    // checksum: the range, the algorithm and its parameters, and where the
    // result goes (--output FILE or --in-place, never FILE unasked).
    QString range;
    QString algo;
    QString width;
    QString poly;
    QString init;
    QString xorout;
    bool refin = false;
    bool refout = false;
    QString writeAt;
    QString order;
    QString output;
    bool inPlace = false;
};
