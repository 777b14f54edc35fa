#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <memory>
#include <optional>

class QSaveFile;

// A file replaced whole or not at all. The new content goes into a copy
// beside the file; every write into it is checked, the copy is flushed and
// synced to the disk, and only then does it take the file's place. On any
// failure the copy is removed, the file is left as it was, and
// errorString() gives the system's reason ("No space left on device").
//
// QSaveFile alone does not do this: its buffered writes fail only at its
// commit, which then replaces the file all the same with what reached the
// disk. Here the copy is written unbuffered, so a write that does not go
// whole fails at once.
//
// Only a regular file, or a name no file holds yet, is replaced: a device,
// a fifo or a socket would be swapped for a plain file. A read-only file is
// not replaced either.
class AtomicFile
{
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    QString path() const { return m_path; }
    // Creates the copy beside the file; false (see errorString()) when it cannot.
    bool open();
    // The permissions of the new file (an existing file's are kept otherwise).
    bool setPermissions(QFileDevice::Permissions permissions);
    // Appends bytes to the copy, all of them or fail.
    bool write(QByteArrayView bytes);
    // The copy, for writers that stream into it themselves; each of their
    // writes must be checked, and a failed one must end in cancel().
    QFileDevice &device();
    // Syncs the copy and puts it in the file's place; false when any write,
    // the sync or the rename failed, and the file is then as it was.
    bool commit();
    // Drops the copy; the file is left as it was.
    void cancel();

    bool isOpen() const;
    QString errorString() const { return m_error; }
    // The system's error number of the failure (ENOSPC...), 0 when not known.
    int systemError() const { return m_systemError; }

    // The whole file in one call; the reason (errorString()) when it failed.
    static std::optional<QString> writeWhole(const QString &path, QByteArrayView content,
                                             std::optional<QFileDevice::Permissions> newPermissions = std::nullopt);

private:
    bool fail(const QString &reason, int systemError);
    bool failFromDevice();

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    bool m_failed = false;
    QString m_error;
    int m_systemError = 0;
};
