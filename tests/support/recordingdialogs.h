#pragma once

#include "frame/dialogs.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QQueue>
#include <QWidget>
#include <functional>

// A Dialogs that shows nothing: it records every message (with its default
// button) and file request and answers them from scripts. Unscripted messages
// are answered as Enter would: with the default button when the box names
// one, else with its first button (Ok or Yes); unscripted file requests are
// cancelled.
class RecordingDialogs final : public Dialogs
{
public:
    struct ShownMessage
    {
        QPointer<QWidget> parent;
        Message message;
    };

    struct ShownFileRequest
    {
        QPointer<QWidget> parent;
        FileRequest request;
    };

    Answer message(QWidget *parent, const Message &message) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) override;
    std::optional<ChosenFile> chooseFileAndFilter(QWidget *parent, const FileRequest &request) override;
    std::optional<TextAnswer> askText(QWidget *parent, const TextRequest &request) override;
    std::optional<int> chooseFromList(QWidget *parent, const ListRequest &request) override;
    bool openUrl(const QUrl &url) override;
    // Runs the scripted action on the dialog (fill it in, press its buttons)
    // and answers whether it ended accepted; unscripted dialogs are cancelled.
    bool runDialog(QDialog &dialog) override;

    // Answers for the next boxes, in order.
    void AnswerMessages(std::initializer_list<Answer> answers);
    // Answers for the next file requests, in order; nothing means cancel.
    void AnswerFiles(std::initializer_list<std::optional<QString>> answers);
    // The name filter picked for the next chosen files, in order; unscripted: the first.
    void AnswerFilters(std::initializer_list<QString> filters);
    // Answers for the next text requests, in order; nothing means cancel.
    void AnswerTexts(std::initializer_list<std::optional<TextAnswer>> answers);
    // Answers for the next lists, in order: the row picked, nothing for
    // cancel. Unscripted lists are cancelled.
    void AnswerLists(std::initializer_list<std::optional<int>> answers);
    // Whether the desktop takes the URLs handed to it (by default it does).
    void SetDesktopOpens(bool opens) { m_desktopOpens = opens; }
    // Runs while a box is "up", before it is answered (to act inside a modal box).
    void OnMessage(std::function<void(const Message &)> action) { m_onMessage = std::move(action); }
    // Acts in the program's own dialogs while they are "up", in order.
    void OnDialogs(std::initializer_list<std::function<void(QDialog &)>> actions);
    // How many of the program's own dialogs were run.
    int DialogsRun() const { return m_dialogsRun; }

    const QList<ShownMessage> &Messages() const { return m_messages; }
    const QList<ShownFileRequest> &FileRequests() const { return m_fileRequests; }
    const QList<TextRequest> &TextRequests() const { return m_textRequests; }
    const QList<ListRequest> &ListRequests() const { return m_listRequests; }
    // The URLs handed to the desktop, in order.
    const QList<QUrl> &OpenedUrls() const { return m_openedUrls; }
    // The texts of all messages, in order.
    QStringList Texts() const;
    void Clear();

private:
    QList<ShownMessage> m_messages;
    QList<ShownFileRequest> m_fileRequests;
    QQueue<Answer> m_answers;
    QQueue<std::optional<QString>> m_files;
    QQueue<QString> m_filters;
    QList<TextRequest> m_textRequests;
    QQueue<std::optional<TextAnswer>> m_texts;
    QList<ListRequest> m_listRequests;
    QQueue<std::optional<int>> m_lists;
    QList<QUrl> m_openedUrls;
    bool m_desktopOpens = true;
    std::function<void(const Message &)> m_onMessage;
    QQueue<std::function<void(QDialog &)>> m_dialogActions;
    int m_dialogsRun = 0;
};
