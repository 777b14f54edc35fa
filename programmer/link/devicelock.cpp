#include "link/devicelock.h"

#include <QFileInfo>
#include <QSerialPort>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace DeviceLock {

QString ResolvedPortName(const QString &portName)
{
#ifdef Q_OS_UNIX
    // Qt reads a bare name as one under /dev.
    const QString path = portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? portName : resolved;
#else
    return portName;
#endif
}

bool ClaimExclusive(QSerialPort &port)
{
#ifdef Q_OS_UNIX
    const int descriptor = int(port.handle());
    if (descriptor < 0)
        return false;
#ifdef TIOCEXCL
    // Qt asks for this too; a device that has no such notion (not a terminal)
    // still gets the lock below.
    ::ioctl(descriptor, TIOCEXCL);
#endif
    int result = 0;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    // Only a lock held elsewhere stands in the way; a device that takes no
    // locks at all is left to TIOCEXCL.
    return result == 0 || errno != EWOULDBLOCK;
#else
    Q_UNUSED(port);
    return true;
#endif
}

} // namespace DeviceLock
