#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// What the suites need of the file system where POSIX and Windows differ,
// in one place: links, the null device, fifos and the creation mask.
namespace PlatformFiles {

// A second name for an existing file on the same volume.
bool HardLink(const QString &existing, const QString &newName);
// Symbolic links the file system itself follows (a Windows shortcut is not
// one, and making real ones there needs a privilege a user seldom has).
bool HasSymbolicLinks();
bool SymbolicLink(const QString &target, const QString &newName);
// The device that swallows what is written: /dev/null or NUL.
QString NullDevice();
// Fifos and a creation mask exist on POSIX systems only.
bool HasFifos();
bool MakeFifo(const QString &path);
bool HasCreationMask();
// Sets the creation mask and gives the one before (nothing on Windows).
int SetCreationMask(int mask);
// POSIX: a device that is always full, /bin/sh, settings as files under
// XDG_CONFIG_HOME. Windows keeps settings in the registry.
bool IsPosix();
// Windows programs run by Wine on Linux, whose stand-ins for the Windows
// fonts are wider than those the Windows layouts were made for.
bool UnderWine();
// A serial device name that names no device, and the device behind Comm<n>
// when the settings say nothing.
QString MissingSerialDevice();
QString DefaultSerialDevice(int comm);
// Sets QT_QPA_PLATFORM to the offscreen platform with the screens of the
// JSON text, written into a new folder under the current one: the folder is
// named relatively, as the platform's options cannot carry the colon of a
// drive letter. The folder goes with the returned object; empty on failure.
std::unique_ptr<QTemporaryDir> UseOffscreenScreens(const QByteArray &json);

} // namespace PlatformFiles

// Ends a test that needs what only POSIX systems have, saying what that is.
#define VELTRA_POSIX_ONLY(why)                                                                                    \
    do {                                                                                                           \
        if (!PlatformFiles::IsPosix())                                                                             \
            QSKIP("needs POSIX: " why);                                                                            \
    } while (false)
