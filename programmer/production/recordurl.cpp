/*
 * Turns the text that names a record into its parts, and back into a form fit to show. Parsing
 * tries the "sqlite:" prefix first, then the two PostgreSQL schemes, and stops at the first rule
 * broken, leaving the reason with the caller. The display form is rebuilt from the parts, not cut
 * from the original text.
 */
#include "production/recordurl.h"

#include <QCoreApplication>
#include <QUrl>

std::optional<RecordUrl> RecordUrl::parse(const QString &text, QString *problem)
{
    const auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString sqlite = QStringLiteral("sqlite:");
    if (text.startsWith(sqlite)) {
        RecordUrl url;
        url.kind = Kind::Sqlite;
        // Taken as it stands, without URL decoding, so a path may hold spaces, '%' or '#'.
        url.path = text.mid(sqlite.size());
        if (url.path.isEmpty())
            return fail(QCoreApplication::translate("RecordUrl", "'sqlite:' needs the database file's path after it"));
        return url;
    }
    const bool postgres = text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
    const QString usage = QStringLiteral("sqlite:PATH, postgresql://[user[:password]@]host[:port]/dbname");
    if (!postgres)
        return fail(QCoreApplication::translate("RecordUrl", "a record is %1, not '%2'").arg(usage, text.section(QLatin1Char(':'), 0, 0)));
    const QUrl parsed(text, QUrl::StrictMode);
    // The text is never repeated: it may hold a password.
    if (!parsed.isValid())
        return fail(QCoreApplication::translate("RecordUrl", "the record's URL is not a valid URL (%1)").arg(usage));
    RecordUrl url;
    url.kind = Kind::Postgres;
    url.user = parsed.userName(QUrl::FullyDecoded);
    url.password = parsed.password(QUrl::FullyDecoded);
    url.host = parsed.host(QUrl::FullyDecoded);
    url.port = parsed.port(-1);
    QString database = parsed.path(QUrl::FullyDecoded);
    // The URL's path starts with the slash that ends the host part: "/line1" names the database
    // "line1". A slash still left, as in "a/b", is refused below.
    if (database.startsWith(QLatin1Char('/')))
        database.remove(0, 1);
    url.database = database;
    if (url.host.isEmpty())
        return fail(QCoreApplication::translate("RecordUrl", "the record's URL names no server (%1)").arg(usage));
    if (url.database.isEmpty() || url.database.contains(QLatin1Char('/')))
        return fail(QCoreApplication::translate("RecordUrl", "the record's URL names no database (%1)").arg(usage));
    if (parsed.hasQuery() || parsed.hasFragment())
        return fail(QCoreApplication::translate("RecordUrl", "the record's URL takes no '?' or '#' part (%1)").arg(usage));
    if (url.port == 0)
        return fail(QCoreApplication::translate("RecordUrl", "the record's URL names port 0"));
    return url;
}

QString RecordUrl::display() const
{
    if (kind == Kind::Sqlite)
        return QStringLiteral("sqlite:") + path;
    // The password field is not set here. Port -1 leaves the port out of the text.
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(QStringLiteral("/") + database);
    return url.toString();
}
