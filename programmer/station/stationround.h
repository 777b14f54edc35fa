#pragma once

#include "station/stationjob.h"
#include "station/stationtally.h"

#include <QObject>
#include <QStringList>
#include <optional>

// One round of the station: every ticked box programs one chip of the job,
// each on its own thread, and says how it went. The window starts it and
// shows what it reports; all signals arrive on the window's thread.
class StationRound : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts a round on the ports; the reason when nothing was started (and
    // nothing was sent to any box). A round may first open its job and reach
    // its record off the window's thread: it then either goes on (chipStarted
    // for every port) or is refused().
    virtual std::optional<QString> start(const StationJob &job, const QStringList &ports) = 0;
    // Stops every box after the step it is in; a step the box must not be
    // interrupted in (the data of PROGRAM, CLEAR WPO, BULK ERASE) runs to its end.
    virtual void stop() = 0;
    // True from start() until finished() or refused().
    virtual bool running() const = 0;
    // True while the round opens its job, before any chip began.
    virtual bool opening() const { return false; }
    // The number the next chip of job gets; nothing without serial numbers,
    // or while the record that hands them out has not been opened.
    virtual std::optional<quint64> nextSerial(const StationJob &job) const { return job.nextSerial(); }

signals:
    void chipStarted(const QString &port);
    void chipProgress(const QString &port, const QString &step, int percent);
    void chipFinished(const StationChip &chip);
    // Something the operator should know that belongs to no chip (a serial
    // number skipped at the start, a log that could not be written).
    void notice(const QString &text);
    void finished();
    // The round that start() accepted ended before any chip began (the job
    // could not be opened, its record not reached, or a stop came first):
    // nothing was sent to any box.
    void refused(const QString &reason);
};
