/*
 * Finds out which file a path or descriptor stands for by asking the system for its device and
 * index. Look and LookDescriptor exist once for Windows and once for POSIX and both return a
 * Found, which the class below turns into an identity or a kind. A path that leads to nothing is
 * identified by the folder it would be created in, after its dangling links are followed.
 */
#include "safety/fileidentity.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Links are followed this deep at most, as the system itself does.
constexpr int MaxLinks = 40;

// Starts as Missing, so a lookup that fails early returns it unchanged.
struct Found
{
    FileIdentity::Kind kind = FileIdentity::Kind::Missing;
    quint64 device = 0;
    quint64 index = 0;
};

#ifdef Q_OS_WIN

// Leaves the handle open; closing it is up to the caller. Look closes its own, while the one in
// LookDescriptor belongs to the descriptor.
Found FromHandle(HANDLE handle)
{
    Found found;
    BY_HANDLE_FILE_INFORMATION info;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return found;
    const DWORD type = GetFileType(handle);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        found.kind = FileIdentity::Kind::Folder;
    else
        found.kind = type == FILE_TYPE_DISK ? FileIdentity::Kind::Regular : FileIdentity::Kind::Special;
    found.device = info.dwVolumeSerialNumber;
    // The two halves make one 64-bit number: high 1 and low 2 give 4294967298.
    found.index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return found;
}

// NUL, CON, COM3, LPT1 (with any extension, in any folder) and \\.\ paths
// name devices, never files: writing an image there would send it to a port.
bool IsDeviceName(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QLatin1String("\\\\.\\")) || native.startsWith(QLatin1String("\\\\?\\GLOBALROOT")))
        return true;
    // Only the part before the first dot counts, without blanks and in upper case:
    // "com3.backup.bin" becomes "COM3".
    QString base = QFileInfo(native).fileName().section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (base.endsWith(QLatin1Char(':')))
        base.chop(1);
    static const QStringList plain{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (plain.contains(base))
        return true;
    return base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT")))
        && base.at(3) >= QLatin1Char('1') && base.at(3) <= QLatin1Char('9');
}

// Device names are sorted out before anything is opened, so they come back as Special with device
// and index 0.
Found Look(const QString &path)
{
    if (IsDeviceName(path)) {
        Found device;
        device.kind = FileIdentity::Kind::Special;
        return device;
    }
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // Backup semantics opens folders too; no access is asked, only the identity.
    HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A device such as COM3 or NUL opens, if at all, without backup semantics.
        return Found{};
    }
    const Found found = FromHandle(handle);
    CloseHandle(handle);
    return found;
}

Found LookDescriptor(int descriptor)
{
    const intptr_t handle = _get_osfhandle(descriptor);
    if (handle == -1)
        return Found{};
    Found found = FromHandle(reinterpret_cast<HANDLE>(handle));
    // The file information can be refused for a handle that is open all the same; a known type
    // tells it from a closed one.
    if (found.kind == FileIdentity::Kind::Missing && GetFileType(reinterpret_cast<HANDLE>(handle)) != FILE_TYPE_UNKNOWN)
        found.kind = FileIdentity::Kind::Special; // a console or a pipe
    return found;
}

#else

Found FromStat(const struct stat &info)
{
    Found found;
    if (S_ISREG(info.st_mode))
        found.kind = FileIdentity::Kind::Regular;
    else if (S_ISDIR(info.st_mode))
        found.kind = FileIdentity::Kind::Folder;
    else
        found.kind = FileIdentity::Kind::Special;
    found.device = quint64(info.st_dev);
    found.index = quint64(info.st_ino);
    return found;
}

Found Look(const QString &path)
{
    struct stat info = {};
    // stat follows links, so a link reports the file it leads to. Any failure counts as Missing,
    // be it an absent file or a folder that may not be searched.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Found{};
    return FromStat(info);
}

Found LookDescriptor(int descriptor)
{
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0)
        return Found{};
    return FromStat(info);
}

#endif

// Where a dangling link leads: the path a new file would be created at.
QString FollowDanglingLinks(QString path)
{
    // The limit ends a ring of links: a link to itself is followed 40 times and then returned as
    // it is.
    for (int depth = 0; depth < MaxLinks; ++depth) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return path;
        path = info.symLinkTarget();
    }
    return path;
}

} // namespace

std::optional<FileIdentity> FileIdentity::of(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const Found found = Look(path);
    FileIdentity identity;
    if (found.kind != Kind::Missing) {
        identity.m_kind = found.kind;
        identity.m_device = found.device;
        identity.m_index = found.index;
        return identity;
    }
    // For a link to /data/new.bin, where /data exists and new.bin does not, the identity is that
    // of /data with the name "new.bin". The kind stays Missing.
    const QFileInfo target(FollowDanglingLinks(path));
    const Found folder = Look(target.absolutePath());
    if (folder.kind != Kind::Folder)
        return std::nullopt;
    identity.m_device = folder.device;
    identity.m_index = folder.index;
    identity.m_name = target.fileName();
    return identity;
}

std::optional<FileIdentity> FileIdentity::ofDescriptor(int descriptor)
{
    const Found found = LookDescriptor(descriptor);
    if (found.kind == Kind::Missing)
        return std::nullopt;
    FileIdentity identity;
    identity.m_kind = found.kind;
    identity.m_device = found.device;
    identity.m_index = found.index;
    return identity;
}

// Unlike of, this does not look at the folder: a name that does not exist yet is simply Missing.
FileIdentity::Kind FileIdentity::kindOf(const QString &path)
{
    return path.isEmpty() ? Kind::Missing : Look(path).kind;
}

FileIdentity::Kind FileIdentity::kindOfDescriptor(int descriptor)
{
    return LookDescriptor(descriptor).kind;
}

// An identity whose device and index are both 0 is not even equal to itself, so two descriptors on
// one console compare as different.
bool FileIdentity::operator==(const FileIdentity &other) const
{
    // A console or pipe on Windows has no index: never the same as a file.
    if (m_device == 0 && m_index == 0)
        return false;
    // The name keeps a file that does not exist yet apart from its folder, which has the same
    // device and index but an empty name.
    return m_device == other.m_device && m_index == other.m_index && m_name == other.m_name;
}
