#pragma once

#include <QString>

class QFileDevice;

// Getting written data onto the disk itself, where each system does it its
// own way; the one place for that.
namespace DiskSync {

// Waits until what was written to the open file is on the disk; 0, or the
// system's error number when the disk did not take it.
int syncFile(QFileDevice &file);
// The same for a folder's entries, so that a file renamed in it stays
// renamed after a power cut. Where a system has no such thing it does nothing.
void syncFolder(const QString &folder);

} // namespace DiskSync
