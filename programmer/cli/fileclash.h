#pragma once

#include "safety/fileidentity.h"

#include <QList>
#include <QString>
#include <optional>

// The files one command reads and writes, each under the name the user gave
// it ("--wire-log", "FILE", "standard output"): a file written must be none
// of the files read and no other file written, however the paths are spelled
// and whatever links lead there. Device nodes are shared freely (two logs to
// /dev/null harm nobody).
class FileClash
{
public:
    // A path; "-" is not special here.
    void addInput(const QString &role, const QString &path);
    void addOutput(const QString &role, const QString &path);
    // An open descriptor (0 to 2 for the standard streams).
    void addInputDescriptor(const QString &role, int descriptor);
    void addOutputDescriptor(const QString &role, int descriptor);

    // The first clash, as the line that names both, or nothing.
    std::optional<QString> find() const;

private:
    struct Entry
    {
        QString role;
        QString shown;
        std::optional<FileIdentity> identity;
        bool output = false;
        bool stream = false;
    };

    static bool Clash(const Entry &a, const Entry &b);
    void add(const QString &role, const QString &shown, std::optional<FileIdentity> identity, bool output, bool stream);

    QList<Entry> m_entries;
};
