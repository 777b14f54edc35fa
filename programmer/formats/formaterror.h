#pragma once

#include <QString>

// Why an image file cannot be used, and where in it the fault is. Lines and
// columns count from 1; line 0 means the fault is not at one line (an empty
// file, a file that cannot be opened). The message never names the file:
// the front end puts the name in front of it.
struct FormatError
{
    qint64 line = 0;
    qint64 column = 0;
    QString description;

    static FormatError at(qint64 line, qint64 column, const QString &description);
    static FormatError general(const QString &description);

    // "line 3, column 12: bad checksum ..." or the bare description.
    QString message() const;
};
