/*
 * Turns chip entries into JSON or CSV lines and appends them to the log file. open() chooses the
 * format from the file name and has to succeed before write() can work. Both hold m_mutex while
 * they use the private helpers append() and endsInLineEnd(), which take no lock themselves:
 * calling them without it would race, and locking in them would deadlock. A failed write sets
 * m_failure, which stays set until the next open(), even if later lines go through.
 */
#include "production/chiplog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// A field is quoted when it holds a comma, a quote or a line break, which would otherwise split
// the record. Inner quotes are doubled: a"b becomes "a""b".
QByteArray csvField(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

// Keeps three decimals and a decimal point whatever the locale: 1.23456 gives 1.235 and 2 gives
// 2.000.
QString secondsText(double seconds)
{
    return QString::number(std::round(seconds * 1000.0) / 1000.0, 'f', 3);
}

} // namespace

std::optional<QString> ChipLog::open(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    m_csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    m_failure.reset();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return QCoreApplication::translate("ChipLog", "%1 could not be opened for appending (%2)").arg(path, m_file.errorString());
    const bool startsAnew = m_file.size() == 0;
    if (!endsInLineEnd() && !append("\n"))
        return QCoreApplication::translate("ChipLog", "%1 could not be written (%2)").arg(path, m_file.errorString());
    if (m_csv && startsAnew && !append(QByteArray(CsvHeader) + '\n'))
        return QCoreApplication::translate("ChipLog", "%1 could not be written (%2)").arg(path, m_file.errorString());
    return std::nullopt;
}

// The file is read back for a missing line end only after a failure. Until then open() has seen to
// the last old line, and whole lines bring their own end.
bool ChipLog::write(const ChipLogEntry &entry)
{
    const std::lock_guard lock(m_mutex);
    const QByteArray line = m_csv ? csvLine(entry) : jsonLine(entry);
    // A line cut off by an earlier failure is ended first.
    if ((!m_failure || endsInLineEnd() || append("\n")) && append(line))
        return true;
    m_error = m_file.errorString();
    m_failure = m_error;
    return false;
}

// Unbuffered: what write() took is with the system, and a part that did not
// go is tried again, so that the failing write tells the system's reason.
bool ChipLog::append(const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as a failure too, or the loop would not end on a file that takes no bytes.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Read through a second handle, as the log is open for appending only. A
// file that cannot be read back (a device) is taken as ending its lines.
bool ChipLog::endsInLineEnd() const
{
    QFile reader(m_file.fileName());
    const qint64 size = reader.size();
    // An empty or missing file has no last byte to seek to, so it needs no line end.
    if (size <= 0 || !reader.open(QIODevice::ReadOnly) || !reader.seek(size - 1))
        return true;
    char last = '\n';
    return reader.read(&last, 1) != 1 || last == '\n';
}

QString ChipLog::errorString() const
{
    const std::lock_guard lock(m_mutex);
    return m_error;
}

std::optional<QString> ChipLog::failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

QString ChipLog::now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QByteArray ChipLog::jsonLine(const ChipLogEntry &entry)
{
    // QJsonObject sorts its keys, so a line begins with "backup", whatever the order here. Compact
    // output escapes line breaks within texts, which keeps an entry on one line.
    QJsonObject object{{QStringLiteral("time"), entry.time},
                       {QStringLiteral("port"), entry.port},
                       {QStringLiteral("chip"), entry.chip},
                       {QStringLiteral("operation"), entry.operation},
                       {QStringLiteral("serial"), entry.serial},
                       {QStringLiteral("crc32"), entry.crc32},
                       {QStringLiteral("sum16"), entry.sum16},
                       {QStringLiteral("result"), entry.result},
                       {QStringLiteral("seconds"), std::round(entry.seconds * 1000.0) / 1000.0},
                       {QStringLiteral("backup"), entry.backup}};
    if (!entry.message.isEmpty())
        object.insert(QStringLiteral("message"), entry.message);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray ChipLog::csvLine(const ChipLogEntry &entry)
{
    // The order must match CsvHeader, or values land under the wrong column name.
    const QStringList fields{entry.time, entry.port, entry.chip, entry.operation, entry.serial, entry.crc32,
                             entry.sum16, entry.result, secondsText(entry.seconds), entry.backup, entry.message};
    QByteArrayList line;
    for (const QString &field : fields)
        line.append(csvField(field));
    return line.join(',') + '\n';
}
