#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QCoreApplication;
class QLocale;

// The languages the three programs speak, the language file that goes with
// each, and the loading of their translations (veltra_<code>.qm and Qt's own
// qtbase_<code>.qm). Widget-free, for veltra, veltra_update and veltra-cli.
namespace Languages {

struct Language
{
    const char *code;          // ISO 639-1, as in veltra_<code>.qm
    const char *nativeName;    // UTF-8, as the language's speakers write it
    const char *languageFile;  // the memory editor's captions
    int codePage;              // Windows code page of the language file
};

inline constexpr std::array<Language, 6> All{{
    {"en", "English", "English.lpk", 1252},
    {"de", "Deutsch", "German.lpk", 1252},
    {"fr", "Fran\xC3\xA7" "ais", "French.lpk", 1252},
    {"es", "Espa\xC3\xB1ol", "Spanish.lpk", 1252},
    {"pl", "Polski", "Polish.lpk", 1250},
    {"ru", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "Russian.lpk", 1251},
}};

const Language &English();

// The language whose file the "Language" setting names (any case), or
// nothing for a file of the user's own.
const Language *ForLanguageFile(const QString &languageFile);

// The first of the user's languages (BCP 47 names such as "de-DE", or POSIX
// ones such as "de_DE.UTF-8") that the programs speak, else English.
const Language &ForUserLanguages(const QStringList &languages);

// The language of the windows: the one the stored "Language" setting names;
// English for a language file of the user's own; without a setting, the
// system's (userLanguages) when the programs speak it, else English.
const Language &ForSetting(const QString &storedLanguageFile, const QStringList &userLanguages);

// The language of veltra-cli from its environment, as gettext reads it:
// LC_ALL, else LC_MESSAGES, else LANG; "C" or "POSIX" (or nothing set) means
// English; otherwise LANGUAGE, a colon-separated list, comes first when set.
// systemLanguages answers when none of the variables is set (Windows).
const Language &ForEnvironment(const std::function<QString(const char *)> &variable,
                               const QStringList &systemLanguages);

// The language file of a first start (no "Language" setting): the one of the
// first of the user's languages the programs speak when one of the folders
// holds it, else English.lpk.
QString FirstStartFile(const QStringList &userLanguages, const QStringList &folders);

// The folders a program looks in for its translations: its own folder, then
// the data folder of an installed copy (relative to the program's folder).
QStringList SearchFolders(const QString &programFolder);

// The locale the windows write numbers, sizes and dates by: the system's when
// it is of the language (de_AT for German on an Austrian system), else the
// language's own. What programs read (files, JSON) never follows it.
QLocale WindowLocale(const Language &language, const QLocale &system);

// Installs into the application the translations of the language: the
// programs' veltra_<code>.qm and Qt's qtbase_<code>.qm, each from the first
// of folders that holds it (Qt's also from Qt's own translations folder).
// English installs only veltra_en.qm, the plural forms of the English texts
// ("1 byte", "2 bytes"). Returns whether the programs' file was found.
bool Install(const Language &language, const QStringList &folders);

} // namespace Languages
