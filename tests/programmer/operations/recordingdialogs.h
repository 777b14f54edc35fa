#pragma once

#include "dialogs.h"

#include <QList>
#include <functional>

// Answers the program's boxes and file dialogs from queues and records what
// was asked. An empty file queue cancels; an empty answer queue answers OK,
// or No to a Yes/No question.
class RecordingDialogs final : public Dialogs
{
public:
    Answer message(QWidget *parent, const Message &message) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) override;

    QList<Message> messages;
    QList<FileRequest> fileRequests;
    QList<std::optional<QString>> fileAnswers;
    QList<Answer> answers;
    // Runs while a box is up (to look at the windows behind it).
    std::function<void(const Message &)> onMessage;
    // Makes the next file dialog fail inside, as a broken argument would.
    bool failNextFileDialog = false;
};
