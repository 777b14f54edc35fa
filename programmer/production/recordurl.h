#pragma once

#include <QString>
#include <optional>

// Where the production record lives, as --record names it:
//   sqlite:PATH
//   postgresql://[user[:password]@]host[:port]/dbname   (or postgres://)
// A password left out of the URL comes from PGPASSWORD or ~/.pgpass, which
// the PostgreSQL client library reads itself. The password is never part of
// display(), so that no message, log or result ever holds it.
struct RecordUrl
{
    enum class Kind { Sqlite, Postgres };

    Kind kind = Kind::Sqlite;
    // Sqlite: the database file.
    QString path;
    // Postgres: empty user and password are left to libpq; port -1 is its default.
    QString user;
    QString password;
    QString host;
    int port = -1;
    QString database;

    // The URL, or why it is none (the text never repeats a password).
    static std::optional<RecordUrl> parse(const QString &text, QString *problem);
    // The URL without its password, to name the record to a person.
    QString display() const;
};
