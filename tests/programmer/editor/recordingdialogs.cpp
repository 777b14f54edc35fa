/*
 * Stands in for the program's dialogs: each request is recorded and answered from a queue filled
 * beforehand, without showing a window.
 */
#include "recordingdialogs.h"

Dialogs::Answer RecordingDialogs::message(QWidget *, const Message &message)
{
    messages.append(message);
    if (whileShown)
        whileShown(message);
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With no answer queued, a message offering just Ok gets Ok and any other gets No.
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

std::optional<QString> RecordingDialogs::chooseFile(QWidget *, const FileRequest &request)
{
    fileRequests.append(request);
    if (files.isEmpty())
        return std::nullopt;
    return files.takeFirst();
}
