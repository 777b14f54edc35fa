/*
 * Keeps an editable copy of the user's file in a work file and writes it back on request. Load()
 * and LoadBytes() check their input before Remove() discards the current document, then create and
 * fill a new work file. Read() and Write() seek in it by position, and SaveTo() copies it from its
 * start into an AtomicFile that takes the place of the user's file on commit. Fail() records the
 * cause of a failure in m_problem, m_errorCode and m_errorString and returns false, so that a
 * method can return its result directly.
 */
#include "editor/core/workdocument.h"

#include "editor/core/byteposition.h"
#include "editor/core/filerelease.h"
#include "formats/atomicfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <utility>

WorkDocument::WorkDocument(PathSource workPath)
    : m_workPath(std::move(workPath))
{
}

// Closes the work file without deleting it; that is left to Remove().
WorkDocument::~WorkDocument()
{
    m_work.close();
}

bool WorkDocument::Fail(Problem problem, const QFileDevice &file)
{
    return Fail(problem, int(file.error()), file.errorString());
}

bool WorkDocument::Fail(Problem problem, int code, const QString &text)
{
    m_problem = problem;
    m_errorCode = code;
    m_errorString = text;
    return false;
}

// The device that knows what went wrong tells it; else the system's reason.
bool WorkDocument::FailCopy(Problem problem, const QFileDevice &from, const QFileDevice &to, const QString &reason)
{
    if (from.error() != QFileDevice::NoError)
        return Fail(problem, from);
    if (to.error() != QFileDevice::NoError || reason.isEmpty())
        return Fail(problem, to);
    return Fail(problem, int(QFileDevice::WriteError), reason);
}

WorkDocument::Problem WorkDocument::Probe(const QString &userFile)
{
    QFile source(userFile);
    OpenSource(source);
    // OpenSource() has set this either way: None after success, the cause otherwise.
    return m_problem;
}

// Only a regular file is taken: a device or a pipe could be endless or block.
bool WorkDocument::OpenSource(QFile &source)
{
    m_problem = Problem::None;
    const QFileInfo info(source.fileName());
    if (info.exists() && !info.isFile())
        return Fail(Problem::NotAFile, int(QFileDevice::OpenError), QString());
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Fail(Problem::CannotOpen, source);
    if (source.size() == 0)
        return Fail(Problem::Empty, 0, QString());
    return true;
}

bool WorkDocument::Load(const QString &userFile, const ChunkCopy::Progress &progress)
{
    QFile source(userFile);
    if (!OpenSource(source))
        return false;
    Remove();
    if (!CreateWorkFile())
        return false;
    const qint64 length = source.size();
    QString reason;
    if (!ChunkCopy::Copy(source, m_work, length, progress, &reason)) {
        // Recorded before Remove(), because closing the work file resets its error.
        FailCopy(Problem::CopyFailed, source, m_work, reason);
        Remove();
        return false;
    }
    // Set only once the whole copy is in; until then it is the 0 that Remove() left.
    m_length = length;
    return true;
}

bool WorkDocument::LoadBytes(QByteArrayView bytes)
{
    m_problem = Problem::None;
    if (bytes.isEmpty())
        return Fail(Problem::Empty, 0, QString());
    Remove();
    if (!CreateWorkFile())
        return false;
    if (m_work.write(bytes.data(), bytes.size()) != bytes.size()) {
        Fail(Problem::CopyFailed, m_work);
        Remove();
        return false;
    }
    m_length = bytes.size();
    return true;
}

// Created anew, never opened over a file someone else put there, and readable
// by this user only.
bool WorkDocument::CreateWorkFile()
{
    const QString path = m_workPath();
    // NewOnly refuses an existing file, so a leftover has to go first.
    FileRelease::Remove(path);
    m_work.setFileName(path);
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered;
    if (!m_work.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Fail(Problem::CopyFailed, m_work);
    return true;
}

QByteArray WorkDocument::Read(qint64 position, qint64 count)
{
    if (!IsOpen() || position < 1 || position > m_length || !m_work.seek(BytePosition(position).offset().value()))
        return {};
    // Cut at the end of the data: in a document of 100 bytes, 10 asked for from position 98 give
    // 3.
    return m_work.read(qMin(count, m_length - position + 1));
}

bool WorkDocument::UseBytes(const std::function<bool(QByteArrayView bytes)> &use)
{
    if (!IsOpen() || m_length == 0)
        return Fail(Problem::SaveFailed, int(QFileDevice::ReadError), QCoreApplication::translate("WorkDocument", "no document"));
    // The mapping is private, so nothing done to the bytes through it reaches the work file. The
    // view is valid only until use returns.
    if (uchar *mapped = m_work.map(0, m_length, QFileDevice::MapPrivateOption)) {
        const bool used = use(QByteArrayView(mapped, m_length));
        m_work.unmap(mapped);
        // A false from use is passed on without a problem being recorded here.
        return used;
    }
    const QByteArray bytes = Read(1, m_length);
    if (bytes.size() != m_length)
        return Fail(Problem::SaveFailed, m_work);
    return use(bytes);
}

bool WorkDocument::WriteByte(qint64 position, quint8 value)
{
    const char byte = char(value);
    return Write(position, QByteArrayView(&byte, 1));
}

bool WorkDocument::Write(qint64 position, QByteArrayView bytes)
{
    // A write cannot lengthen the document: with 100 bytes, 2 fit at position 99 and 3 are
    // refused. Comparing with the room left avoids adding the size to the position, which could
    // overflow.
    if (!IsOpen() || position < 1 || bytes.size() > m_length - position + 1)
        return Fail(Problem::WriteFailed, int(QFileDevice::PositionError), QString());
    if (!m_work.seek(BytePosition(position).offset().value()) || m_work.write(bytes.data(), bytes.size()) != bytes.size())
        return Fail(Problem::WriteFailed, m_work);
    return true;
}

QString WorkDocument::Describe(int systemError, const QString &otherwise)
{
    switch (systemError) {
#ifdef EDQUOT
    // Not every platform defines this one; a used-up quota gets the same words as a full disk.
    case EDQUOT:
#endif
    case ENOSPC:
        return QCoreApplication::translate("WorkDocument", "the disk is full");
    case EFBIG:
        return QCoreApplication::translate("WorkDocument", "the file is larger than the disk or the system allows");
    default:
        break;
    }
    return otherwise;
}

bool WorkDocument::SaveTo(const QString &userFile, const ChunkCopy::Progress &progress, Tail tail)
{
    m_problem = Problem::None;
    m_systemError = 0;
    // Reads and writes leave the file position anywhere, and the copy has to start at the first
    // byte.
    if (!IsOpen() || !m_work.seek(0))
        return Fail(Problem::SaveFailed, m_work);
    // Writing straight into the file would not be safe; a folder we may not
    // write in makes the save fail instead (AtomicFile never falls back).
    AtomicFile target(userFile);
    if (!target.open()) {
        m_systemError = target.systemError();
        return Fail(Problem::SaveFailed, int(QFileDevice::OpenError), target.errorString());
    }
    QString reason;
    if (!ChunkCopy::Copy(m_work, target.device(), m_length, progress, &reason, ChunkCopy::WriteBack::Start,
                         &m_systemError)) {
        FailCopy(Problem::SaveFailed, target.device(), m_work, reason);
        target.cancel();
        return false;
    }
    // Has to precede the commit, since the tail is read from the user's file, which the commit
    // replaces.
    if (tail == Tail::Keep && !CopyTail(userFile, target.device())) {
        target.cancel();
        return false;
    }
    // The old file's blocks are freed after the save, not during the rename.
    const FileRelease::Hold oldFile(userFile);
    // The sync before the rename is checked too: a disk that did not take
    // the last chunks keeps the old file.
    if (!target.commit()) {
        m_systemError = target.systemError();
        return Fail(Problem::SaveFailed, int(QFileDevice::WriteError), target.errorString());
    }
    return true;
}

// The user's file may have grown since it was opened; what lies beyond the
// document is carried over unchanged.
bool WorkDocument::CopyTail(const QString &userFile, QFileDevice &target)
{
    // A file of 120 bytes behind a document of 100 has a tail of 20, starting at offset 100. A
    // file that does not exist has size 0 and so no tail.
    const qint64 tail = QFileInfo(userFile).size() - m_length;
    if (tail <= 0)
        return true;
    QFile current(userFile);
    if (!current.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Fail(Problem::SaveFailed, current);
    QString reason;
    if (!current.seek(m_length)
        || !ChunkCopy::Copy(current, target, tail, nullptr, &reason, ChunkCopy::WriteBack::Later, &m_systemError))
        return FailCopy(Problem::SaveFailed, current, target, reason);
    return true;
}

void WorkDocument::Remove()
{
    m_work.close();
    m_length = 0;
    // The name is empty before the first load, when there is nothing to delete. Afterwards it
    // stays set, so WorkPath() still gives it once the file is gone.
    if (!m_work.fileName().isEmpty())
        FileRelease::Remove(m_work.fileName());
}
