/*
 * Drives the modal dialogs of QtDialogs from the inside and checks what they show and what they
 * return. A dialog call blocks until its box closes, so each test first arms WhenUp with a
 * callback and then makes the call. The callback runs in the dialog's own event loop, copies what
 * it sees into local variables of the test and closes the box with a click, a key or a direct
 * call. The comparisons follow once the call has returned, when those variables are filled.
 */
#include "frame/dialogs.h"
#include "tests/support/isolatedsettings.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QFontDatabase>
#include <QtTest>
#include <functional>

using Icon = Dialogs::Icon;
using Buttons = Dialogs::Buttons;
using Answer = Dialogs::Answer;

namespace {

// Runs `action` on the modal box of type T as soon as it is up.
template<typename T>
void WhenUp(QObject *context, std::function<void(T *)> action)
{
    // A zero timer fires on the next pass of the event loop, which is normally the one the dialog
    // starts. If no modal widget of type T is active yet, the function arms itself again, so it
    // keeps polling until the box appears. The action is captured by value because this function
    // returns long before it runs. The context object bounds the timer's life: once it is
    // destroyed, nothing fires.
    QTimer::singleShot(0, context, [context, action] {
        if (auto *box = qobject_cast<T *>(QApplication::activeModalWidget()))
            action(box);
        else
            WhenUp<T>(context, action);
    });
}

} // namespace

// The test object also serves as the context of the WhenUp timers. A callback may capture locals
// by reference because the blocking dialog call keeps the test function on the stack while it
// runs.
class tst_Dialogs : public QObject
{
    Q_OBJECT

    // The file dialog keeps a history in Qt's own settings: not the user's.
    IsolatedSettings m_settings;

private slots:
    void message_data();
    void message();
    void enterPressesTheDefault_data();
    void enterPressesTheDefault();
    void chooseFile_data();
    void chooseFile();
    void copyButton_data();
    void copyButton();
    void fixedPitchText();
    void chooseFromList_data();
    void chooseFromList();
};

void tst_Dialogs::message_data()
{
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 for Escape
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    QTest::addColumn<QMessageBox::StandardButtons>("qtButtons");
    QTest::addColumn<Answer>("answer");
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    // QTestData checks the type of the value against its column, so the enum values are converted
    // explicitly: a button to int for the press column, a single button to the StandardButtons
    // flags.
    QTest::newRow("exclamation") << Icon::Exclamation << Buttons::Ok << int(QMessageBox::Ok) << QMessageBox::Warning
                                 << QMessageBox::StandardButtons(QMessageBox::Ok) << Answer::Ok;
    QTest::newRow("critical") << Icon::Critical << Buttons::Ok << int(QMessageBox::Ok) << QMessageBox::Critical
                              << QMessageBox::StandardButtons(QMessageBox::Ok) << Answer::Ok;
    // Escape on a box whose sole button is OK still counts as that button, since QMessageBox
    // treats a single button as its escape button. The expected answer is therefore Ok.
    QTest::newRow("information") << Icon::Information << Buttons::Ok << 0 << QMessageBox::Information
                                 << QMessageBox::StandardButtons(QMessageBox::Ok) << Answer::Ok;
    QTest::newRow("yes") << Icon::Question << Buttons::YesNo << int(QMessageBox::Yes) << QMessageBox::Question
                         << yesNo << Answer::Yes;
    QTest::newRow("no") << Icon::Question << Buttons::YesNo << int(QMessageBox::No) << QMessageBox::Question
                        << yesNo << Answer::No;
    QTest::newRow("cancel") << Icon::Exclamation << Buttons::YesNoCancel << int(QMessageBox::Cancel)
                            << QMessageBox::Warning << (yesNo | QMessageBox::Cancel) << Answer::Cancel;
    // With three buttons, Escape must reach Cancel and not No, or a caller would go on where the
    // user wanted to stop.
    QTest::newRow("escape cancels") << Icon::Exclamation << Buttons::YesNoCancel << 0 << QMessageBox::Warning
                                    << (yesNo | QMessageBox::Cancel) << Answer::Cancel;
}

void tst_Dialogs::message()
{
    QFETCH(Icon, icon);
    QFETCH(Buttons, buttons);
    QFETCH(int, press);
    QFETCH(QMessageBox::Icon, qtIcon);
    QFETCH(QMessageBox::StandardButtons, qtButtons);
    QFETCH(Answer, answer);
    QWidget owner;
    owner.show();
    // No row expects NoIcon, a null parent or an empty title, so a callback that did not run
    // cannot pass for a correct box.
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons shownButtons;
    QString shownTitle;
    QString shownText;
    QWidget *shownParent = nullptr;
    WhenUp<QMessageBox>(this, [&](QMessageBox *box) {
        shownIcon = box->icon();
        shownButtons = box->standardButtons();
        shownTitle = box->windowTitle();
        shownText = box->text();
        shownParent = box->parentWidget();
        // Both branches close the box. Without that the message call below would not return.
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });

    // The callback is armed by now; from here the test waits inside message until the box is
    // answered.
    QtDialogs dialogs;
    const Answer result = dialogs.message(&owner, {QStringLiteral("VELTRA"), QStringLiteral("Port Not Open"), icon, buttons});

    QCOMPARE(result, answer);
    QCOMPARE(shownIcon, qtIcon);
    QCOMPARE(shownButtons, qtButtons);
    QCOMPARE(shownTitle, QStringLiteral("VELTRA"));
    QCOMPARE(shownText, QStringLiteral("Port Not Open"));
    QCOMPARE(shownParent, &owner);
}

// A question that can lose data names its safe answer, which Enter gives.
void tst_Dialogs::enterPressesTheDefault_data()
{
    QTest::addColumn<std::optional<Answer>>("defaultAnswer");
    QTest::addColumn<Answer>("answer");

    // Two rows with opposite defaults are needed: either one alone would also pass if the box had
    // a default button of its own choosing.
    QTest::newRow("no by default") << std::optional<Answer>(Answer::No) << Answer::No;
    QTest::newRow("yes by default") << std::optional<Answer>(Answer::Yes) << Answer::Yes;
}

void tst_Dialogs::enterPressesTheDefault()
{
    QFETCH(std::optional<Answer>, defaultAnswer);
    QFETCH(Answer, answer);
    QWidget owner;
    owner.show();
    // Return goes to the box itself and not to a button, so the dialog picks the button marked as
    // default.
    WhenUp<QMessageBox>(this, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });

    QtDialogs dialogs;
    Dialogs::Message message{QStringLiteral("VELTRA"), QStringLiteral("Replace the file?"), Icon::Question,
                             Buttons::YesNo};
    message.defaultAnswer = defaultAnswer;
    QCOMPARE(dialogs.message(&owner, message), answer);
}

void tst_Dialogs::chooseFile_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed"); // empty: the dialog is cancelled
    QTest::addColumn<std::optional<QString>>("expected");
    QTest::newRow("open existing") << false << "chip.bin" << std::optional<QString>("chip.bin");
    QTest::newRow("open cancelled") << false << "" << std::optional<QString>();
    // The typed name has no extension, so the default suffix is appended: "new" becomes "new.bin".
    // The file does not exist, so no question about overwriting comes up.
    QTest::newRow("save gets suffix") << true << "new" << std::optional<QString>("new.bin");
    QTest::newRow("save cancelled") << true << "" << std::optional<QString>();
}

void tst_Dialogs::chooseFile()
{
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, expected);
    QTemporaryDir folder;
    // Open mode accepts existing files only, so chip.bin has to be there before the dialog is
    // answered. An empty file is enough.
    QFile existing(folder.filePath(QStringLiteral("chip.bin")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    Dialogs::FileRequest request;
    request.mode = save ? Dialogs::FileRequest::Mode::Save : Dialogs::FileRequest::Mode::Open;
    request.title = QStringLiteral("Image file");
    request.folder = folder.path();
    request.filters = QStringList{"*.bin files (*.bin)", "*.hex files (*.hex)"};
    request.defaultSuffix = QStringLiteral("bin");

    // Neither mode expects Directory, which makes this a start value that shows when the callback
    // was not reached.
    QFileDialog::FileMode shownMode = QFileDialog::Directory;
    QFileDialog::AcceptMode shownAccept = QFileDialog::AcceptOpen;
    QStringList shownFilters;
    QString shownFilter;
    QString shownTitle;
    QString shownFolder;
    WhenUp<QFileDialog>(this, [&](QFileDialog *dialog) {
        shownMode = dialog->fileMode();
        shownAccept = dialog->acceptMode();
        shownFilters = dialog->nameFilters();
        shownFilter = dialog->selectedNameFilter();
        shownTitle = dialog->windowTitle();
        shownFolder = dialog->directory().absolutePath();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        // The bare name is resolved against the folder the dialog shows, so this also depends on
        // request.folder having been applied.
        dialog->selectFile(typed);
        // QFileDialog::accept is protected, but QDialog's is public and virtual. The cast makes
        // the call legal and it still lands in QFileDialog, which checks the file and adds the
        // suffix.
        static_cast<QDialog *>(dialog)->accept();
    });
    QWidget owner;
    QtDialogs dialogs;
    std::optional<QString> result = dialogs.chooseFile(&owner, request);

    // The rows hold bare names because the temporary folder does not exist when they are written.
    // An empty optional, meaning cancelled, stays empty.
    if (expected)
        expected = folder.filePath(*expected);
    QCOMPARE(result, expected);
    QCOMPARE(shownMode, save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QCOMPARE(shownAccept, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(shownFilters, request.filters);
    // The first filter in the request must come up selected.
    QCOMPARE(shownFilter, request.filters.constFirst());
    QCOMPARE(shownTitle, request.title);
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
}

// A path the user must open by other means: Copy puts it on the clipboard
// and closes the box; OK leaves the clipboard alone.
void tst_Dialogs::copyButton_data()
{
    QTest::addColumn<bool>("pressCopy");
    QTest::newRow("copy") << true;
    QTest::newRow("ok") << false;
}

void tst_Dialogs::copyButton()
{
    QFETCH(bool, pressCopy);
    // A known text beforehand lets the OK row prove that the clipboard was left untouched.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QStringList shownButtons;
    WhenUp<QMessageBox>(this, [&](QMessageBox *box) {
        QAbstractButton *copy = nullptr;
        // The Copy button is found by its label, mnemonic included. The labels are collected on
        // the way so that a failure can list them.
        for (QAbstractButton *button : box->buttons()) {
            shownButtons << button->text();
            if (button->text() == QStringLiteral("&Copy"))
                copy = button;
        }
        // If there is no Copy button, OK is pressed all the same: the box closes and the check on
        // the labels below reports the failure.
        if (pressCopy && copy)
            copy->click();
        else
            box->button(QMessageBox::Ok)->click();
    });
    QtDialogs dialogs;
    Dialogs::Message message{QStringLiteral("VELTRA"), QStringLiteral("The folder is here: /data/backups"),
                             Icon::Information};
    message.copyText = QStringLiteral("/data/backups");
    // Copy and OK both yield Answer::Ok, so the caller cannot tell from the answer which one was
    // pressed.
    QCOMPARE(dialogs.message(nullptr, message), Answer::Ok);
    QVERIFY2(shownButtons.contains(QStringLiteral("&Copy")), qPrintable(shownButtons.join(QLatin1Char(','))));
    // Whether the label carries a mnemonic depends on the platform, so both spellings count.
    QVERIFY(shownButtons.contains(QStringLiteral("OK")) || shownButtons.contains(QStringLiteral("&OK")));
    QCOMPARE(QGuiApplication::clipboard()->text(), pressCopy ? QStringLiteral("/data/backups") : QStringLiteral("before"));
}

// A table of bytes keeps its columns: the label showing it uses a fixed-pitch
// font; other messages keep the box's own font.
void tst_Dialogs::fixedPitchText()
{
    const QString table = QStringLiteral("Offset   Chip  File\n0040h     47    00");
    for (const bool fixed : {true, false}) {
        bool labelFound = false;
        // Starts at the wrong value, so the comparison fails unless the label was found and its
        // font inspected.
        bool labelFixed = !fixed;
        WhenUp<QMessageBox>(this, [&](QMessageBox *box) {
            // A message box holds more than one label, for instance that of the icon, so the right
            // one is recognised by its text.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text() == table) {
                    labelFound = true;
                    // A system with no fixed-pitch font installed (Wine
                    // without its core fonts) still gets the one it names.
                    const QFont fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
                    // QFontInfo describes the font actually used after matching, not the one
                    // requested. Where even the system's fixed font is not fixed-pitch, that test
                    // would say nothing, so the family names are compared instead.
                    labelFixed = QFontInfo(fixedFont).fixedPitch() ? QFontInfo(label->font()).fixedPitch()
                                                                   : label->font().family() == fixedFont.family();
                }
            }
            box->button(QMessageBox::Ok)->click();
        });
        QtDialogs dialogs;
        Dialogs::Message message{QStringLiteral("VELTRA"), table, Icon::Exclamation};
        message.fixedPitch = fixed;
        dialogs.message(nullptr, message);
        QVERIFY(labelFound);
        QCOMPARE(labelFixed, fixed);
    }
}

// The list comes up on the row asked for; OK gives the selected row, a
// double-click (activation) the row clicked, Cancel nothing.
void tst_Dialogs::chooseFromList_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("ok on the preselected row") << "ok" << std::optional<int>(1);
    // Rows count from 0: 2 is the third one, c.bin, and differs from the preselected row 1, so
    // returning the initial row would fail.
    QTest::newRow("another row") << "pick 2" << std::optional<int>(2);
    QTest::newRow("cancel") << "cancel" << std::optional<int>();
}

void tst_Dialogs::chooseFromList()
{
    QFETCH(QString, action);
    QFETCH(std::optional<int>, expected);
    Dialogs::ListRequest request;
    request.title = QStringLiteral("Restore backup");
    request.label = QStringLiteral("Backups of the TMS370C742A:");
    request.columns = QStringList{"Taken", "Content", "File"};
    request.rows = {{"2026-12-16 08:00:00", "all FFh", "a.bin"},
                    {"2026-12-15 08:00:00", "data", "b.bin"},
                    {"2026-12-14 08:00:00", "data", "c.bin"}};
    request.current = 1;
    QStringList headers;
    // -1 is no valid row and also what indexOfTopLevelItem gives when nothing is current, so a
    // missing preselection fails the check for 1.
    int shownCurrent = -1;
    int shownRows = 0;
    // QDialog is the base of the other dialog classes, so this matches whichever modal dialog is
    // active.
    WhenUp<QDialog>(this, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>();
        QVERIFY(list);
        for (int c = 0; c < list->columnCount(); ++c)
            headers << list->headerItem()->text(c);
        shownRows = list->topLevelItemCount();
        shownCurrent = list->indexOfTopLevelItem(list->currentItem());
        if (action == QStringLiteral("cancel")) {
            dialog->reject();
        } else if (action == QStringLiteral("pick 2")) {
            list->setCurrentItem(list->topLevelItem(2));
            // The signal is emitted by hand in place of a real double-click. OK is not pressed
            // here, so the activation alone has to close the dialog and deliver row 2.
            emit list->itemActivated(list->topLevelItem(2), 0);
        } else {
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    QWidget owner;
    QtDialogs dialogs;
    QCOMPARE(dialogs.chooseFromList(&owner, request), expected);
    QCOMPARE(headers, request.columns);
    QCOMPARE(shownRows, 3);
    // Read before the action changes the selection, so it is 1 in each row of the table, including
    // "pick 2".
    QCOMPARE(shownCurrent, 1);
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
