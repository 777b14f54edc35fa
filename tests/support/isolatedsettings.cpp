/*
 * Redirects the settings through the environment, Qt's test mode and the QSettings paths, then
 * restores the environment variable and the settings format.
 */
#include "tests/support/isolatedsettings.h"

#include "frame/global.h"

#include <QSettings>
#include <QStandardPaths>

IsolatedSettings::IsolatedSettings()
    : m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
#ifdef Q_OS_WIN
    // setPath() does not affect the registry, hence INI here.
    Global::UseSettingsFormat(QSettings::IniFormat);
#endif
}

IsolatedSettings::~IsolatedSettings()
{
    Global::UseSettingsFormat(QSettings::NativeFormat);
    // An unset variable differs from an empty one, and the saved value alone cannot tell them
    // apart.
    if (m_hadConfigHome)
        qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void IsolatedSettings::Clear()
{
    Global::Settings()->clear();
}
