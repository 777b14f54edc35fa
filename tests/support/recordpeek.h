/*
 * Opens its own Qt SQL connection to the database a RecordUrl describes and runs plain SQL text
 * over it. The constructor registers the connection under a random name, the query methods look it
 * up again by that name, and the destructor closes and unregisters it. No handle is stored, since
 * Qt wants none alive when a connection is removed.
 */
#pragma once

#include "production/recordurl.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>
#include <QtDebug>

// A test's own connection to a production record, beside the program's, to
// look at what it holds and to tamper with it.
class RecordPeek
{
public:
    // addDatabase() replaces a connection that already has the same name, so a random one keeps
    // several peeks and the program's own connection apart.
    explicit RecordPeek(const RecordUrl &url)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(url.kind == RecordUrl::Kind::Postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_name);
        if (url.kind == RecordUrl::Kind::Postgres) {
            db.setHostName(url.host);
            db.setPort(url.port);
            db.setDatabaseName(url.database);
            db.setUserName(url.user);
            db.setPassword(url.password);
        } else {
            db.setDatabaseName(url.path);
        }
        if (!db.open())
            qWarning() << "record peek:" << db.lastError().text();
    }
    ~RecordPeek()
    {
        // The temporary handle is gone when this statement ends, before removeDatabase(). The
        // false keeps a closed connection from being reopened just to be closed.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    RecordPeek(const RecordPeek &) = delete;
    RecordPeek &operator=(const RecordPeek &) = delete;

    bool exec(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        if (!query.exec(sql))
            qWarning() << sql << query.lastError().text();
        return query.isActive();
    }
    QVariant value(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        // A null QVariant can mean a failed statement, no row, or an SQL NULL; the failure is not
        // logged here.
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    QList<QVariantList> rows(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        QList<QVariantList> rows;
        if (!query.exec(sql))
            qWarning() << sql << query.lastError().text();
        // After a failed exec() next() gives false at once, so the result is an empty list.
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i));
            rows.append(row);
        }
        return rows;
    }

    // A fresh database on the server url names (the test server lets its
    // user make them); url with that database.
    static RecordUrl freshDatabase(RecordUrl url)
    {
        // Id128 gives 32 hex digits without braces or hyphens, and the t_ puts a letter first, so
        // the name needs no quoting in SQL.
        const QString fresh = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128);
        RecordPeek(url).exec(QStringLiteral("CREATE DATABASE ") + fresh);
        url.database = fresh;
        return url;
    }

private:
    QString m_name;
};
