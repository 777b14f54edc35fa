#include "frame/dialogs.h"
#include "tests/support/isolatedsettings.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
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
    QTimer::singleShot(0, context, [context, action] {
        if (auto *box = qobject_cast<T *>(QApplication::activeModalWidget()))
            action(box);
        else
            WhenUp<T>(context, action);
    });
}

} // namespace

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
    QTest::newRow("exclamation") << Icon::Exclamation << Buttons::Ok << int(QMessageBox::Ok) << QMessageBox::Warning
                                 << QMessageBox::StandardButtons(QMessageBox::Ok) << Answer::Ok;
    QTest::newRow("critical") << Icon::Critical << Buttons::Ok << int(QMessageBox::Ok) << QMessageBox::Critical
                              << QMessageBox::StandardButtons(QMessageBox::Ok) << Answer::Ok;
    QTest::newRow("information") << Icon::Information << Buttons::Ok << 0 << QMessageBox::Information
                                 << QMessageBox::StandardButtons(QMessageBox::Ok) << Answer::Ok;
    QTest::newRow("yes") << Icon::Question << Buttons::YesNo << int(QMessageBox::Yes) << QMessageBox::Question
                         << yesNo << Answer::Yes;
    QTest::newRow("no") << Icon::Question << Buttons::YesNo << int(QMessageBox::No) << QMessageBox::Question
                        << yesNo << Answer::No;
    QTest::newRow("cancel") << Icon::Exclamation << Buttons::YesNoCancel << int(QMessageBox::Cancel)
                            << QMessageBox::Warning << (yesNo | QMessageBox::Cancel) << Answer::Cancel;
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
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });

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

    QTest::newRow("no by default") << std::optional<Answer>(Answer::No) << Answer::No;
    QTest::newRow("yes by default") << std::optional<Answer>(Answer::Yes) << Answer::Yes;
}

void tst_Dialogs::enterPressesTheDefault()
{
    QFETCH(std::optional<Answer>, defaultAnswer);
    QFETCH(Answer, answer);
    QWidget owner;
    owner.show();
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
    QTest::newRow("save gets suffix") << true << "new" << std::optional<QString>("new.bin");
    QTest::newRow("save cancelled") << true << "" << std::optional<QString>();
}

void tst_Dialogs::chooseFile()
{
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, expected);
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("chip.bin")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    Dialogs::FileRequest request;
    request.mode = save ? Dialogs::FileRequest::Mode::Save : Dialogs::FileRequest::Mode::Open;
    request.title = QStringLiteral("Image file");
    request.folder = folder.path();
    request.filters = QStringList{"*.bin files (*.bin)", "*.hex files (*.hex)"};
    request.defaultSuffix = QStringLiteral("bin");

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
        dialog->selectFile(typed);
        static_cast<QDialog *>(dialog)->accept();
    });
    QWidget owner;
    QtDialogs dialogs;
    std::optional<QString> result = dialogs.chooseFile(&owner, request);

    if (expected)
        expected = folder.filePath(*expected);
    QCOMPARE(result, expected);
    QCOMPARE(shownMode, save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QCOMPARE(shownAccept, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(shownFilters, request.filters);
    QCOMPARE(shownFilter, request.filters.constFirst());
    QCOMPARE(shownTitle, request.title);
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
