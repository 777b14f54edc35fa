#pragma once

#include <QString>

// The program's per-user data folder and the folders inside it: on Linux
// $XDG_DATA_HOME/Bytewell (by default ~/.local/share/Bytewell), holding
// "backups" and "logs".
class DataFolders
{
public:
    static constexpr char FolderName[] = "Bytewell";
    static constexpr char BackupsName[] = "backups";
    static constexpr char LogsName[] = "logs";

    // The per-user data folder the system names for this program.
    static QString standardRoot();

    explicit DataFolders(const QString &root = standardRoot());

    QString root() const { return m_root; }
    QString backups() const;
    QString logs() const;

private:
    QString m_root;
};
