#pragma once

#include <QFileDevice>
#include <QString>

// The program's per-user data folder and the folders inside it: on Linux
// $XDG_DATA_HOME/Bytewell (by default ~/.local/share/Bytewell), holding
// "backups", "logs" and "chip-images".
class DataFolders
{
public:
    static constexpr char FolderName[] = "Bytewell";
    static constexpr char BackupsName[] = "backups";
    static constexpr char LogsName[] = "logs";
    static constexpr char ChipImagesName[] = "chip-images";

    // What a chip's contents may be (someone's firmware) is for its owner
    // only: folders made for them are 0700, files 0600, whatever the umask.
    static constexpr QFileDevice::Permissions PrivateFolder =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    static constexpr QFileDevice::Permissions PrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // The per-user data folder the system names for this program.
    static QString standardRoot();
    // Makes the folder and any missing folder above it, each one made
    // private; folders that exist stay as they are. False when one cannot be made.
    static bool makePrivatePath(const QString &path);
    // Makes the folder itself, private, when its parent exists; never a
    // folder above it. True when it exists as a folder afterwards.
    static bool makePrivateFolder(const QString &path);

    explicit DataFolders(const QString &root = standardRoot());

    QString root() const { return m_root; }
    QString backups() const;
    QString logs() const;
    // Chip images read for a comparison and opened in the editor.
    QString chipImages() const;

private:
    QString m_root;
};
