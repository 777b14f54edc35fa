/*
 * Drives the options menu through its actions and checks what they store, what a new menu restores
 * and what reaches the desktop or the user. The menus share one settings store and one recorder of
 * dialogs, both emptied before each test. A setting that a menu should show has to be written
 * before that menu is built. For the language, Global::StartUp() must also run in between, because
 * the check mark follows the language file the program runs with.
 */
#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/recordingdialogs.h"
#include "window/optionsmenu.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_OptionsMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void entriesInOrder();
    void offByDefault();
    void choicesStored_data();
    void choicesStored();
    void verifyChoicesExclude();
    void choicesRestored();
    void openFolders_data();
    void openFolders();
    void folderThatCannotBeMade();
    void commandsSignal();
    void languagesByTheirOwnNames();
    void languageChosen_data();
    void languageChosen();

private:
    // Made once and kept for the whole run; the tests read and write the store through
    // Global::Settings().
    std::unique_ptr<IsolatedSettings> m_settings;
    RecordingDialogs m_dialogs;
};

void tst_OptionsMenu::initTestCase()
{
    m_settings = std::make_unique<IsolatedSettings>();
    // A failure here makes Qt Test skip the test functions, so none of them runs without a valid
    // store.
    QVERIFY(m_settings->isValid());
}

// Qt Test calls this before each test function and again before each data row. The exact message
// counts below need the empty recorder, and the rows without a file manager would otherwise leave
// the desktop refusing for later tests.
void tst_OptionsMenu::init()
{
    m_settings->Clear();
    m_dialogs.Clear();
    m_dialogs.SetDesktopOpens(true);
}

void tst_OptionsMenu::entriesInOrder()
{
    OptionsMenu menu(m_dialogs);
    QCOMPARE(menu.title(), QStringLiteral("&Options"));
    QStringList texts;
    for (const QAction *entry : menu.actions())
        texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    // Separators appear as "-", so their places are checked too. The four options must stay first,
    // as choicesStored() finds them by position.
    QCOMPARE(texts, QStringList({"Read a &backup before PROGRAM and BULK ERASE", "&Verify after PROGRAM",
                                 "Verify after PROGRAM by the box's own VERIFY",
                                 "Keep a log of the serial traffic", "-", "Verify against file...",
                                 "Restore last backup...", "-", "Open &backups folder", "Open &logs folder", "-",
                                 "&Language", "-", "Production &record..."}));
}

void tst_OptionsMenu::offByDefault()
{
    OptionsMenu menu(m_dialogs);
    QCOMPARE(menu.options(), SafetyOptions());
    for (QAction *entry : {menu.backupEntry(), menu.verifyAfterProgramEntry(), menu.boxVerifyAfterProgramEntry(),
                           menu.wireLogEntry()}) {
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
    }
}

void tst_OptionsMenu::choicesStored_data()
{
    // Index into the menu's actions, 0 to 3. The keys are spelled out because choices already
    // saved under them would be lost if a key were renamed.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("key");
    QTest::newRow("backup") << 0 << "Options/BackupBeforeWriting";
    QTest::newRow("verify after program") << 1 << "Options/VerifyAfterProgram";
    QTest::newRow("box verify after program") << 2 << "Options/BoxVerifyAfterProgram";
    QTest::newRow("wire log") << 3 << "Options/KeepWireLog";
}

void tst_OptionsMenu::choicesStored()
{
    QFETCH(int, entry);
    QFETCH(QString, key);
    OptionsMenu menu(m_dialogs);
    QAction *option = menu.actions().at(entry);
    // Triggering a checkable action flips it, so from the cleared store the first trigger turns
    // the option on and the second turns it off. The value is read straight after each one: there
    // is no separate save step.
    option->trigger();
    QCOMPARE(Global::Settings()->value(key).toBool(), true);
    option->trigger();
    QCOMPARE(Global::Settings()->value(key).toBool(), false);
}

// One check after PROGRAM: choosing the read-back clears the box's VERIFY and
// the other way round; both may be off.
void tst_OptionsMenu::verifyChoicesExclude()
{
    OptionsMenu menu(m_dialogs);
    menu.boxVerifyAfterProgramEntry()->trigger();
    QVERIFY(menu.boxVerifyAfterProgramEntry()->isChecked());
    menu.verifyAfterProgramEntry()->trigger();
    QVERIFY(menu.verifyAfterProgramEntry()->isChecked());
    QVERIFY(!menu.boxVerifyAfterProgramEntry()->isChecked());
    // The option that was cleared indirectly must be stored as off too, or the next menu would
    // restore both checks.
    QCOMPARE(Global::Settings()->value(QStringLiteral("Options/BoxVerifyAfterProgram")).toBool(), false);
    menu.boxVerifyAfterProgramEntry()->trigger();
    QVERIFY(!menu.verifyAfterProgramEntry()->isChecked());
    // Box VERIFY is on at this point, so this second trigger turns it off and leaves neither
    // chosen. A QActionGroup with its default exclusive policy would refuse that.
    menu.boxVerifyAfterProgramEntry()->trigger();
    QCOMPARE(menu.options(), SafetyOptions());
}

void tst_OptionsMenu::choicesRestored()
{
    // The values are backup, read-back and wire log, in that order; the menu's order differs, with
    // the wire log fourth. Saved first, because the menu takes its checks from the store when it
    // is built.
    SafetyOptions{true, false, true}.save(*Global::Settings());
    OptionsMenu menu(m_dialogs);
    QVERIFY(menu.backupEntry()->isChecked());
    QVERIFY(!menu.verifyAfterProgramEntry()->isChecked());
    QVERIFY(menu.wireLogEntry()->isChecked());
    QCOMPARE(menu.options(), (SafetyOptions{true, false, true}));
}

// The folder is made before it is shown: before the first backup there is
// none. Without a file manager the desktop takes nothing: the path is shown,
// with a Copy button.
void tst_OptionsMenu::openFolders_data()
{
    QTest::addColumn<bool>("backups");
    QTest::addColumn<bool>("desktopOpens");
    QTest::newRow("backups") << true << true;
    QTest::newRow("logs") << false << true;
    QTest::newRow("backups, no file manager") << true << false;
    QTest::newRow("logs, no file manager") << false << false;
}

void tst_OptionsMenu::openFolders()
{
    QFETCH(bool, backups);
    QFETCH(bool, desktopOpens);
    QTemporaryDir root;
    // Declared before the menu so that it is destroyed after it; a parent destroyed first would
    // delete a child that lives on the stack.
    QWidget owner;
    OptionsMenu menu(m_dialogs, &owner);
    menu.setFolders(DataFolders(root.filePath(QStringLiteral("Bytewell"))));
    m_dialogs.SetDesktopOpens(desktopOpens);
    (backups ? menu.openBackupsEntry() : menu.openLogsEntry())->trigger();
    const QString folder = root.filePath(backups ? QStringLiteral("Bytewell/backups") : QStringLiteral("Bytewell/logs"));
    // The recorder notes the address even when the desktop refuses it, so the rows without a file
    // manager expect one address and one message.
    QCOMPARE(m_dialogs.OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
    QVERIFY(QFileInfo(folder).isDir());
    if (desktopOpens) {
        QVERIFY(m_dialogs.Messages().isEmpty());
        return;
    }
    QCOMPARE(m_dialogs.Messages().size(), 1);
    const Dialogs::Message &shown = m_dialogs.Messages().at(0).message;
    // The message and the copied text use the platform's separators, while the address above is
    // built from Qt's forward slashes.
    QVERIFY2(shown.text.contains(QDir::toNativeSeparators(folder)), qPrintable(shown.text));
    QCOMPARE(shown.copyText, QDir::toNativeSeparators(folder));
    QCOMPARE(shown.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(m_dialogs.Messages().at(0).parent.data(), &owner);
}

// A file where the folder should be: nothing is handed to the desktop, and
// the message says which folder could not be made.
void tst_OptionsMenu::folderThatCannotBeMade()
{
    QTemporaryDir root;
    OptionsMenu menu(m_dialogs);
    menu.setFolders(DataFolders(root.filePath(QStringLiteral("Bytewell"))));
    // Created after setFolders() and before the trigger, so the folder is attempted only on the
    // click. The file takes the place of the parent folder, which makes "logs" beneath it
    // impossible.
    QFile blocker(root.filePath(QStringLiteral("Bytewell")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    menu.openLogsEntry()->trigger();
    QVERIFY(m_dialogs.OpenedUrls().isEmpty());
    QCOMPARE(m_dialogs.Messages().size(), 1);
    const QString folder = QDir::toNativeSeparators(root.filePath(QStringLiteral("Bytewell/logs")));
    QVERIFY(m_dialogs.Messages().at(0).message.text.contains(folder));
    QCOMPARE(m_dialogs.Messages().at(0).message.copyText, folder);
}

void tst_OptionsMenu::commandsSignal()
{
    OptionsMenu menu(m_dialogs);
    QSignalSpy verify(&menu, &OptionsMenu::verifyAgainstFileRequested);
    QSignalSpy restore(&menu, &OptionsMenu::restoreBackupRequested);
    // A spy that failed to connect would stay at 0 and make the zero count below meaningless.
    QVERIFY(verify.isValid() && restore.isValid());
    menu.verifyAgainstFileEntry()->trigger();
    QCOMPARE(verify.count(), 1);
    QCOMPARE(restore.count(), 0);
    menu.restoreEntry()->trigger();
    QCOMPARE(restore.count(), 1);
}

// Each language named as its speakers write it; the one the program speaks
// (its language file) is checked, none for a file of the user's own.
void tst_OptionsMenu::languagesByTheirOwnNames()
{
    Global::Settings()->setValue(QStringLiteral("Language"), QStringLiteral("Polish.lpk"));
    Global::StartUp();
    OptionsMenu menu(m_dialogs);
    QStringList names;
    QStringList checked;
    for (const QAction *entry : menu.languageMenu()->actions()) {
        names << entry->text();
        if (entry->isChecked())
            checked << entry->objectName();
    }
    // The names are compared in menu order; the escapes keep them independent of the encoding the
    // source is compiled with.
    QCOMPARE(names, QStringList({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Fran\u00E7ais"),
                                 QStringLiteral("Espa\u00F1ol"), QStringLiteral("Polski"),
                                 QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439")}));
    QCOMPARE(checked, QStringList{QStringLiteral("mnuLanguage_pl")});

    // This name belongs to none of the listed languages, so no entry may be checked, not even
    // English as a fallback.
    Global::Settings()->setValue(QStringLiteral("Language"), QStringLiteral("Mine.lpk"));
    Global::StartUp();
    OptionsMenu own(m_dialogs);
    for (const QAction *entry : own.languageMenu()->actions())
        QVERIFY2(!entry->isChecked(), qPrintable(entry->objectName()));
}

void tst_OptionsMenu::languageChosen_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored");
    // One message if the choice differs from the running language, otherwise none: German to
    // English gives 1, French to French gives 0. English is stored as a file name like the others.
    QTest::addColumn<int>("messages");
    QTest::newRow("another language") << "English.lpk" << "mnuLanguage_ru" << "Russian.lpk" << 1;
    QTest::newRow("back to English") << "German.lpk" << "mnuLanguage_en" << "English.lpk" << 1;
    QTest::newRow("the one it speaks") << "French.lpk" << "mnuLanguage_fr" << "French.lpk" << 0;
    QTest::newRow("from a file of one's own") << "Mine.lpk" << "mnuLanguage_es" << "Spanish.lpk" << 1;
}

// The choice goes into the "Language" setting, which the next start reads;
// the user is told when that changes the language.
void tst_OptionsMenu::languageChosen()
{
    QFETCH(QString, running);
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    QFETCH(int, messages);
    Global::Settings()->setValue(QStringLiteral("Language"), running);
    // init() clears the setting but does not run StartUp(), so the row's language takes effect
    // only through this call.
    Global::StartUp();
    OptionsMenu menu(m_dialogs);
    // Found by object name, which does not change with the order or the displayed text; a name
    // with no entry gives null and stops the test here.
    QAction *chosen = menu.languageMenu()->findChild<QAction *>(entry);
    QVERIFY(chosen);
    chosen->trigger();
    QCOMPARE(Global::Settings()->value(QStringLiteral("Language")).toString(), stored);
    QCOMPARE(m_dialogs.Messages().size(), messages);
    // Plays the next start of the program: the stored name must be the one it then runs with.
    Global::StartUp();
    QCOMPARE(Global::LanguageFile(), stored);
}

QTEST_MAIN(tst_OptionsMenu)
#include "tst_optionsmenu.moc"
