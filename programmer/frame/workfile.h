#pragma once

#include <QString>

// Where the editor keeps "hexfiletemp.tmp". The temporary folder may be shared
// between users, so the work file lives in a folder of this process that only
// this user can enter; two copies of the program never share a work file.
namespace WorkFile {

inline constexpr char FileName[] = "hexfiletemp.tmp";

// Full path of the work file; creates the private folder on first use.
QString Path();
// Deletes the work file if it exists; a missing file is not an error.
void Remove();
// Uses another parent folder for the private folder (tests); takes effect
// for the next private folder made.
void SetParentFolder(const QString &folder);
// Deletes the private folder with everything in it.
void Release();
// Deletes the private folders that copies of the program left behind when
// they ended without cleaning up (killed, crashed): those whose lock file
// says their process is gone. Folders of running copies, folders without a
// lock file and anything else in the parent folder stay.
void RemoveAbandoned();

// The lock file each private folder holds while its process runs.
inline constexpr char LockName[] = "veltra.lock";

} // namespace WorkFile
