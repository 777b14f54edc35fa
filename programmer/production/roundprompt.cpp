/*
 * Sorts a typed line after trimming and lower-casing it: " QUIT " stops, "n" is asked again,
 * blanks alone go on.
 */
#include "production/roundprompt.h"

#include <QStringList>

namespace RoundPrompt {

Answer answerTo(const QString &line)
{
    const QString answer = line.trimmed().toLower();
    if (answer.isEmpty())
        return Answer::NextRound;
    static const QStringList stops{QStringLiteral("q"), QStringLiteral("quit"), QStringLiteral("exit")};
    return stops.contains(answer) ? Answer::Stop : Answer::AskAgain;
}

} // namespace RoundPrompt
