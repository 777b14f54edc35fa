#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// Where a chip's image read by a command goes: a file, replaced only once the
// new image is complete on the disk, or standard output ("-"). Only a
// regular file, or a name no file holds yet, is ever replaced: a device node,
// a fifo or a socket would be swapped for a plain file. The file is opened
// before the first byte goes to the box, so that a folder that takes no file
// is known before the chip is touched; a new file is its owner's only (0600),
// an existing one keeps its permissions.
class AtomicFile;

class ImageOutput
{
public:
    static constexpr char StandardOutput[] = "-";

    explicit ImageOutput(const QString &path);
    ~ImageOutput();

    QString path() const { return m_path; }
    bool isStandardOutput() const { return m_path == QLatin1String(StandardOutput); }
    // Why the path cannot take the image; nothing when it can.
    std::optional<QString> check() const;
    std::optional<QString> open();
    // Writes the content and replaces the file with it (or writes it to
    // standard output); the reason when it could not.
    std::optional<QString> commit(const QByteArray &content);

private:
    QString m_path;
    std::unique_ptr<AtomicFile> m_file;
};
