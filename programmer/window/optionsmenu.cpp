/*
 * Builds the menu and carries out its entries. The constructor loads the stored options once to
 * set the check marks; from then on the marks themselves hold the choices, options() reads them
 * back and store() writes them whenever one toggles. Verifying against a file and restoring a
 * backup leave the menu as signals, while folders, language and production record are handled
 * here, with messages going through m_dialogs. Settings are opened afresh for the task at hand and
 * not kept between tasks.
 */
#include "window/optionsmenu.h"

#include "frame/dialogs.h"
#include "frame/global.h"
#include "frame/languages.h"
#include "window/recordoptionsdialog.h"

#include <QActionGroup>
#include <QDir>
#include <QSettings>
#include <QUrl>

OptionsMenu::OptionsMenu(Dialogs &dialogs, QWidget *parent)
    : QMenu(tr("&Options"), parent)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("mnuOptions"));
    const SafetyOptions stored = SafetyOptions::load(*Global::Settings());
    m_backup = addOption(tr("Read a &backup before PROGRAM and BULK ERASE"), "mnuBackupFirst",
                         stored.backupBeforeWriting);
    m_verifyAfterProgram = addOption(tr("&Verify after PROGRAM"), "mnuVerifyAfterProgram",
                                     stored.verifyAfterProgram);
    // The settings may hold both ways of verifying as chosen; the read-back one then wins, so true
    // and true gives a checked entry above and a clear one here. It has to be settled in this
    // argument, because the handlers that keep the two apart are connected only below.
    m_boxVerifyAfterProgram = addOption(tr("Verify after PROGRAM by the box's own VERIFY"),
                                        "mnuBoxVerifyAfterProgram",
                                        stored.boxVerifyAfterProgram && !stored.verifyAfterProgram);
    // Only switching on clears the other entry, so the two handlers do not chase each other and
    // both entries may be off. addOption connected store() before this handler: a switch therefore
    // saves twice, first with both marks set, then with the chosen one alone once the other is
    // cleared.
    connect(m_verifyAfterProgram, &QAction::toggled, this, [this](bool on) {
        if (on)
            m_boxVerifyAfterProgram->setChecked(false);
    });
    connect(m_boxVerifyAfterProgram, &QAction::toggled, this, [this](bool on) {
        if (on)
            m_verifyAfterProgram->setChecked(false);
    });
    m_wireLog = addOption(tr("Keep a log of the serial traffic"), "mnuWireLog", stored.keepWireLog);
    addSeparator();
    m_verifyAgainstFile = addCommand(tr("Verify against file..."), "mnuVerifyAgainstFile");
    connect(m_verifyAgainstFile, &QAction::triggered, this, &OptionsMenu::verifyAgainstFileRequested);
    m_restore = addCommand(tr("Restore last backup..."), "mnuRestoreBackup");
    connect(m_restore, &QAction::triggered, this, &OptionsMenu::restoreBackupRequested);
    addSeparator();
    m_openBackups = addCommand(tr("Open &backups folder"), "mnuOpenBackups");
    // m_folders is read at the click, so folders given later through setFolders count here too.
    connect(m_openBackups, &QAction::triggered, this, [this] { openFolder(m_folders.backups()); });
    m_openLogs = addCommand(tr("Open &logs folder"), "mnuOpenLogs");
    connect(m_openLogs, &QAction::triggered, this, [this] { openFolder(m_folders.logs()); });
    addSeparator();
    addLanguages();
    addSeparator();
    m_productionRecord = addCommand(tr("Production &record..."), "mnuProductionRecord");
    connect(m_productionRecord, &QAction::triggered, this, &OptionsMenu::editProductionRecord);
}

// The dialog's choice is kept at once; the next operation follows it.
void OptionsMenu::editProductionRecord()
{
    const std::unique_ptr<QSettings> settings = Global::Settings();
    RecordOptionsDialog dialog(BenchRecordSettings::load(*settings), parentWidget());
    // A dialog that is not accepted leaves the settings untouched.
    if (!m_dialogs.runDialog(dialog))
        return;
    dialog.settings().save(*settings);
    // QSettings may put off its writing; sync() forces it now, so that status() below can tell
    // whether this choice was stored.
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return;
    m_dialogs.message(parentWidget(), {QString::fromLatin1(Global::ProgramTitle),
                                       tr("The production record's settings could not be stored."), Dialogs::Icon::Exclamation});
}

void OptionsMenu::addLanguages()
{
    m_language = addMenu(tr("&Language"));
    m_language->setObjectName(QStringLiteral("mnuLanguage"));
    // An action group is exclusive by default, so choosing one language clears the mark of the one
    // before.
    auto *group = new QActionGroup(m_language);
    for (const Languages::Language &language : Languages::All) {
        const QString file = QString::fromLatin1(language.languageFile);
        QAction *entry = m_language->addAction(QString::fromUtf8(language.nativeName));
        entry->setObjectName(QStringLiteral("mnuLanguage_%1").arg(QLatin1String(language.code)));
        entry->setCheckable(true);
        // A language file of the user's own checks none of them.
        entry->setChecked(file.compare(Global::LanguageFile(), Qt::CaseInsensitive) == 0);
        group->addAction(entry);
        // triggered comes from the user's choice and not from a change of the mark. With toggled,
        // the entry losing its mark would call chooseLanguage as well. The file name is captured
        // by value because it is local to the loop.
        connect(entry, &QAction::triggered, this, [this, file] { chooseLanguage(file); });
    }
}

// Stores the choice, then tells the outcome. While Global::LanguageFile() names A, choosing B
// stores B and announces the next start; going back to A stores A and shows no message.
void OptionsMenu::chooseLanguage(const QString &languageFile)
{
    const std::unique_ptr<QSettings> settings = Global::Settings();
    if (settings->value(QStringLiteral("Language")).toString() == languageFile)
        return;
    settings->setValue(QStringLiteral("Language"), languageFile);
    settings->sync();
    Dialogs::Message message{QString::fromLatin1(Global::ProgramTitle), QString(), Dialogs::Icon::Information};
    // Failure is tested first, so it is reported even when the chosen language is the current one.
    if (settings->status() != QSettings::NoError) {
        message.icon = Dialogs::Icon::Exclamation;
        message.text = tr("The language could not be stored in the settings.");
    } else if (languageFile.compare(Global::LanguageFile(), Qt::CaseInsensitive) == 0) {
        return;
    } else {
        message.text = tr("The program speaks the chosen language from its next start.");
    }
    m_dialogs.message(parentWidget(), message);
}

QAction *OptionsMenu::addOption(const QString &text, const char *name, bool checked)
{
    QAction *entry = addCommand(text, name);
    entry->setCheckable(true);
    entry->setChecked(checked);
    // Connected only after the mark is set. Otherwise a stored "on" would call store() while the
    // menu is still being built, and options() would read entries whose pointers are still null.
    connect(entry, &QAction::toggled, this, &OptionsMenu::store);
    return entry;
}

QAction *OptionsMenu::addCommand(const QString &text, const char *name)
{
    QAction *entry = addAction(text);
    // The object name stays the same in whatever language the text is shown, so an entry can be
    // found by it.
    entry->setObjectName(QString::fromLatin1(name));
    return entry;
}

SafetyOptions OptionsMenu::options() const
{
    // The order is that of SafetyOptions, not of the menu: the wire log comes before the box's own
    // verify. All four are bool, so a swap would compile and save the wrong choices.
    return {m_backup->isChecked(), m_verifyAfterProgram->isChecked(), m_wireLog->isChecked(),
            m_boxVerifyAfterProgram->isChecked()};
}

void OptionsMenu::store() const
{
    options().save(*Global::Settings());
}

// The folder is made first: before the first backup there is none to show.
// Without a file manager (a bare window manager, a kiosk) the desktop takes
// nothing: the path is shown instead, ready to copy.
void OptionsMenu::openFolder(const QString &path) const
{
    // The native form is for reading and copying; the calls below work on the path as it was
    // given.
    const QString shown = QDir::toNativeSeparators(path);
    Dialogs::Message message{QString::fromLatin1(Global::ProgramTitle), QString(), Dialogs::Icon::Exclamation};
    message.copyText = shown;
    // mkpath also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(path)) {
        message.text = tr("The folder cannot be made:\n\n%1").arg(shown);
        m_dialogs.message(parentWidget(), message);
        return;
    }
    if (m_dialogs.openUrl(QUrl::fromLocalFile(path)))
        return;
    // The folder exists by now and only the viewer is lacking, so this is information, not a
    // warning.
    message.icon = Dialogs::Icon::Information;
    message.text = tr("No file manager could show the folder. It is here:\n\n%1\n\nCopy copies this path.")
                       .arg(shown);
    m_dialogs.message(parentWidget(), message);
}
