/*
 * Reads and writes the options by walking the one table Keys, so an option added there is both
 * loaded and saved. A key that the settings lack loads as off.
 */
#include "safety/safetyoptions.h"

#include <QSettings>

namespace {

QString KeyPath(const SafetyOptions::Key &key)
{
    return QLatin1String(SafetyOptions::Group) + QLatin1Char('/') + QLatin1String(key.name);
}

} // namespace

SafetyOptions SafetyOptions::load(QSettings &settings)
{
    SafetyOptions options;
    for (const Key &key : Keys)
        options.*key.member = settings.value(KeyPath(key), false).toBool();
    return options;
}

void SafetyOptions::save(QSettings &settings) const
{
    for (const Key &key : Keys)
        settings.setValue(KeyPath(key), this->*key.member);
}
