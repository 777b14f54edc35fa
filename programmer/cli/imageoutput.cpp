/*
 * Takes a chip's image to a file or to standard output. The calls go in the order check, open,
 * commit: check only looks at the path, open makes the AtomicFile, and commit writes the content
 * and lets that object go. For standard output the first two have nothing to do. Each returns
 * nothing on success and a text for the user otherwise.
 */
#include "cli/imageoutput.h"

#include "cli/terminal.h"
#include "formats/atomicfile.h"
#include "safety/datafolders.h"
#include "safety/fileidentity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

ImageOutput::ImageOutput(const QString &path)
    : m_path(path)
{
}

// Defined here because unique_ptr needs the whole AtomicFile type to delete it, and the header
// only declares the name.
ImageOutput::~ImageOutput() = default;

std::optional<QString> ImageOutput::check() const
{
    if (isStandardOutput())
        return std::nullopt;
    const QFileInfo file(m_path);
    switch (FileIdentity::kindOf(m_path)) {
    case FileIdentity::Kind::Folder: return QCoreApplication::translate("ImageOutput", "%1: is a folder").arg(m_path);
    case FileIdentity::Kind::Special:
        return QCoreApplication::translate("ImageOutput", "%1: is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output")
            .arg(m_path);
    case FileIdentity::Kind::Regular:
        // Replacing a read-only file through a new one would slip past its protection.
        if (!file.isWritable())
            return QCoreApplication::translate("ImageOutput", "%1: the file is read-only").arg(m_path);
        break;
    case FileIdentity::Kind::Missing: break;
    }
    // An existing file gets here too, as it is replaced through a new one. A bare name such as
    // chip.bin gives the current directory.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("ImageOutput", "%1: no such folder").arg(m_path);
    if (!folder.isWritable())
        return QCoreApplication::translate("ImageOutput", "%1: the folder is not writable").arg(m_path);
    return std::nullopt;
}

std::optional<QString> ImageOutput::open()
{
    if (isStandardOutput())
        return std::nullopt;
    // Asked before AtomicFile touches the disk; only a name that no file held gets the private
    // permissions.
    const bool isNew = FileIdentity::kindOf(m_path) == FileIdentity::Kind::Missing;
    m_file = std::make_unique<AtomicFile>(m_path);
    if (!m_file->open() || (isNew && !m_file->setPermissions(DataFolders::PrivateFile))) {
        // The error text is copied out before reset destroys the object that holds it.
        const QString problem = QStringLiteral("%1: %2").arg(m_path, m_file->errorString());
        m_file.reset();
        return problem;
    }
    return std::nullopt;
}

std::optional<QString> ImageOutput::commit(const QByteArray &content)
{
    if (isStandardOutput()) {
        if (Terminal::WriteOutputBytes(content))
            return std::nullopt;
        return QCoreApplication::translate("ImageOutput", "standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Also the answer to a second commit, since the first one clears m_file whether it worked or
    // not.
    if (!m_file)
        return QCoreApplication::translate("ImageOutput", "%1: not opened").arg(m_path);
    // A failed write skips the commit, so incomplete content does not replace the file.
    if (!m_file->write(content) || !m_file->commit()) {
        const QString problem = QCoreApplication::translate("ImageOutput", "%1: %2").arg(m_path, m_file->errorString());
        m_file.reset();
        return problem;
    }
    m_file.reset();
    return std::nullopt;
}
