#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QUrl;
class QWidget;

// Everything the program asks the user through a modal box goes through this
// interface, so that tests can answer the boxes and record what was shown.
class Dialogs
{
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    struct Message
    {
        QString title;
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        // The button that Enter presses. Questions that can lose data make
        // the safe answer the default; none: the box's first button.
        std::optional<Answer> defaultAnswer = std::nullopt;
        // Beside OK, a "Copy" button that puts this text on the clipboard and
        // closes the box (a path the user must open by other means); empty: none.
        QString copyText = QString();
        // The text lines up in columns (a table of bytes): shown in a
        // fixed-pitch font.
        bool fixedPitch = false;
    };

    struct FileRequest
    {
        enum class Mode { Open, Save };
        Mode mode = Mode::Open;
        QString title;
        QString folder;
        // Qt name filters, e.g. "*.bin files (*.bin)"; the first one is preselected.
        QStringList filters;
        // Added to a typed name that has no extension ("bin"); empty for none.
        QString defaultSuffix;
        // Open: the chosen file must exist. Save: ask before replacing an existing file.
        bool mustExist = true;
    };

    // A line of text the user types, with an optional choice of how to read
    // it (a list of kinds shown beside the text).
    struct TextRequest
    {
        QString title;
        QString label;
        QString text;
        QStringList choices;
        int choice = 0;
    };
    struct TextAnswer
    {
        QString text;
        int choice = 0;
    };

    // One row of a list the user picks from, shown under column headings.
    struct ListRequest
    {
        QString title;
        QString label;
        QStringList columns;
        QList<QStringList> rows;
        // The row selected when the list comes up.
        int current = 0;
    };

    virtual ~Dialogs() = default;

    virtual Answer message(QWidget *parent, const Message &message) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) = 0;

    // A chosen file and the name filter the user had picked for it.
    struct ChosenFile
    {
        QString path;
        QString filter;
    };
    // As chooseFile, telling the filter too; by default the first one.
    virtual std::optional<ChosenFile> chooseFileAndFilter(QWidget *parent, const FileRequest &request);
    // The typed text and choice, or nothing when the user cancelled. A front
    // end that cannot ask is taken as cancelled.
    virtual std::optional<TextAnswer> askText(QWidget *parent, const TextRequest &request);
    // The index of the row the user picked, or nothing when the user
    // cancelled. A front end that cannot ask is taken as cancelled.
    virtual std::optional<int> chooseFromList(QWidget *parent, const ListRequest &request);
    // Hands a folder or file to the desktop (its file manager); false when
    // nothing on the desktop took it. A front end without a desktop says false.
    virtual bool openUrl(const QUrl &url);
    // Shows a dialog of the program's own, modal; true when the user
    // accepted it. A front end that cannot ask is taken as cancelled.
    virtual bool runDialog(QDialog &dialog);
};

// The real boxes and file dialogs of the desktop.
class QtDialogs final : public Dialogs
{
public:
    Answer message(QWidget *parent, const Message &message) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) override;
    std::optional<ChosenFile> chooseFileAndFilter(QWidget *parent, const FileRequest &request) override;
    std::optional<TextAnswer> askText(QWidget *parent, const TextRequest &request) override;
    std::optional<int> chooseFromList(QWidget *parent, const ListRequest &request) override;
    bool openUrl(const QUrl &url) override;
    bool runDialog(QDialog &dialog) override;
};
