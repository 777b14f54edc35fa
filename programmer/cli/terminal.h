#pragma once

#include <QString>

// What veltra-cli needs to know about its standard streams.
namespace Terminal {

bool StderrIsTerminal();
// Both standard input and standard error are terminals: a question can be asked.
bool CanAsk();
// Writes the question to standard error and reads a line from standard
// input; only an answer starting with "y" is a yes.
bool AskYesNo(const QString &question);
void WriteError(const QString &text);
void WriteOutput(const QString &text);

} // namespace Terminal
