/*
 * Loads the plural forms into a translator owned by the application, which must exist already; a
 * failed translator is deleted.
 */
#include "tests/support/englishplurals.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallEnglishPlurals()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("veltra_en"), QStringLiteral(VELTRA_PROGRAM_FOLDER))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
