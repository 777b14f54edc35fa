#include "formats/formaterror.h"

#include <QCoreApplication>

FormatError FormatError::at(qint64 line, qint64 column, const QString &description)
{
    return FormatError{line, column, description};
}

FormatError FormatError::general(const QString &description)
{
    return FormatError{0, 0, description};
}

QString FormatError::message() const
{
    if (line <= 0)
        return description;
    // The description goes in last, so a percent mark in it is not taken for a placeholder.
    return QCoreApplication::translate("ImageFormats", "line %1, column %2: %3").arg(line).arg(column).arg(description);
}
