#pragma once

#include <QString>

// Deleting a large file makes the file system free all its blocks, which on
// Linux happens when the last handle to the file closes and can take a tenth
// of a second per hundred megabytes. These keep a handle across the removal
// (or the replacement) and close it on a thread of its own, so the name goes
// at once and the caller does not wait for the blocks.
class FileRelease
{
public:
    // Removes the file's name now; its blocks are freed in the background.
    static bool Remove(const QString &path);

    // Holds the file now at path until destroyed, then lets it go in the
    // background: replacing the file under this hold does not wait for the
    // old file's blocks.
    class Hold
    {
    public:
        explicit Hold(const QString &path);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        int m_handle = -1;
    };

private:
    static int OpenHandle(const QString &path);
    static void CloseLater(int handle);
};
