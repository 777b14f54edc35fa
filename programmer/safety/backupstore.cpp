/*
 * Keeps chip images as files whose names carry the chip, time, port and kind, and finds them again
 * from those names. Saving builds a name, picks a path that no file holds and writes the image
 * there. Reading uses no index or cache: each query lists the folder again, parses the names,
 * looks into the small files and sorts the result before filtering it. The code that builds names
 * and the pattern that parses them must change together, or saved backups drop out of the lists.
 */
#include "safety/backupstore.h"

#include "checksum/crc.h"
#include "safety/datafolders.h"
#include "formats/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr char TimeFormat[] = "yyyyMMdd-HHmmss";
constexpr char Extension[] = ".bin";
constexpr char BeforeRestoreTag[] = "-before-restore";
constexpr char PortTag[] = "-on-";
// Larger files are no chip image; their content is not looked at.
constexpr qint64 LargestLookedAt = 64 * 1024;

// Replaces each character outside ASCII letters, digits, "_" and "." after trimming, so "TMS
// 370-A" becomes "TMS_370_A". Replacing "-" matters because it separates the parts of a backup
// name. A blank name becomes "chip", since the pattern needs at least one character there. A chip
// name must pass through here before it is compared with one parsed from a file name.
QString SafeChipName(const QString &chip)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.]"));
    QString name = chip.trimmed();
    name.replace(unsafe, QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("chip") : name;
}

// "<chip>-<yyyyMMdd>-<HHmmss>[-on-<port>][-before-restore][-<n>].bin"; the
// chip and port parts hold no "-".
const QRegularExpression &BackupName()
{
    // Captures 1 to 5 are the chip, time, port, restore tag and number. describe() and entries()
    // read them by index, so a new group must not shift them. The tags go in unescaped, which
    // works while they hold only letters and hyphens.
    static const QRegularExpression name(
        QStringLiteral("^([A-Za-z0-9_.]+)-(\\d{8}-\\d{6})(?:%1([A-Za-z0-9_.]+))?(%2)?(?:-(\\d+))?\\.bin$")
            .arg(QLatin1String(PortTag), QLatin1String(BeforeRestoreTag)));
    return name;
}

constexpr char NoteExtension[] = ".json";
constexpr char BeforeKey[] = "taken_before";

struct BeforeName
{
    BackupStore::Before before;
    const char *name;
};

// These strings are stored in the notes on disk: changing one makes notes already written read as
// Unknown. Unknown has no row, so noteBefore() returns false for it.
constexpr BeforeName BeforeNames[] = {
    {BackupStore::Before::Program, "PROGRAM"},
    {BackupStore::Before::BulkErase, "BULK ERASE"},
    {BackupStore::Before::Restore, "restore"},
};

// What the note beside a backup says; Unknown without one or for one that
// cannot be read.
BackupStore::Before ReadNote(const QString &backupPath)
{
    QFile file(BackupStore::notePath(backupPath));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096)
        return BackupStore::Before::Unknown;
    // Broken JSON, a missing key or a value that is no string all give an empty name here, which
    // matches no row below.
    const QString name = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(BeforeKey)).toString();
    for (const BeforeName &entry : BeforeNames) {
        if (name == QLatin1String(entry.name))
            return entry.before;
    }
    return BackupStore::Before::Unknown;
}

} // namespace

BackupStore::BackupStore(const QString &folder)
    : m_folder(folder)
{
}

QString BackupStore::fileName(const QString &chip, const QDateTime &when, Kind kind, const QString &port)
{
    // The parts stand in the order BackupName() expects. The time is written without a zone and
    // describe() reads it as local time, so a time given in another zone comes back as a different
    // moment.
    return SafeChipName(chip) + QLatin1Char('-') + when.toString(QLatin1String(TimeFormat))
           + (port.isEmpty() ? QString() : QLatin1String(PortTag) + SafeChipName(port))
           + (kind == Kind::BeforeRestore ? QLatin1String(BeforeRestoreTag) : QLatin1String())
           + QLatin1String(Extension);
}

// Tries the name as it is, then puts "-2", "-3" and so on before the extension, which the name
// must end with. Nothing is created, so two calls with no file written between them give the same
// path.
QString BackupStore::freePath(const QString &name) const
{
    const QDir dir(m_folder);
    QString path = dir.filePath(name);
    const QString stem = name.chopped(int(qstrlen(Extension)));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1").arg(n) + QLatin1String(Extension));
    return path;
}

BackupStore::Saved BackupStore::save(const QString &chip, const QByteArray &image, const QDateTime &when,
                                     Kind kind) const
{
    // Path stays empty when the folder fails, but a failed write below returns the path it tried.
    // Callers must ask ok(), not look at path.
    if (!DataFolders::makePrivatePath(m_folder))
        return {QString(), QCoreApplication::translate("BackupStore", "The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(m_folder))};
    const QString path = freePath(fileName(chip, when, kind));
    if (const std::optional<QString> problem = AtomicFile::writeWhole(path, image, DataFolders::PrivateFile))
        return {path, QCoreApplication::translate("BackupStore", "The file \"%1\" cannot be written: %2")
                          .arg(QDir::toNativeSeparators(path), *problem)};
    return {path, QString()};
}

QString BackupStore::notePath(const QString &backupPath)
{
    return backupPath + QLatin1String(NoteExtension);
}

bool BackupStore::noteBefore(const QString &backupPath, Before before)
{
    for (const BeforeName &entry : BeforeNames) {
        if (entry.before != before)
            continue;
        QJsonObject note;
        note.insert(QLatin1String(BeforeKey), QLatin1String(entry.name));
        const QByteArray text = QJsonDocument(note).toJson(QJsonDocument::Compact) + '\n';
        // writeWhole() returns the problem, or nothing on success, hence the negation.
        return !AtomicFile::writeWhole(notePath(backupPath), text, DataFolders::PrivateFile);
    }
    return false;
}

QString BackupStore::newPath(const QString &chip, const QDateTime &when, Kind kind, const QString &port) const
{
    return freePath(fileName(chip, when, kind, port));
}

std::optional<BackupStore::Entry> BackupStore::describe(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpressionMatch match = BackupName().match(info.fileName());
    if (!match.hasMatch() || !info.isFile())
        return std::nullopt;
    Entry entry;
    entry.path = info.absoluteFilePath();
    entry.chip = match.captured(1);
    // The pattern only counts digits: a name with month 13 gets past it and is turned away by the
    // validity check below.
    entry.taken = QDateTime::fromString(match.captured(2), QLatin1String(TimeFormat));
    if (!entry.taken.isValid())
        return std::nullopt;
    entry.port = match.captured(3);
    entry.kind = match.capturedLength(4) > 0 ? Kind::BeforeRestore : Kind::BeforeWriting;
    // The tag in the name settles it for a restore, so a note is read only for the other kind.
    entry.before = entry.kind == Kind::BeforeRestore ? Before::Restore : ReadNote(entry.path);
    entry.size = info.size();
    // An empty file is left out because all_of over no bytes would call it erased. Files that are
    // too large or not read in full also keep erased at false, so that false says something about
    // the content only when crc32 is set.
    if (entry.size > 0 && entry.size <= LargestLookedAt) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (content.size() == entry.size) {
                entry.erased = std::all_of(content.cbegin(), content.cend(), [](char c) { return quint8(c) == 0xFF; });
                entry.crc32 = Crc(Crc::Crc32).Of(content);
            }
        }
    }
    return entry;
}

// Newest first by the time in the name, then by the number a second backup
// of the same second got; a copied file keeps its place whatever its date.
QList<BackupStore::Entry> BackupStore::entries() const
{
    QList<std::pair<Entry, int>> found;
    const QFileInfoList files = QDir(m_folder).entryInfoList({QLatin1Char('*') + QLatin1String(Extension)}, QDir::Files);
    for (const QFileInfo &info : files) {
        if (const std::optional<Entry> entry = describe(info.absoluteFilePath())) {
            const QString number = BackupName().match(info.fileName()).captured(5);
            // The first backup of a second has no number and counts as 1, below "-2". Comparing as
            // integers puts "-10" above "-9", which sorting by name would not.
            found.append({*entry, number.isEmpty() ? 1 : number.toInt()});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        if (a.first.taken != b.first.taken)
            return a.first.taken > b.first.taken;
        return a.second > b.second;
    });
    QList<Entry> sorted;
    for (const auto &item : found)
        sorted.append(item.first);
    return sorted;
}

QStringList BackupStore::backups() const
{
    QStringList paths;
    for (const Entry &entry : entries())
        paths << entry.path;
    return paths;
}

// Looks across all chips. When the folder holds only backups read before a restore, the newest of
// those is returned; the path is empty only when there are no backups.
QString BackupStore::latest() const
{
    const QList<Entry> all = entries();
    const int index = lastBackupIndex(all);
    return index < 0 ? QString() : all.at(index).path;
}

QList<BackupStore::Entry> BackupStore::backupsOf(const QString &chip) const
{
    // Entries hold the cleaned name from the file, so the chip asked for is cleaned the same way;
    // case is ignored.
    const QString name = SafeChipName(chip);
    QList<Entry> own;
    for (const Entry &entry : entries()) {
        if (entry.chip.compare(name, Qt::CaseInsensitive) == 0)
            own.append(entry);
    }
    return own;
}

int BackupStore::lastBackupIndex(const QList<Entry> &entries)
{
    // Relies on the newest-first order. Kinds BeforeRestore, BeforeWriting, BeforeWriting give 1;
    // a single BeforeRestore gives 0.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).kind == Kind::BeforeWriting)
            return i;
    }
    return entries.isEmpty() ? -1 : 0;
}

QString BackupStore::refusal(const QString &path, const QString &chip, qint64 imageSize)
{
    const QString shown = QDir::toNativeSeparators(path);
    const std::optional<Entry> entry = describe(path);
    // describe() also returns nothing for a missing file, so this check comes before the one on
    // the entry to give the right reason.
    if (!QFileInfo(path).isFile())
        return QCoreApplication::translate("BackupStore", "\"%1\" cannot be restored: there is no such file.").arg(shown);
    if (!entry)
        return QCoreApplication::translate("BackupStore", "\"%1\" cannot be restored into the %2: its name does not say that it is a backup of a %2.")
            .arg(shown, chip);
    if (entry->chip.compare(SafeChipName(chip), Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("BackupStore", "\"%1\" is a backup of the %2, not of the %3: it cannot be restored into this chip.")
            .arg(shown, entry->chip, chip);
    if (entry->size != imageSize)
        return QCoreApplication::translate("BackupStore", "\"%1\" holds %2 bytes, but the EEPROM of the %3 holds %4: it is no backup of this chip.")
            .arg(shown)
            .arg(entry->size)
            .arg(chip)
            .arg(imageSize);
    // describe() says nothing when it cannot open a file, so opening is tried here. The content
    // itself is not judged.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("BackupStore", "\"%1\" cannot be read: %2").arg(shown, file.errorString());
    return QString();
}
