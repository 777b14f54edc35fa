#pragma once

#include <QString>

// What veltra-cli needs to know about its standard streams.
namespace Terminal {

bool StderrIsTerminal();
// The width of the terminal standard error shows on; 80 when it cannot be told.
int StderrColumns();
// Both standard input and standard error are terminals: a question can be asked.
bool CanAsk();
// Writes the question to standard error and reads a line from standard
// input; only an answer starting with "y" is a yes.
bool AskYesNo(const QString &question);
void WriteError(const QString &text);
// False when standard output did not take the text (a full disk, a closed pipe).
bool WriteOutput(const QString &text);
bool WriteOutputBytes(const QByteArray &bytes);
// Reads standard input to its end, but never more than limit bytes (an
// input fed from /dev/zero never ends); false when it fails.
bool ReadInput(QByteArray &bytes, qint64 limit);
// Makes sure descriptors 0, 1 and 2 are open (on the null device where they
// were closed), before any file is opened: a file would otherwise take one
// of their numbers, and progress or the outcome would be written into it.
void EnsureStandardDescriptors();

} // namespace Terminal
