/*
 * Plays the user's part in tests: a request is recorded, then answered from the front of a queue
 * the test filled beforehand. Each kind of answer has its own queue, so order counts within a kind
 * but not between kinds. Actions run in the middle of a call and may script further answers.
 */
#include "tests/support/recordingdialogs.h"

#include <QDialog>

namespace {

Dialogs::Answer EnterAnswer(const Dialogs::Message &message)
{
    if (message.defaultAnswer)
        return *message.defaultAnswer;
    return message.buttons == Dialogs::Buttons::Ok ? Dialogs::Answer::Ok : Dialogs::Answer::Yes;
}

} // namespace

Dialogs::Answer RecordingDialogs::message(QWidget *parent, const Message &message)
{
    // Recorded before the action runs, so an action that looks at Messages() finds its own box
    // there.
    m_messages.append({parent, message});
    if (m_onMessage)
        m_onMessage(message);
    // Looked up after the action, which may therefore still queue the answer to this very box.
    return m_answers.isEmpty() ? EnterAnswer(message) : m_answers.dequeue();
}

std::optional<QString> RecordingDialogs::chooseFile(QWidget *parent, const FileRequest &request)
{
    m_fileRequests.append({parent, request});
    // A queued nothing uses up its turn, so a cancel can stand between two chosen files.
    return m_files.isEmpty() ? std::nullopt : m_files.dequeue();
}

std::optional<Dialogs::TextAnswer> RecordingDialogs::askText(QWidget *, const TextRequest &request)
{
    m_textRequests.append(request);
    return m_texts.isEmpty() ? std::nullopt : m_texts.dequeue();
}

std::optional<int> RecordingDialogs::chooseFromList(QWidget *, const ListRequest &request)
{
    m_listRequests.append(request);
    return m_lists.isEmpty() ? std::nullopt : m_lists.dequeue();
}

void RecordingDialogs::AnswerLists(std::initializer_list<std::optional<int>> answers)
{
    for (const std::optional<int> &answer : answers)
        m_lists.enqueue(answer);
}

bool RecordingDialogs::openUrl(const QUrl &url)
{
    m_openedUrls.append(url);
    return m_desktopOpens;
}

bool RecordingDialogs::runDialog(QDialog &dialog)
{
    ++m_dialogsRun;
    if (m_dialogActions.isEmpty())
        return false;
    // The dialog is not executed here, so an earlier result could linger; an action that ends
    // without accepting counts as a cancel.
    dialog.setResult(QDialog::Rejected);
    // Off the queue before it runs, so a dialog opened inside the action gets the next one.
    m_dialogActions.dequeue()(dialog);
    return dialog.result() == QDialog::Accepted;
}

void RecordingDialogs::OnDialogs(std::initializer_list<std::function<void(QDialog &)>> actions)
{
    for (const auto &action : actions)
        m_dialogActions.enqueue(action);
}

void RecordingDialogs::AnswerTexts(std::initializer_list<std::optional<TextAnswer>> answers)
{
    for (const std::optional<TextAnswer> &answer : answers)
        m_texts.enqueue(answer);
}

void RecordingDialogs::AnswerMessages(std::initializer_list<Answer> answers)
{
    for (const Answer answer : answers)
        m_answers.enqueue(answer);
}

std::optional<Dialogs::ChosenFile> RecordingDialogs::chooseFileAndFilter(QWidget *parent, const FileRequest &request)
{
    // chooseFile() does the recording and takes the path, so both kinds of file request share one
    // list and one queue.
    const std::optional<QString> path = chooseFile(parent, request);
    // A cancel uses up no scripted filter.
    if (!path)
        return std::nullopt;
    return ChosenFile{*path, m_filters.isEmpty() ? request.filters.value(0) : m_filters.dequeue()};
}

void RecordingDialogs::AnswerFilters(std::initializer_list<QString> filters)
{
    for (const QString &filter : filters)
        m_filters.enqueue(filter);
}

void RecordingDialogs::AnswerFiles(std::initializer_list<std::optional<QString>> answers)
{
    for (const std::optional<QString> &answer : answers)
        m_files.enqueue(answer);
}

QStringList RecordingDialogs::Texts() const
{
    QStringList texts;
    for (const ShownMessage &shown : m_messages)
        texts << shown.message.text;
    return texts;
}

// Drops records and unused answers; the OnMessage() action and the SetDesktopOpens() choice stay
// in force.
void RecordingDialogs::Clear()
{
    m_messages.clear();
    m_fileRequests.clear();
    m_answers.clear();
    m_files.clear();
    m_filters.clear();
    m_textRequests.clear();
    m_texts.clear();
    m_listRequests.clear();
    m_lists.clear();
    m_openedUrls.clear();
    m_dialogActions.clear();
    m_dialogsRun = 0;
}
