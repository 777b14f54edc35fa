#pragma once

#include "link/devicecatalogue.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The job the production station runs: what goes into every chip, as the
// fields of the station's job panel hold it. It is kept as the JSON object
// of the job file that veltra-cli run takes, so that a job opened and saved
// again comes out as it went in, keys the panel does not show included.
class StationJob
{
public:
    // The fields the panel shows, each with its own reason when it is wrong.
    enum class Field { Chip, Image, Format, Verify, Backup, SerialAt, SerialWidth, SerialEncoding, SerialState, SerialStart, SerialStep, Log, Record, Ports };

    StationJob();

    // The job in path; the reason when the file is no job veltra-cli run takes.
    static std::optional<QString> load(const QString &path, StationJob &job);
    // Writes the job whole or not at all; the reason when it could not.
    std::optional<QString> save(const QString &path);

    QString text(Field field) const;
    void setText(Field field, const QString &value);
    QStringList ports() const;
    void setPorts(const QStringList &ports);

    // The job file opened or saved last; empty until then.
    QString path() const { return m_path; }
    // The folder relative file names count from (the job file's, once it has one).
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    // A file name of the job as the run opens it.
    QString resolved(const QString &name) const;

    // What is wrong, field by field; empty when the job can run. Checks only
    // what can be known before any box is asked: nothing is written.
    QMap<Field, QString> problems() const;
    // The chip the job names, or nothing.
    const DeviceEntry *chip() const;
    // The number the next chip gets: the state file's when it has one, else
    // the start; nothing without serial numbers, or with a record (which
    // only the opened record can tell, see StationRound::nextSerial()).
    std::optional<quint64> nextSerial() const;
    // The bytes that number gives at its offset, or nothing when the layout
    // is incomplete or wrong.
    std::optional<QByteArray> serialBytes(quint64 number) const;
    bool hasSerials() const;
    // The production record the job names; empty: the state file and the log.
    bool hasRecord() const { return !text(Field::Record).trimmed().isEmpty(); }

    QJsonObject json() const { return m_object; }

    // The chip as the job file names it, for a catalogue entry ("TMS370C756A").
    static QString chipName(const DeviceEntry &entry);

private:
    QJsonObject m_object;
    QString m_path;
    QString m_folder;
};
