#pragma once

#include "safety/logfolder.h"
#include "engine/wirelogwriter.h"

#include <QDateTime>
#include <memory>

// The wire log of one operation: a new file in the logs folder, written as
// the bytes go, closed at the end, after which only the newest logs stay.
// A log that cannot be written never stops the operation; it says why.
class WireLogSession
{
public:
    WireLogSession(const LogFolder &folder, const QString &operation, const QDateTime &when);
    ~WireLogSession();
    WireLogSession(const WireLogSession &) = delete;
    WireLogSession &operator=(const WireLogSession &) = delete;

    void write(const WireRecord &record);
    // Closes the file and removes the oldest logs; returns the failure, if any.
    QString finish();
    QString path() const { return m_path; }

private:
    void fail(const QString &reason);

    LogFolder m_folder;
    QString m_path;
    std::unique_ptr<WireLogWriter> m_writer;
    QString m_error;
};
