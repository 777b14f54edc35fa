#pragma once

#include <QString>
#include <optional>

// Which file a path leads to, after every symbolic link: its device and
// index on the disk (st_dev and st_ino on POSIX, the volume serial number and
// file index on Windows), so that two spellings, a link or a hard link of one
// file are known as one. A name that does not exist yet is known by its
// folder's identity and its own name, so that two outputs to the same new
// name are known as one too. Also tells what kind of file a path leads to.
class FileIdentity
{
public:
    enum class Kind {
        Missing,
        Regular,
        Folder,
        // A device node, a fifo, a socket: nothing to be replaced by a new file.
        Special,
    };

    // The identity of the file behind the path, or nothing when neither it
    // nor its folder exists.
    static std::optional<FileIdentity> of(const QString &path);
    // The identity of an open descriptor (0, 1 and 2 for the standard
    // streams), or nothing when it is closed.
    static std::optional<FileIdentity> ofDescriptor(int descriptor);
    // What the path leads to, after its links.
    static Kind kindOf(const QString &path);
    static Kind kindOfDescriptor(int descriptor);

    Kind kind() const { return m_kind; }
    bool operator==(const FileIdentity &other) const;
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }

private:
    FileIdentity() = default;

    Kind m_kind = Kind::Missing;
    quint64 m_device = 0;
    quint64 m_index = 0;
    // For a missing file: its name inside the folder named by device and index.
    QString m_name;
};
