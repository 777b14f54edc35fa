#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A job file: one chip command with all its settings in a JSON object, so
// that a run can be repeated exactly. Its keys:
//
//   "operation"  read, program, verify, clear-wpo or erase (needed)
//   "chip"       the chip's name
//   "ports"      a port, or a list of ports
//   "image"      FILE of read and program
//   "against"    verify's file to compare with
//   "format"     raw, ihex or srec
//   "verify"     box, read-back or none (program)
//   "backup"     the backup folder
//   "log"        the production log
//   "wire_log"   the wire log
//   "loop"       true: round after round
//   "yes"        true: program a file of another size
//   "sim_chip", "sim_instant"   the simulated programmer's chip file, no waits
//   "serial"     {"at", "width", "encoding", "state", "start", "step"}
//
// Any other key is an error that names it. Relative file names count from
// the job file's folder, wherever the run is started from.
struct JobFile
{
    // One option as the command line would carry it ("--name=value", or
    // "--name" for a flag).
    struct Option
    {
        QString name;
        std::optional<QString> value;
    };

    QString operation;
    QString operand;
    QStringList ports;
    QList<Option> options;

    // The job in path, or the line that says what is wrong with it.
    static std::optional<QString> read(const QString &path, JobFile &job);
    // The command line the job stands for, without the options in
    // overridden (long names), which the command line gives itself.
    QStringList arguments(const QStringList &overridden) const;
};
