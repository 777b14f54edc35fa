/*
 * Deletes a file, or lets it be replaced, without waiting for its blocks to be freed: on Unix a
 * handle opened beforehand keeps the data until a detached thread closes it.
 */
#include "filerelease.h"

#include <QFile>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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
    if (handle >= 0)
        std::thread([handle] { ::close(handle); }).detach();
#endif
}

bool FileRelease::Remove(const QString &path)
{
    // Opened first, since the path no longer leads to the file after the removal.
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
