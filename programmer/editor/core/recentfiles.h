#pragma once

#include "formats/imageformat.h"

#include <QList>
#include <QString>

class QSettings;

// The files opened last, newest first, with the format each was opened in,
// as the File menu offers them. Kept in the settings under "RecentFiles".
class RecentFiles
{
public:
    static constexpr int MaxEntries = 8;
    static constexpr char SettingsKey[] = "RecentFiles";

    struct Entry
    {
        QString path;
        ImageFormat format = ImageFormat::Raw;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    const QList<Entry> &Entries() const { return m_entries; }
    // The file goes to the top; an earlier entry of the same file goes, and
    // the oldest beyond the eighth.
    void Add(const QString &path, ImageFormat format);
    void Remove(const QString &path);

    // Entries that cannot be read (an unknown format, an empty path) are left out.
    void Load(QSettings &settings);
    void Save(QSettings &settings) const;

private:
    static bool SameFile(const QString &a, const QString &b);

    QList<Entry> m_entries;
};
