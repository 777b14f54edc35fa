#pragma once

#include "editor/core/chunkcopy.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>

// The document of the editor: a byte-for-byte copy of the user's file in the
// work file, read and written there by position (from 1), and written back
// over the user's file on request. The user's file is only opened while it is
// copied in or written back.
class WorkDocument
{
public:
    enum class Problem { None, CannotOpen, NotAFile, Empty, CopyFailed, SaveFailed, WriteFailed };

    // Gives the work file's path each time a document is loaded.
    using PathSource = std::function<QString()>;

    explicit WorkDocument(PathSource workPath);
    ~WorkDocument();
    WorkDocument(const WorkDocument &) = delete;
    WorkDocument &operator=(const WorkDocument &) = delete;

    // Whether the file can become a document: a readable regular file that is
    // not empty. Opens nothing for longer than the check.
    Problem Probe(const QString &userFile);

    // Replaces the document by a copy of the user's file. When the user's file
    // cannot be opened or is empty the current document stays; when the copy
    // itself fails there is no document afterwards.
    bool Load(const QString &userFile, const ChunkCopy::Progress &progress);
    // Replaces the document by these bytes, decoded from a text file. No
    // bytes leave the current document as it is (Problem::Empty).
    bool LoadBytes(QByteArrayView bytes);

    bool IsOpen() const { return m_work.isOpen(); }
    qint64 Length() const { return m_length; }
    // The work file of the current document; empty before the first.
    QString WorkPath() const { return m_work.fileName(); }

    // Up to count bytes from the position on; fewer at the end of the data.
    QByteArray Read(qint64 position, qint64 count);
    // Hands the whole document to the function as one run of bytes, without
    // a copy in memory: the work file is mapped for reading while the
    // function runs. Where it cannot be mapped the bytes are read into memory
    // instead. False when neither works; otherwise what the function gave.
    bool UseBytes(const std::function<bool(QByteArrayView bytes)> &use);
    bool WriteByte(qint64 position, quint8 value);
    // Overwrites bytes from the position on; all of them must lie inside the data.
    bool Write(qint64 position, QByteArrayView bytes);

    // Writes the document over the user's file so that the file is either as
    // it was or completely written, whatever happens on the way: the bytes go
    // to a new file beside it that replaces it only once complete. Bytes of
    // the user's file beyond the document's length stay as they are.
    // Save As gives the file exactly the document, whatever it held before.
    enum class Tail { Keep, Drop };
    bool SaveTo(const QString &userFile, const ChunkCopy::Progress &progress, Tail tail = Tail::Keep);

    // Closes the work file and deletes it; a missing file is not an error.
    void Remove();

    Problem LastProblem() const { return m_problem; }
    int ErrorCode() const { return m_errorCode; }
    // The system's error number (errno) of the last failed save; 0 when
    // there was none to tell.
    int SystemError() const { return m_systemError; }
    // What a system error means for a save, in the user's words ("the disk
    // is full"); otherwise the text given.
    static QString Describe(int systemError, const QString &otherwise);
    QString ErrorString() const { return m_errorString; }

private:
    bool Fail(Problem problem, const QFileDevice &file);
    bool Fail(Problem problem, int code, const QString &text);
    bool FailCopy(Problem problem, const QFileDevice &from, const QFileDevice &to, const QString &reason);
    bool OpenSource(QFile &source);
    bool CreateWorkFile();
    bool CopyTail(const QString &userFile, QFileDevice &target);

    PathSource m_workPath;
    QFile m_work;
    qint64 m_length = 0;
    Problem m_problem = Problem::None;
    int m_errorCode = 0;
    int m_systemError = 0;
    QString m_errorString;
};
