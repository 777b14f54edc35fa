#include "production/chiplog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

QByteArray csvField(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

QString secondsText(double seconds)
{
    return QString::number(std::round(seconds * 1000.0) / 1000.0, 'f', 3);
}

} // namespace

std::optional<QString> ChipLog::open(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    m_csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return QCoreApplication::translate("ChipLog", "%1 could not be opened for appending (%2)").arg(path, m_file.errorString());
    if (m_csv && m_file.size() == 0) {
        const QByteArray header = QByteArray(CsvHeader) + '\n';
        if (m_file.write(header) != header.size() || !m_file.flush())
            return QCoreApplication::translate("ChipLog", "%1 could not be written (%2)").arg(path, m_file.errorString());
    }
    return std::nullopt;
}

bool ChipLog::write(const ChipLogEntry &entry)
{
    const std::lock_guard lock(m_mutex);
    const QByteArray line = m_csv ? csvLine(entry) : jsonLine(entry);
    if (m_file.write(line) == line.size() && m_file.flush())
        return true;
    m_error = m_file.errorString();
    return false;
}

QString ChipLog::errorString() const
{
    const std::lock_guard lock(m_mutex);
    return m_error;
}

QString ChipLog::now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QByteArray ChipLog::jsonLine(const ChipLogEntry &entry)
{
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
    const QStringList fields{entry.time, entry.port, entry.chip, entry.operation, entry.serial, entry.crc32,
                             entry.sum16, entry.result, secondsText(entry.seconds), entry.backup, entry.message};
    QByteArrayList line;
    for (const QString &field : fields)
        line.append(csvField(field));
    return line.join(',') + '\n';
}
