#pragma once

#include "frame/productnames.h"

#include <QRect>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

class Dialogs;
class QWidget;

// Program-wide values and small routines shared by the windows of veltra.
namespace Global {

inline constexpr const char *ApplicationName = ProductNames::ApplicationName;
inline constexpr char DefaultLanguageFile[] = "English.lpk";
inline constexpr char ProgramTitle[] = "VELTRA";

// Sets AppPath and LanguageFile; runs once before any window exists.
void StartUp();

// The program folder: the executable's folder, or, for an installed copy whose
// language file is not beside the executable, its data folder (dataFolder,
// relative to the executable's folder). Ends with exactly one "/".
QString ProgramFolder(const QString &executableFolder, const QString &dataFolder, const QString &languageFile);

// The program folder found by StartUp, always ending with exactly one "/".
QString AppPath();
// Name of the language file inside AppPath, from the "Language" setting.
QString LanguageFile();
// Text of one record of the language file, or nothing when it cannot be read.
std::optional<QString> LangText(qint16 record);

// The per-user settings store of the program. The "General" keys ("Language",
// "LastDir") sit at the top level, which the store files under [General];
// the port devices sit under "Ports".
std::unique_ptr<QSettings> Settings();
// The store's format: the platform's own (a file on Linux, the registry on
// Windows). Tests give IniFormat, whose files go where QSettings::setPath
// says, as the registry cannot be moved elsewhere.
void UseSettingsFormat(QSettings::Format format);

// The system's folder for temporary files, as the system reports it.
QString TempFolder();

// The open-file dialog: "Name|pattern|Name|pattern" filter, title, initial folder;
// the chosen file must exist. Returns "" when the user cancels.
QString ShowOpenDialog(Dialogs &dialogs, QWidget *owner, const QString &filter, const QString &title,
                       const QString &folder);

// Centres the window on its screen. A window larger than the part of the
// screen free for windows is made smaller to fit it, and one that cannot get
// smaller keeps its top-left corner (title, menus) on that part.
void CenterForm(QWidget *window);

// Where CenterForm puts a window whose outer size (frame included) is `size`:
// centred on `screen`, no larger than `available` (the screen less panels and
// task bars), and inside it. `minimum` is the smallest outer size the window
// takes; a window that cannot fit starts at the available top-left corner.
QRect Placement(const QSize &size, const QSize &minimum, const QRect &screen, const QRect &available);

// A frameless scroll area around content of a fixed size: as large as the
// content asks for, with scroll bars only when its window had to be made
// smaller than that (a large font on a small screen).
QWidget *ScrollableWhenSmall(QWidget *content);

// Appends one "/" to a folder path that does not end with one.
QString WithTrailingSeparator(const QString &folder);

// Turns "Name|pattern|Name|pattern" into Qt name filters "Name (pattern)".
QStringList NameFilters(const QString &filter);

} // namespace Global
