#include "frame/dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QMessageBox::Icon toQtIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Exclamation: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(Dialogs::Buttons buttons)
{
    switch (buttons) {
    case Dialogs::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Dialogs::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Dialogs::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton toQtButton(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::Yes: return QMessageBox::Yes;
    case Dialogs::Answer::No: return QMessageBox::No;
    case Dialogs::Answer::Cancel: return QMessageBox::Cancel;
    case Dialogs::Answer::Ok: break;
    }
    return QMessageBox::Ok;
}

Dialogs::Answer fromQtButton(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Dialogs::Answer::Yes;
    case QMessageBox::No: return Dialogs::Answer::No;
    case QMessageBox::Cancel: return Dialogs::Answer::Cancel;
    default: return Dialogs::Answer::Ok;
    }
}

} // namespace

Dialogs::Answer QtDialogs::message(QWidget *parent, const Message &message)
{
    QMessageBox box(toQtIcon(message.icon), message.title, message.text, toQtButtons(message.buttons), parent);
    if (message.buttons == Buttons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    if (message.defaultAnswer)
        box.setDefaultButton(toQtButton(*message.defaultAnswer));
    return fromQtButton(box.exec());
}

std::optional<Dialogs::ChosenFile> Dialogs::chooseFileAndFilter(QWidget *parent, const FileRequest &request)
{
    const std::optional<QString> path = chooseFile(parent, request);
    if (!path)
        return std::nullopt;
    return ChosenFile{*path, request.filters.value(0)};
}

std::optional<QString> QtDialogs::chooseFile(QWidget *parent, const FileRequest &request)
{
    const std::optional<ChosenFile> chosen = chooseFileAndFilter(parent, request);
    if (!chosen)
        return std::nullopt;
    return chosen->path;
}

std::optional<Dialogs::ChosenFile> QtDialogs::chooseFileAndFilter(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.mode == FileRequest::Mode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        // A save dialog takes a new name and asks before it replaces an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ChosenFile{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

std::optional<Dialogs::TextAnswer> Dialogs::askText(QWidget *, const TextRequest &)
{
    return std::nullopt;
}

std::optional<Dialogs::TextAnswer> QtDialogs::askText(QWidget *parent, const TextRequest &request)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    auto *form = new QFormLayout(&dialog);
    auto *text = new QLineEdit(request.text, &dialog);
    text->selectAll();
    form->addRow(request.label, text);
    auto *choice = new QComboBox(&dialog);
    choice->addItems(request.choices);
    choice->setCurrentIndex(request.choice);
    if (!request.choices.isEmpty())
        form->addRow(choice);
    else
        choice->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TextAnswer{text->text(), qMax(0, choice->currentIndex())};
}
