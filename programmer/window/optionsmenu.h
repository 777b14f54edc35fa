#pragma once

#include "safety/datafolders.h"
#include "safety/safetyoptions.h"

#include <QMenu>
#include <QUrl>
#include <functional>

class QAction;

// The "&Options" menu: the safety net around the operations that destroy
// the chip's contents, the wire log, and the doors to the backups.
// Each choice is kept in the settings as soon as it is made.
class OptionsMenu : public QMenu
{
    Q_OBJECT

public:
    // Shows a folder to the user (the desktop's file manager).
    using FolderOpener = std::function<void(const QUrl &folder)>;

    explicit OptionsMenu(QWidget *parent = nullptr);

    SafetyOptions options() const;
    DataFolders folders() const { return m_folders; }
    void setFolders(const DataFolders &folders) { m_folders = folders; }
    void setFolderOpener(FolderOpener opener) { m_openFolder = std::move(opener); }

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

signals:
    void verifyAgainstFileRequested();
    void restoreBackupRequested();

private:
    QAction *addOption(const QString &text, const char *name, bool checked);
    QAction *addCommand(const QString &text, const char *name);
    void store() const;
    void openFolder(const QString &path) const;

    DataFolders m_folders;
    FolderOpener m_openFolder;
    QAction *m_backup = nullptr;
    QAction *m_verifyAfterProgram = nullptr;
    QAction *m_boxVerifyAfterProgram = nullptr;
    QAction *m_wireLog = nullptr;
    QAction *m_verifyAgainstFile = nullptr;
    QAction *m_restore = nullptr;
    QAction *m_openBackups = nullptr;
    QAction *m_openLogs = nullptr;
};
