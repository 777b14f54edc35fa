/*
 * Chooses the interface language, installs it, then shows the updater and runs the event loop. The
 * language comes first because tr() translates at the moment it is called, so texts set earlier
 * would stay as they were.
 */
#include "updater/updaterapplication.h"

#include "frame/languages.h"
#include "frame/productnames.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QMessageBox>
#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The language veltra speaks: its "Language" setting, else the system's.
    const QString name = QString::fromLatin1(ProductNames::ApplicationName);
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, name, name);
    const Languages::Language &language = Languages::ForSetting(settings.value(QStringLiteral("Language")).toString(),
                                                                QLocale::system().uiLanguages());
    Languages::Install(language, Languages::SearchFolders(QCoreApplication::applicationDirPath()));
    QLocale::setDefault(Languages::WindowLocale(language, QLocale::system()));
    try {
        UpdaterApplication updater;
        updater.show();
        return QApplication::exec();
    } catch (const std::exception &error) {
        // Unwinding has already destroyed the updater, so the box has no parent; the QApplication,
        // declared outside the try, is still there to show it.
        QMessageBox::critical(nullptr, QString(), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
