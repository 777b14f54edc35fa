#pragma once

#include <QString>

// The answer a technician types between two rounds of a run, while the
// chips of the last round may still sit in their sockets: only an empty
// line starts the next round, so that a typed "n" or "quit" never gives
// those chips new numbers.
namespace RoundPrompt {

enum class Answer {
    // An empty line (blanks only).
    NextRound,
    // "q", "quit" or "exit", in any case.
    Stop,
    // Anything else: asked again.
    AskAgain,
};

Answer answerTo(const QString &line);

} // namespace RoundPrompt
