#pragma once

#include "dialogs.h"

#include <QList>
#include <QStringList>
#include <functional>

// Answers the editor's boxes and file dialogs from queues and records what
// was shown. An empty answer queue says No to questions and OK otherwise; an
// empty file queue cancels the dialog.
class RecordingDialogs final : public Dialogs
{
public:
    Answer message(QWidget *parent, const Message &message) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) override;

    QList<Message> messages;
    QList<FileRequest> fileRequests;
    QList<Answer> answers;
    QStringList files;
    // Runs while a box is up, before it is answered.
    std::function<void(const Message &)> whileShown;
};
