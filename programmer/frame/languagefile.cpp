#include "frame/languagefile.h"

LanguageFile::LanguageFile(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        m_file.setFileName(QString());
}

std::optional<QString> LanguageFile::text(qint16 record)
{
    if (!m_file.isOpen() || record < 1)
        return std::nullopt;
    const qint64 start = RecordLength * (record - 1) + TextOffset;
    if (!m_file.seek(start))
        return std::nullopt;
    const QByteArray bytes = m_file.read(TextLength);
    if (bytes.size() != TextLength)
        return std::nullopt;
    // The texts are single-byte characters; Latin-1 keeps every byte readable.
    return QString::fromLatin1(bytes).trimmed();
}
