#include "frame/global.h"

#include "frame/dialogs.h"
#include "frame/languagefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace Global {

namespace {
QString g_appPath;
QString g_languageFile;
} // namespace

QString WithTrailingSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString ProgramFolder(const QString &executableFolder, const QString &dataFolder, const QString &languageFile)
{
    const QString beside = WithTrailingSeparator(executableFolder);
    if (dataFolder.isEmpty() || QFileInfo::exists(beside + languageFile))
        return beside;
    const QString data = WithTrailingSeparator(QDir::cleanPath(beside + dataFolder));
    return QFileInfo::exists(data + languageFile) ? data : beside;
}

void StartUp()
{
    g_languageFile = Settings()->value(QStringLiteral("Language"), QString::fromLatin1(DefaultLanguageFile)).toString();
    g_appPath = ProgramFolder(QCoreApplication::applicationDirPath(), QString::fromUtf8(VELTRA_DATA_FOLDER),
                              g_languageFile);
}

QString AppPath()
{
    return g_appPath.isEmpty() ? WithTrailingSeparator(QCoreApplication::applicationDirPath()) : g_appPath;
}

QString LanguageFile()
{
    return g_languageFile.isEmpty() ? QString::fromLatin1(DefaultLanguageFile) : g_languageFile;
}

std::optional<QString> LangText(qint16 record)
{
    ::LanguageFile file(AppPath() + LanguageFile());
    return file.text(record);
}

std::unique_ptr<QSettings> Settings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(ApplicationName), QString::fromLatin1(ApplicationName));
}

QString TempFolder()
{
    return QDir::tempPath();
}

QStringList NameFilters(const QString &filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    if (!parts.isEmpty() && parts.constLast().isEmpty())
        parts.removeLast();
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &name = parts.at(i);
        const QString shown = QStringLiteral("(%1)").arg(parts.at(i + 1));
        // "All Files (*.bin)" already says what it shows; the dialog reads the
        // pattern from the closing parentheses either way.
        filters << (name.endsWith(shown) ? name : name + QLatin1Char(' ') + shown);
    }
    return filters;
}

QString ShowOpenDialog(Dialogs &dialogs, QWidget *owner, const QString &filter, const QString &title,
                       const QString &folder)
{
    Dialogs::FileRequest request;
    request.mode = Dialogs::FileRequest::Mode::Open;
    request.title = title;
    request.folder = folder;
    request.filters = NameFilters(filter);
    request.mustExist = true;
    // The dialog hands back the exact path; a name may legally end with a blank.
    return dialogs.chooseFile(owner, request).value_or(QString());
}

void CenterForm(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A screen other than the first one does not start at 0, 0.
    const QRect area = screen->geometry();
    window->move(area.x() + area.width() / 2 - window->width() / 2,
                 area.y() + area.height() / 2 - window->height() / 2);
}

} // namespace Global
