/*
 * Each request is noted before anything else happens, so a test can see it even when the dialog
 * then fails.
 */
#include "recordingdialogs.h"

#include <stdexcept>

Dialogs::Answer RecordingDialogs::message(QWidget *, const Message &message)
{
    messages.append(message);
    if (onMessage)
        onMessage(message);
    // Read after the callback, which can thus still queue the answer.
    if (!answers.isEmpty())
        return answers.takeFirst();
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

std::optional<QString> RecordingDialogs::chooseFile(QWidget *, const FileRequest &request)
{
    fileRequests.append(request);
    if (failNextFileDialog) {
        failNextFileDialog = false;
        throw std::invalid_argument("file dialog");
    }
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}
