#pragma once

#include "safety/datafolders.h"
#include "safety/safetyoptions.h"

#include <QMenu>

class Dialogs;
class QAction;

// The "&Options" menu: the safety net around the operations that destroy
// the chip's contents, the wire log, and the doors to the backups.
// Each choice is kept in the settings as soon as it is made.
class OptionsMenu : public QMenu
{
    Q_OBJECT

public:
    // The folders are shown through the dialogs' desktop, which may have no
    // file manager; the user is then told where they are.
    explicit OptionsMenu(Dialogs &dialogs, QWidget *parent = nullptr);

    SafetyOptions options() const;
    DataFolders folders() const { return m_folders; }
    void setFolders(const DataFolders &folders) { m_folders = folders; }

    QAction *backupEntry() const { return m_backup; }
    QAction *verifyAfterProgramEntry() const { return m_verifyAfterProgram; }
    // The box's VERIFY after PROGRAM: the other way of checking, so choosing
    // one clears the read-back entry above and the other way round.
    QAction *boxVerifyAfterProgramEntry() const { return m_boxVerifyAfterProgram; }
    QAction *wireLogEntry() const { return m_wireLog; }
    QAction *verifyAgainstFileEntry() const { return m_verifyAgainstFile; }
    QAction *restoreEntry() const { return m_restore; }
    QAction *openBackupsEntry() const { return m_openBackups; }
    QAction *openLogsEntry() const { return m_openLogs; }
    // "Language": one entry per language, named in that language; the
    // choice is stored in the "Language" setting and counts from the next start.
    QMenu *languageMenu() const { return m_language; }
    // "Production record...": whether and where the single-chip operations
    // are logged (BenchRecordSettings), chosen in its dialog.
    QAction *productionRecordEntry() const { return m_productionRecord; }

signals:
    void verifyAgainstFileRequested();
    void restoreBackupRequested();

private:
    QAction *addOption(const QString &text, const char *name, bool checked);
    QAction *addCommand(const QString &text, const char *name);
    void store() const;
    void openFolder(const QString &path) const;
    void addLanguages();
    void chooseLanguage(const QString &languageFile);
    void editProductionRecord();

    Dialogs &m_dialogs;
    DataFolders m_folders;
    QAction *m_backup = nullptr;
    QAction *m_verifyAfterProgram = nullptr;
    QAction *m_boxVerifyAfterProgram = nullptr;
    QAction *m_wireLog = nullptr;
    QAction *m_verifyAgainstFile = nullptr;
    QAction *m_restore = nullptr;
    QAction *m_openBackups = nullptr;
    QAction *m_openLogs = nullptr;
    QMenu *m_language = nullptr;
    QAction *m_productionRecord = nullptr;
};
