#include "editor/core/filerelease.h"

#include <QFile>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
#endif

int FileRelease::OpenHandle([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_UNIX
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
#else
    return -1;
#endif
}

void FileRelease::CloseLater([[maybe_unused]] int handle)
{
#ifdef Q_OS_UNIX
    if (handle >= 0) {
        std::thread([handle] {
#ifdef Q_OS_LINUX
            // Freeing the blocks is housekeeping: it waits for a processor
            // nothing else wants, so a copy or a save beside it keeps its pace.
            const sched_param idle{};
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
            ::close(handle);
        }).detach();
    }
#endif
}

bool FileRelease::Remove(const QString &path)
{
    const int handle = OpenHandle(path);
    const bool removed = QFile::remove(path);
    CloseLater(handle);
    return removed;
}

FileRelease::Hold::Hold(const QString &path)
    : m_handle(OpenHandle(path))
{
}

FileRelease::Hold::~Hold()
{
    CloseLater(m_handle);
}
