#pragma once

#include <QFile>
#include <QString>
#include <optional>

// Reader of the editor's language file: fixed 104-byte records numbered from 1,
// each a 4-byte field the program ignores followed by 100 blank-padded characters.
class LanguageFile
{
public:
    static constexpr qint64 RecordLength = 104;
    static constexpr qint64 TextOffset = 4;
    static constexpr qint64 TextLength = 100;

    // codePage: the Windows code page of the texts (1250, 1251 or 1252); any
    // other reads the bytes as Latin-1.
    explicit LanguageFile(const QString &path, int codePage = 0);

    bool isOpen() const { return m_file.isOpen(); }
    // The text of record n without leading and trailing blanks, or nothing when
    // the file is missing or too short to hold the record.
    std::optional<QString> text(qint16 record);

private:
    QFile m_file;
    int m_codePage = 0;
};
