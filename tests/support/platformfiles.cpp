/*
 * Gives the tests one set of functions over two platforms. The preprocessor picks the Windows or
 * the other half, and both define the same names, so a function added to one half is needed in the
 * other. Where Windows has no counterpart its version does nothing and returns false or 0, so a
 * test asks the matching query first.
 */
#include "tests/support/platformfiles.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PlatformFiles {

#ifdef Q_OS_WIN

bool HardLink(const QString &existing, const QString &newName)
{
    // CreateHardLinkW() takes the new name first, the reverse of link() and of this function's own
    // parameters.
    return ::CreateHardLinkW(reinterpret_cast<const wchar_t *>(newName.utf16()),
                             reinterpret_cast<const wchar_t *>(existing.utf16()), nullptr) != 0;
}

bool HasSymbolicLinks()
{
    return false;
}

bool SymbolicLink(const QString &, const QString &)
{
    return false;
}

QString NullDevice()
{
    return QStringLiteral("NUL");
}

bool HasFifos()
{
    return false;
}

bool MakeFifo(const QString &)
{
    return false;
}

bool HasCreationMask()
{
    return false;
}

int SetCreationMask(int)
{
    return 0;
}

bool IsPosix()
{
    return false;
}

bool UnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports this name and that of Windows does not, so finding it is enough; it is
    // not called.
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

QString MissingSerialDevice()
{
    return QStringLiteral("COM219");
}

QString DefaultSerialDevice(int comm)
{
    return QStringLiteral("COM%1").arg(comm);
}

#else

bool HardLink(const QString &existing, const QString &newName)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0;
}

bool HasSymbolicLinks()
{
    return true;
}

bool SymbolicLink(const QString &target, const QString &newName)
{
    return QFile::link(target, newName);
}

QString NullDevice()
{
    return QStringLiteral("/dev/null");
}

bool HasFifos()
{
    return true;
}

bool MakeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool HasCreationMask()
{
    return true;
}

int SetCreationMask(int mask)
{
    return int(::umask(mode_t(mask)));
}

bool IsPosix()
{
    return true;
}

bool UnderWine()
{
    return false;
}

QString MissingSerialDevice()
{
    return QStringLiteral("/dev/veltra-no-such-port");
}

QString DefaultSerialDevice(int comm)
{
    // Comm ports count from 1 and these devices from 0: 1 gives /dev/ttyS0 and 8 gives /dev/ttyS7.
    return QStringLiteral("/dev/ttyS%1").arg(comm - 1);
}

#endif

std::unique_ptr<QTemporaryDir> UseOffscreenScreens(const QByteArray &json)
{
    auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("screens-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    const QString config = QDir::current().relativeFilePath(folder->filePath(QStringLiteral("screens.json")));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return nullptr;
    file.close();
    // Qt reads this variable while the application object is being made, so a later call has no
    // effect on it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    return folder;
}

} // namespace PlatformFiles
