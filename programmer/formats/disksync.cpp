#include "formats/disksync.h"

#include <QFile>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace DiskSync {

int syncFile(QFileDevice &file)
{
    const int handle = file.handle();
    if (handle < 0)
        return 0;
#ifdef Q_OS_WIN
    return ::_commit(handle) == 0 ? 0 : errno;
#else
    if (::fsync(handle) == 0)
        return 0;
    // A file system that cannot sync (a pipe-like or virtual one) holds no
    // data a power cut could lose.
    return errno == EINVAL || errno == ENOTSUP ? 0 : errno;
#endif
}

void syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    // Windows makes a rename durable with the file; a folder cannot be opened for it.
    Q_UNUSED(folder);
#else
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    // Best effort: the file is in place already, and a folder whose entries
    // cannot be synced leaves nothing to undo.
    ::fsync(handle);
    ::close(handle);
#endif
}

} // namespace DiskSync
