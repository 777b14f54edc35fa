#pragma once

#include "engine/operationobserver.h"

#include <QFile>
#include <QString>

// Writes the bytes of an operation as JSON lines, one object a byte:
//   {"t": 12.5, "dir": "tx", "byte": 120}
// t in milliseconds since the operation started, "tx" for a byte the PC sent
// and "rx" for one it took from the box. Each line is flushed as it is
// written, so a log shows everything up to a crash.
class WireLogWriter
{
public:
    explicit WireLogWriter(const QString &path);

    // Creates or truncates the file; false (see errorString()) when it cannot.
    bool open();
    // False once a write failed.
    bool write(const WireRecord &record);
    bool close();
    QString errorString() const { return m_file.errorString(); }

    // One record as its line, without the line end.
    static QByteArray line(const WireRecord &record);

private:
    QFile m_file;
    bool m_ok = true;
};
