#include "frame/languagefile.h"

#include "frame/codepages.h"

LanguageFile::LanguageFile(const QString &path, int codePage)
    : m_file(path)
    , m_codePage(codePage)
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
    // The texts are single-byte characters of the language's code page; a
    // file of unknown language keeps every byte readable as Latin-1.
    return CodePages::Decode(bytes, m_codePage).trimmed();
}
