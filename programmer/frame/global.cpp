#include "frame/global.h"

#include "frame/dialogs.h"
#include "frame/languagefile.h"
#include "frame/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QWidget>

namespace Global {

namespace {
QString g_appPath;
QString g_languageFile;

// QScrollArea caps its wish at a few dozen lines of text; this one asks for
// the whole content, so that its window is as large as before wherever the
// screen has room.
class WholeContentArea final : public QScrollArea
{
public:
    explicit WholeContentArea(QWidget *content)
    {
        setFrameShape(QFrame::NoFrame);
        // The content's own widgets take the keys; the area only scrolls.
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("ScrollableWhenSmall"));
        setWidget(content);
    }

    QSize sizeHint() const override
    {
        return widget() ? widget()->size() : QScrollArea::sizeHint();
    }

    QSize minimumSizeHint() const override
    {
        // Room for the scroll bars and a little of the content.
        const int bar = verticalScrollBar()->sizeHint().width();
        return QSize(4 * bar, 4 * bar).boundedTo(sizeHint());
    }
};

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
    // Without a setting, the system's language when the program has its
    // file, else English.lpk.
    const std::unique_ptr<QSettings> settings = Settings();
    g_languageFile = settings->contains(QStringLiteral("Language"))
                         ? settings->value(QStringLiteral("Language")).toString()
                         : Languages::FirstStartFile(QLocale::system().uiLanguages(),
                                                     Languages::SearchFolders(QCoreApplication::applicationDirPath()));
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
    const Languages::Language *language = Languages::ForLanguageFile(LanguageFile());
    ::LanguageFile file(AppPath() + LanguageFile(), language ? language->codePage : 0);
    return file.text(record);
}

namespace {
QSettings::Format g_settingsFormat = QSettings::NativeFormat;
} // namespace

void UseSettingsFormat(QSettings::Format format)
{
    g_settingsFormat = format;
}

std::unique_ptr<QSettings> Settings()
{
    return std::make_unique<QSettings>(g_settingsFormat, QSettings::UserScope,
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

QRect Placement(const QSize &size, const QSize &minimum, const QRect &screen, const QRect &available)
{
    const QSize fitted = size.boundedTo(available.size()).expandedTo(minimum.boundedTo(size));
    // A screen other than the first one does not start at 0, 0.
    const int x = screen.x() + screen.width() / 2 - fitted.width() / 2;
    const int y = screen.y() + screen.height() / 2 - fitted.height() / 2;
    // The right and bottom edges give way first: the title bar and the menus
    // are what the user needs to reach.
    const int left = qMax(available.left(), qMin(x, available.x() + available.width() - fitted.width()));
    const int top = qMax(available.top(), qMin(y, available.y() + available.height() - fitted.height()));
    return QRect(QPoint(left, top), fitted);
}

void CenterForm(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame belongs to the window system: making the native window tells
    // it where the system knows it in advance; elsewhere it is known once the
    // window has been shown (a later call counts it in).
    if (window->isWindow())
        window->winId();
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    const QSize frame = outer.size() - inner.size();
    // What the content can live with, not the size a fixed window was given.
    const QSize least = window->minimumSizeHint().isValid() ? window->minimumSizeHint() : window->size();
    const QRect place = Placement(window->size() + frame, least + frame, screen->geometry(),
                                  screen->availableGeometry());
    const QSize size = place.size() - frame;
    if (size != window->size()) {
        // A window of fixed size may shrink down to what the screen offers
        // (its content scrolls), and grow back by hand up to its own size.
        window->setMinimumSize(window->minimumSize().boundedTo(size));
        window->resize(size);
    }
    window->move(place.topLeft());
}

QWidget *ScrollableWhenSmall(QWidget *content)
{
    return new WholeContentArea(content);
}

} // namespace Global
