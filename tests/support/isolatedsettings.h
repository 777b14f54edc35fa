#pragma once

#include <QTemporaryDir>

// Points the per-user settings store and Qt's standard locations at a
// temporary folder for the life of this object, so a test never reads or
// writes the settings of the user who runs it. Make it before the first
// QSettings of the process.
class IsolatedSettings
{
public:
    IsolatedSettings();
    ~IsolatedSettings();

    IsolatedSettings(const IsolatedSettings &) = delete;
    IsolatedSettings &operator=(const IsolatedSettings &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString Folder() const { return m_folder.path(); }
    // Removes every stored value.
    void Clear();

private:
    QTemporaryDir m_folder;
    QByteArray m_oldConfigHome;
    bool m_hadConfigHome = false;
};
