#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads an input that may never end (/dev/zero, a pipe nobody closes) only
// as far as its reader can use: at most limit bytes, and one more to know
// that the input is longer than that.
namespace BoundedRead {

struct Result
{
    // At most limit bytes.
    QByteArray bytes;
    // The input went on beyond limit bytes; bytes holds the first limit.
    bool longer = false;
    // The system's reason when the input could not be read.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// From the device's current position; limit 0 or more.
Result read(QIODevice &device, qint64 limit);

} // namespace BoundedRead
