/*
 * Picks an entry of the table All from a stored setting, the user's languages or environment
 * variables, and loads the translations that go with it. ForUserLanguages does the matching for
 * ForSetting, ForEnvironment and FirstStartFile, with English as the fallback. The references and
 * pointers returned point into All, so callers own nothing. Install hangs its translators on the
 * application object, which must exist first.
 */
#include "frame/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Languages {

namespace {

// "de-DE", "de_DE.UTF-8@euro", "DE" -> "de".
QString LanguagePart(const QString &name)
{
    QString code = name.trimmed().toLower();
    // Each cut shortens what the last one left: "de_de.utf-8@euro" becomes "de_de.utf" at the
    // hyphen and "de" at the underscore.
    for (const QChar stop : {QLatin1Char('-'), QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = code.indexOf(stop);
        if (at >= 0)
            code.truncate(at);
    }
    return code;
}

const Language *ForCode(const QString &code)
{
    for (const Language &language : All) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

bool IsPlainC(const QString &locale)
{
    const QString name = locale.section(QLatin1Char('.'), 0, 0);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// Keeps the translators alive as long as the application.
bool Load(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // The exact file must exist, because QTranslator::load would otherwise try shorter names
        // by itself, such as "veltra" for "veltra_de".
        if (!QFileInfo::exists(QDir(folder).filePath(name + QLatin1String(".qm"))))
            continue;
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

} // namespace

const Language &English()
{
    // English has to stay the first entry of All.
    return All.front();
}

const Language *ForLanguageFile(const QString &languageFile)
{
    for (const Language &language : All) {
        if (languageFile.compare(QLatin1String(language.languageFile), Qt::CaseInsensitive) == 0)
            return &language;
    }
    return nullptr;
}

const Language &ForUserLanguages(const QStringList &languages)
{
    // The user's order decides, not the table's: "pt-BR" followed by "fr-FR" gives French.
    for (const QString &name : languages) {
        if (const Language *language = ForCode(LanguagePart(name)))
            return *language;
    }
    return English();
}

const Language &ForSetting(const QString &storedLanguageFile, const QStringList &userLanguages)
{
    if (storedLanguageFile.isEmpty())
        return ForUserLanguages(userLanguages);
    const Language *language = ForLanguageFile(storedLanguageFile);
    return language ? *language : English();
}

const Language &ForEnvironment(const std::function<QString(const char *)> &variable,
                               const QStringList &systemLanguages)
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    const QString list = variable("LANGUAGE");
    if (locale.isEmpty() && list.isEmpty())
        return systemLanguages.isEmpty() ? English() : ForUserLanguages(systemLanguages);
    // Without a locale, LANGUAGE alone has no effect: the answer is English.
    if (locale.isEmpty() || IsPlainC(locale))
        return English();
    // The locale goes last: LANGUAGE "pt:fr" with LANG "de_DE.UTF-8" gives French, but German if
    // the list held only "pt".
    QStringList wanted = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << locale;
    return ForUserLanguages(wanted);
}

QString FirstStartFile(const QStringList &userLanguages, const QStringList &folders)
{
    const QString wanted = QString::fromLatin1(ForUserLanguages(userLanguages).languageFile);
    // Only the best match is looked for: for German then French, with just French.lpk present, the
    // result is English.lpk.
    for (const QString &folder : folders) {
        if (QFileInfo::exists(QDir(folder).filePath(wanted)))
            return wanted;
    }
    return QString::fromLatin1(English().languageFile);
}

QStringList SearchFolders(const QString &programFolder)
{
    QStringList folders{QDir::cleanPath(programFolder)};
    const QString data = QString::fromUtf8(VELTRA_DATA_FOLDER);
    if (!data.isEmpty())
        folders << QDir::cleanPath(QDir(programFolder).filePath(data));
    return folders;
}

QLocale WindowLocale(const Language &language, const QLocale &system)
{
    const QLocale own(QLatin1String(language.code));
    return system.language() == own.language() ? system : own;
}

bool Install(const Language &language, const QStringList &folders)
{
    // The test for English below compares addresses, so language must be the entry in All itself,
    // not a copy.
    const QString code = QLatin1String(language.code);
    const bool ours = Load(QLatin1String("veltra_") + code, folders);
    // English needs only the plural forms of the texts with a count; Qt's
    // own texts are English already.
    if (&language == &English())
        return ours;
    // The caller's folders come before Qt's own. The result is not passed on, so missing Qt texts
    // do not count as a failure.
    Load(QLatin1String("qtbase_") + code, folders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return ours;
}

} // namespace Languages
