/*
 * Shows the program's questions as modal Qt boxes and turns the results back into the interface's
 * own types. QtDialogs builds each box on the stack, runs it with exec() and reads the widgets
 * before they go. The Dialogs defaults show nothing and mostly answer as if cancelled, so another
 * front end has to supply only message() and chooseFile(). The two file methods lean on each other
 * in opposite directions: the base takes the path from chooseFile(), while QtDialogs does the work
 * in chooseFileAndFilter().
 */
#include "frame/dialogs.h"

#include "frame/global.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// None leaves the switch for the return below. Without a default label, compilers can warn when a
// new icon is not handled here.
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

// Takes an int because that is what exec() returns. Any value without an answer of its own counts
// as Ok.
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
    // Escape and the window's close button then mean Cancel, not No. A YesNo box needs no such
    // line: Qt takes its No as the escape button by itself.
    if (message.buttons == Buttons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    if (message.defaultAnswer)
        box.setDefaultButton(toQtButton(*message.defaultAnswer));
    if (message.fixedPitch) {
        // The box's own label is the one that shows the text.
        for (QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text() == message.text)
                label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        }
    }
    // Stays null when there is nothing to copy, which the test after exec() relies on. The box
    // owns the button.
    QPushButton *copy = nullptr;
    if (!message.copyText.isEmpty())
        copy = box.addButton(QCoreApplication::translate("Dialogs", "&Copy"), QMessageBox::ActionRole);
    const int pressed = box.exec();
    // An added button has no StandardButton value, so it is recognized by its pointer. Copying
    // counts as Ok for the caller.
    if (copy && box.clickedButton() == copy) {
        QGuiApplication::clipboard()->setText(message.copyText);
        return Answer::Ok;
    }
    return fromQtButton(pressed);
}

// For front ends that know only paths. An override of chooseFile() must not call this default, or
// the two would call each other without end.
std::optional<Dialogs::ChosenFile> Dialogs::chooseFileAndFilter(QWidget *parent, const FileRequest &request)
{
    const std::optional<QString> path = chooseFile(parent, request);
    if (!path)
        return std::nullopt;
    // value(0) gives an empty filter when the request has none, where at(0) would fail.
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
        // AnyFile also lets the user type the name of a file that does not exist yet, so the
        // caller must expect such a path.
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        // A save dialog takes a new name and asks before it replaces an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // Only one file is returned, and the emptiness test guards the constFirst() below.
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
    // The widgets below are children of this dialog and are deleted with it, so their values are
    // copied into the answer before the method returns.
    QDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    auto *form = new QFormLayout(&dialog);
    auto *text = new QLineEdit(request.text, &dialog);
    text->selectAll();
    form->addRow(request.label, text);
    // Made even without choices, so that the answer can be read the same way in both cases. It is
    // then hidden, as a child outside the layout would still appear in the dialog's corner.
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
    // A box without entries has index -1, which is reported as choice 0.
    return TextAnswer{text->text(), qMax(0, choice->currentIndex())};
}

std::optional<int> Dialogs::chooseFromList(QWidget *, const ListRequest &)
{
    return std::nullopt;
}

bool Dialogs::openUrl(const QUrl &)
{
    return false;
}

std::optional<int> QtDialogs::chooseFromList(QWidget *parent, const ListRequest &request)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    auto *layout = new QVBoxLayout(&dialog);
    if (!request.label.isEmpty())
        layout->addWidget(new QLabel(request.label, &dialog));
    auto *list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("choices"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setColumnCount(int(request.columns.size()));
    list->setHeaderLabels(request.columns);
    // Added in the order of the request and never sorted, so an item's place in the list is its
    // index in request.rows.
    for (const QStringList &row : request.rows)
        list->addTopLevelItem(new QTreeWidgetItem(row));
    // Only after the rows are in, because the widths come from their contents; the dialog's width
    // is added up from them below.
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
    // An index outside the rows, such as -1, selects nothing here.
    if (request.current >= 0 && request.current < list->topLevelItemCount())
        list->setCurrentItem(list->topLevelItem(request.current));
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Set once by hand, since the connection below is made after the first selection and hears
    // only later changes. OK stays off while no row is current.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(list->currentItem() != nullptr);
    QObject::connect(list, &QTreeWidget::currentItemChanged, buttons,
                     [buttons](QTreeWidgetItem *current) { buttons->button(QDialogButtonBox::Ok)->setEnabled(current); });
    // Activating a row, by a double click or Enter on most desktops, picks it without a press on
    // OK.
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for every column without scrolling sideways.
    int width = 0;
    for (int column = 0; column < list->columnCount(); ++column)
        width += list->columnWidth(column);
    // Only the width is raised above the size hint; the height stays as the layout proposes.
    dialog.resize(qMax(dialog.sizeHint().width(), width + 4 * list->frameWidth() + 40), dialog.sizeHint().height());
    // Never wider than the screen: the list scrolls sideways rather than the buttons going off it.
    Global::CenterForm(&dialog);
    // The second test covers an accepted dialog without a current row, which would otherwise yield
    // -1 as an index.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->indexOfTopLevelItem(list->currentItem());
}

bool QtDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

// Leaves the dialog untouched, so its fields keep the values the caller gave them.
bool Dialogs::runDialog(QDialog &)
{
    return false;
}

bool QtDialogs::runDialog(QDialog &dialog)
{
    // Blocks until the dialog closes. It stays the caller's, who can read its fields afterwards.
    return dialog.exec() == QDialog::Accepted;
}
