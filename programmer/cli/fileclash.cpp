/*
 * Collects the files of one command and finds the first two that are the same file where at least
 * one is written. The add functions take each file's identity at the time of the call, so a later
 * change on the disk is not seen by find. find then puts every pair through Clash until one fails.
 */
#include "cli/fileclash.h"

#include <QCoreApplication>

void FileClash::addInput(const QString &role, const QString &path)
{
    add(role, path, FileIdentity::of(path), false, false);
}

void FileClash::addOutput(const QString &role, const QString &path)
{
    add(role, path, FileIdentity::of(path), true, false);
}

void FileClash::addInputDescriptor(const QString &role, int descriptor)
{
    // A descriptor has no path to show, so find names the other entry's path instead.
    add(role, QString(), FileIdentity::ofDescriptor(descriptor), false, true);
}

void FileClash::addOutputDescriptor(const QString &role, int descriptor)
{
    add(role, QString(), FileIdentity::ofDescriptor(descriptor), true, true);
}

void FileClash::add(const QString &role, const QString &shown, std::optional<FileIdentity> identity, bool output, bool stream)
{
    m_entries.append({role, shown, identity, output, stream});
}

bool FileClash::Clash(const Entry &a, const Entry &b)
{
    // Reading one file twice changes nothing, so two inputs may be the same.
    if (!a.output && !b.output)
        return false;
    // Standard output and standard error into one log (>log 2>&1) is how
    // such a log is kept; both only ever append.
    if (a.stream && b.stream && a.output && b.output)
        return false;
    // An entry without an identity cannot be compared and clashes with nothing.
    if (!a.identity || !b.identity || a.identity->kind() == FileIdentity::Kind::Special)
        return false;
    return *a.identity == *b.identity;
}

std::optional<QString> FileClash::find() const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // Starting after i tests each pair once and no entry against itself; the one added first
        // is named first.
        for (qsizetype j = i + 1; j < m_entries.size(); ++j) {
            const Entry &a = m_entries.at(i);
            const Entry &b = m_entries.at(j);
            if (!Clash(a, b))
                continue;
            const QString shown = a.shown.isEmpty() ? b.shown : a.shown;
            QString line = QCoreApplication::translate("FileClash", "%1 and %2 are the same file").arg(a.role, b.role);
            if (!shown.isEmpty())
                line += QStringLiteral(" (%1)").arg(shown);
            return line + QCoreApplication::translate("FileClash", "; nothing was sent to the box");
        }
    }
    return std::nullopt;
}
