/*
 * Keeps a short list of files in memory, newest first, and copies it to and from a settings array.
 * Add goes through Remove, so a file opened again moves to the top instead of appearing twice.
 */
#include "editor/core/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
constexpr char PathKey[] = "path";
constexpr char FormatKey[] = "format";
} // namespace

bool RecentFiles::SameFile(const QString &a, const QString &b)
{
    // Compares the paths as text once they are absolute and free of "." and "..", so links and
    // differences in letter case count as different files.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

void RecentFiles::Add(const QString &path, ImageFormat format)
{
    if (path.isEmpty())
        return;
    Remove(path);
    m_entries.prepend({QFileInfo(path).absoluteFilePath(), format});
    while (m_entries.size() > MaxEntries)
        m_entries.removeLast();
}

void RecentFiles::Remove(const QString &path)
{
    m_entries.removeIf([&](const Entry &entry) { return SameFile(entry.path, path); });
}

void RecentFiles::Load(QSettings &settings)
{
    m_entries.clear();
    const int count = settings.beginReadArray(QLatin1String(SettingsKey));
    // The limit counts the entries accepted, so a skipped one does not use up a place.
    for (int i = 0; i < count && m_entries.size() < MaxEntries; ++i) {
        settings.setArrayIndex(i);
        const QString path = settings.value(QLatin1String(PathKey)).toString();
        // An entry stored without a format is read as raw; one with an unknown name is dropped
        // below.
        const std::optional<ImageFormat> format =
            ImageFormats::fromName(settings.value(QLatin1String(FormatKey), QStringLiteral("raw")).toString());
        if (!path.isEmpty() && format)
            m_entries.append({path, *format});
    }
    settings.endArray();
}

void RecentFiles::Save(QSettings &settings) const
{
    // Clears the old array first; otherwise a shorter list would leave the surplus old entries in
    // the settings.
    settings.remove(QLatin1String(SettingsKey));
    settings.beginWriteArray(QLatin1String(SettingsKey), int(m_entries.size()));
    for (int i = 0; i < m_entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(PathKey), m_entries.at(i).path);
        settings.setValue(QLatin1String(FormatKey), ImageFormats::name(m_entries.at(i).format));
    }
    settings.endArray();
}
