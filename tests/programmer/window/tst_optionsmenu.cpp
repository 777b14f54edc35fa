#include "frame/global.h"
#include "tests/support/isolatedsettings.h"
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
    void commandsSignal();

private:
    std::unique_ptr<IsolatedSettings> m_settings;
};

void tst_OptionsMenu::initTestCase()
{
    m_settings = std::make_unique<IsolatedSettings>();
    QVERIFY(m_settings->isValid());
}

void tst_OptionsMenu::init()
{
    m_settings->Clear();
}

void tst_OptionsMenu::entriesInOrder()
{
    OptionsMenu menu;
    QCOMPARE(menu.title(), QStringLiteral("&Options"));
    QStringList texts;
    for (const QAction *entry : menu.actions())
        texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(texts, QStringList({"Read a &backup before PROGRAM and BULK ERASE", "&Verify after PROGRAM",
                                 "Verify after PROGRAM by the box's own VERIFY",
                                 "Keep a log of the serial traffic", "-", "Verify against file...",
                                 "Restore last backup...", "-", "Open &backups folder", "Open &logs folder"}));
}

void tst_OptionsMenu::offByDefault()
{
    OptionsMenu menu;
    QCOMPARE(menu.options(), SafetyOptions());
    for (QAction *entry : {menu.backupEntry(), menu.verifyAfterProgramEntry(), menu.boxVerifyAfterProgramEntry(),
                           menu.wireLogEntry()}) {
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
    }
}

void tst_OptionsMenu::choicesStored_data()
{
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
    OptionsMenu menu;
    QAction *option = menu.actions().at(entry);
    option->trigger();
    QCOMPARE(Global::Settings()->value(key).toBool(), true);
    option->trigger();
    QCOMPARE(Global::Settings()->value(key).toBool(), false);
}

// One check after PROGRAM: choosing the read-back clears the box's VERIFY and
// the other way round; both may be off.
void tst_OptionsMenu::verifyChoicesExclude()
{
    OptionsMenu menu;
    menu.boxVerifyAfterProgramEntry()->trigger();
    QVERIFY(menu.boxVerifyAfterProgramEntry()->isChecked());
    menu.verifyAfterProgramEntry()->trigger();
    QVERIFY(menu.verifyAfterProgramEntry()->isChecked());
    QVERIFY(!menu.boxVerifyAfterProgramEntry()->isChecked());
    QCOMPARE(Global::Settings()->value(QStringLiteral("Options/BoxVerifyAfterProgram")).toBool(), false);
    menu.boxVerifyAfterProgramEntry()->trigger();
    QVERIFY(!menu.verifyAfterProgramEntry()->isChecked());
    menu.boxVerifyAfterProgramEntry()->trigger();
    QCOMPARE(menu.options(), SafetyOptions());
}

void tst_OptionsMenu::choicesRestored()
{
    SafetyOptions{true, false, true}.save(*Global::Settings());
    OptionsMenu menu;
    QVERIFY(menu.backupEntry()->isChecked());
    QVERIFY(!menu.verifyAfterProgramEntry()->isChecked());
    QVERIFY(menu.wireLogEntry()->isChecked());
    QCOMPARE(menu.options(), (SafetyOptions{true, false, true}));
}

// The folder is made before it is shown: before the first backup there is none.
void tst_OptionsMenu::openFolders_data()
{
    QTest::addColumn<bool>("backups");
    QTest::newRow("backups") << true;
    QTest::newRow("logs") << false;
}

void tst_OptionsMenu::openFolders()
{
    QFETCH(bool, backups);
    QTemporaryDir root;
    OptionsMenu menu;
    menu.setFolders(DataFolders(root.filePath(QStringLiteral("Bytewell"))));
    QList<QUrl> opened;
    menu.setFolderOpener([&opened](const QUrl &folder) { opened << folder; });
    (backups ? menu.openBackupsEntry() : menu.openLogsEntry())->trigger();
    const QString folder = root.filePath(backups ? QStringLiteral("Bytewell/backups") : QStringLiteral("Bytewell/logs"));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_OptionsMenu::commandsSignal()
{
    OptionsMenu menu;
    QSignalSpy verify(&menu, &OptionsMenu::verifyAgainstFileRequested);
    QSignalSpy restore(&menu, &OptionsMenu::restoreBackupRequested);
    QVERIFY(verify.isValid() && restore.isValid());
    menu.verifyAgainstFileEntry()->trigger();
    QCOMPARE(verify.count(), 1);
    QCOMPARE(restore.count(), 0);
    menu.restoreEntry()->trigger();
    QCOMPARE(restore.count(), 1);
}

QTEST_MAIN(tst_OptionsMenu)
#include "tst_optionsmenu.moc"
