#pragma once

#include "frame/productnames.h"

#include <QString>

// The program's per-user data folder and the folders inside it: on Linux
// $XDG_DATA_HOME/Bytewell (by default ~/.local/share/Bytewell), holding
// "backups", "logs" and "chip-images".
class DataFolders
{
public:
    static constexpr const char *FolderName = ProductNames::ApplicationName;
    static constexpr char BackupsName[] = "backups";
    static constexpr char LogsName[] = "logs";
    static constexpr char ChipImagesName[] = "chip-images";

    // The per-user data folder the system names for this program.
    static QString standardRoot();

    explicit DataFolders(const QString &root = standardRoot());

    QString root() const { return m_root; }
    QString backups() const;
    QString logs() const;
    // Chip images read for a comparison and opened in the editor.
    QString chipImages() const;

private:
    QString m_root;
};
