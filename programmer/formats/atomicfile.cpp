#include "formats/atomicfile.h"

#include "formats/disksync.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("AtomicFile", text);
}

QString SystemText(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

} // namespace

AtomicFile::AtomicFile(const QString &path)
    : m_path(path)
{
}

// The copy of a file never committed goes with it (QSaveFile removes it).
AtomicFile::~AtomicFile() = default;

bool AtomicFile::open()
{
    m_failed = false;
    m_error.clear();
    m_systemError = 0;
    const QFileInfo target(m_path);
    if (target.exists() && !target.isFile()) {
        return fail(target.isDir() ? Tr("it is a folder")
                                   : Tr("it is not a regular file (a device, fifo or socket) and is never replaced"),
                    0);
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    // Writing straight into the file would not be safe; a folder that takes
    // no new file makes the write fail instead.
    m_file->setDirectWriteFallback(false);
    errno = 0;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failFromDevice();
    return true;
}

bool AtomicFile::isOpen() const
{
    return m_file && m_file->isOpen();
}

QFileDevice &AtomicFile::device()
{
    Q_ASSERT(m_file);
    return *m_file;
}

bool AtomicFile::setPermissions(QFileDevice::Permissions permissions)
{
    if (!isOpen() || m_failed)
        return false;
    return m_file->setPermissions(permissions) || failFromDevice();
}

// A write that goes part of the way is tried on, so that the one that then
// fails tells the system's reason.
bool AtomicFile::write(QByteArrayView bytes)
{
    if (!isOpen() || m_failed)
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = m_file->write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return failFromDevice();
        done += written;
    }
    return true;
}

bool AtomicFile::commit()
{
    if (!isOpen() || m_failed) {
        cancel();
        return false;
    }
    if (m_file->error() != QFileDevice::NoError)
        return failFromDevice();
    if (const int problem = DiskSync::syncFile(*m_file))
        return fail(SystemText(problem), problem);
    errno = 0;
    // QSaveFile's own commit can replace the file while an error stands;
    // none can stand here, as every write was checked, but its word is
    // checked as well.
    const bool committed = m_file->commit();
    if (!committed || m_file->error() != QFileDevice::NoError)
        return failFromDevice();
    m_file.reset();
    DiskSync::syncFolder(QFileInfo(m_path).absolutePath());
    return true;
}

void AtomicFile::cancel()
{
    if (m_file) {
        m_file->cancelWriting();
        // The copy goes with the object; the file stays as it was.
        m_file.reset();
    }
}

bool AtomicFile::fail(const QString &reason, int systemError)
{
    m_failed = true;
    m_error = reason;
    m_systemError = systemError;
    cancel();
    return false;
}

bool AtomicFile::failFromDevice()
{
    const int number = errno;
    QString reason = m_file ? m_file->errorString() : QString();
    if ((reason.isEmpty() || reason == QLatin1String("Unknown error")) && number != 0)
        reason = SystemText(number);
    return fail(reason, number);
}

std::optional<QString> AtomicFile::writeWhole(const QString &path, QByteArrayView content,
                                              std::optional<QFileDevice::Permissions> newPermissions)
{
    AtomicFile file(path);
    const bool isNew = !QFileInfo::exists(path);
    if (!file.open() || (isNew && newPermissions && !file.setPermissions(*newPermissions)) || !file.write(content)
        || !file.commit())
        return file.errorString();
    return std::nullopt;
}
