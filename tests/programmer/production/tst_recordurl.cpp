#include "production/recordurl.h"

#include <QtTest>

class tst_RecordUrl : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void refuses_data();
    void refuses();
};

void tst_RecordUrl::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("postgres");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("display");

    QTest::newRow("sqlite relative") << "sqlite:line.db" << false << "line.db" << "" << "" << "" << -1 << "" << "sqlite:line.db";
    QTest::newRow("sqlite absolute") << "sqlite:/var/lib/line/record.db" << false << "/var/lib/line/record.db" << "" << "" << "" << -1 << ""
                                     << "sqlite:/var/lib/line/record.db";
    QTest::newRow("sqlite windows") << "sqlite:C:/line/record.db" << false << "C:/line/record.db" << "" << "" << "" << -1 << "" << "sqlite:C:/line/record.db";
    QTest::newRow("host and database") << "postgresql://db.line/production" << true << "" << "" << "" << "db.line" << -1 << "production"
                                       << "postgresql://db.line/production";
    QTest::newRow("postgres scheme") << "postgres://db.line:5433/production" << true << "" << "" << "" << "db.line" << 5433 << "production"
                                     << "postgresql://db.line:5433/production";
    QTest::newRow("user, password hidden") << "postgresql://station:s3cret@10.0.0.5:5432/line" << true << "" << "station" << "s3cret" << "10.0.0.5"
                                           << 5432 << "line" << "postgresql://station@10.0.0.5:5432/line";
    QTest::newRow("percent-encoded password") << "postgresql://station:p%40ss%3Aword@host/line" << true << "" << "station" << "p@ss:word"
                                              << "host" << -1 << "line" << "postgresql://station@host/line";
    QTest::newRow("IPv6 loopback") << "postgresql://u@[::1]:6000/line" << true << "" << "u" << "" << "::1" << 6000 << "line"
                                   << "postgresql://u@[::1]:6000/line";
}

void tst_RecordUrl::parses()
{
    QFETCH(QString, text);
    QString problem;
    const std::optional<RecordUrl> url = RecordUrl::parse(text, &problem);
    QVERIFY2(url, qPrintable(problem));
    QFETCH(bool, postgres);
    QCOMPARE(url->kind == RecordUrl::Kind::Postgres, postgres);
    QTEST(url->path, "path");
    QTEST(url->user, "user");
    QTEST(url->password, "password");
    QTEST(url->host, "host");
    QTEST(url->port, "port");
    QTEST(url->database, "database");
    QTEST(url->display(), "display");
}

void tst_RecordUrl::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty sqlite path") << "sqlite:" << "path";
    QTest::newRow("unknown scheme") << "mysql://h/db" << "not 'mysql'";
    QTest::newRow("bare path") << "record.db" << "sqlite:PATH";
    QTest::newRow("no host") << "postgresql:///line" << "no server";
    QTest::newRow("no database") << "postgresql://h:5432" << "no database";
    QTest::newRow("slash only") << "postgresql://h/" << "no database";
    QTest::newRow("nested path") << "postgresql://h/a/b" << "no database";
    QTest::newRow("query") << "postgresql://u:topsecret@h/db?sslmode=disable" << "'?'";
    QTest::newRow("bad port") << "postgresql://u:topsecret@h:99999/db" << "URL";
    QTest::newRow("port zero") << "postgresql://h:0/db" << "port 0";
}

void tst_RecordUrl::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QString problem;
    QVERIFY(!RecordUrl::parse(text, &problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    // A password never comes back in a message.
    QVERIFY2(!problem.contains(QLatin1String("topsecret")), qPrintable(problem));
}

QTEST_GUILESS_MAIN(tst_RecordUrl)
#include "tst_recordurl.moc"
