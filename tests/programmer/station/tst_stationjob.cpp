#include "production/jobfile.h"
#include "station/stationjob.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

class tst_StationJob : public QObject
{
    Q_OBJECT

private slots:
    void openSaveGivesTheSameJob();
    void editedJobRunsAsTyped();
    void refusedFiles_data();
    void refusedFiles();
    void problems_data();
    void problems();
    void serialPreview_data();
    void serialPreview();
};

namespace {

using Field = StationJob::Field;

QString Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QJsonObject JsonOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// A job that can run: a 512-byte chip, its image, four simulated boxes.
constexpr char GoodJob[] = R"({"operation": "program", "chip": "TMS370C756A", "image": "image.bin",
    "ports": ["simulator:1", "simulator:2"], "verify": "read-back", "log": "chips.csv",
    "serial": {"at": "0x1F0", "width": 4, "state": "serial.json", "start": 1000}})";

} // namespace

void tst_StationJob::openSaveGivesTheSameJob()
{
    QTemporaryDir dir;
    // Keys the panel does not show (loop, sim_instant, wire_log) come back too,
    // and numbers written as text stay text.
    const QString path = Write(dir.filePath(QStringLiteral("job.json")),
                               R"({"operation": "program", "chip": "TMS370C756A", "ports": ["simulator:1", "simulator:2"],
        "image": "image.hex", "format": "ihex", "verify": "box", "backup": "backups", "log": "chips.csv",
        "wire_log": "wire-{port}-{round}.log", "loop": true, "sim_instant": true, "record": "sqlite:line.db",
        "serial": {"at": "0x1F0", "width": 3, "encoding": "bcd-be", "state": "serial.json", "start": "0x100", "step": 2}})");
    StationJob job;
    QCOMPARE(StationJob::load(path, job), std::nullopt);
    const QString copy = dir.filePath(QStringLiteral("copy.json"));
    QCOMPARE(job.save(copy), std::nullopt);
    QCOMPARE(JsonOf(copy), JsonOf(path));
    // The command line reads both as one and the same run.
    JobFile original, saved;
    QCOMPARE(JobFile::read(path, original), std::nullopt);
    QCOMPARE(JobFile::read(copy, saved), std::nullopt);
    QCOMPARE(saved.arguments({}), original.arguments({}));
}

void tst_StationJob::editedJobRunsAsTyped()
{
    QTemporaryDir dir;
    StationJob job;
    job.setText(Field::Chip, QStringLiteral("TMS370C758A"));
    job.setText(Field::Image, QStringLiteral("image.bin"));
    job.setText(Field::SerialAt, QStringLiteral("0x10"));
    job.setText(Field::SerialWidth, QStringLiteral("2"));
    job.setText(Field::SerialState, QStringLiteral("serial.json"));
    job.setText(Field::SerialStart, QStringLiteral("18446744073709551615"));
    job.setPorts({QStringLiteral("Comm1"), QStringLiteral("simulator:3")});
    // A field emptied again leaves no key behind.
    job.setText(Field::Backup, QStringLiteral("backups"));
    job.setText(Field::Backup, QString());
    const QString path = dir.filePath(QStringLiteral("job.json"));
    QCOMPARE(job.save(path), std::nullopt);
    JobFile read;
    QCOMPARE(JobFile::read(path, read), std::nullopt);
    const QString folder = QDir::cleanPath(dir.path());
    QStringList arguments = read.arguments({});
    arguments.sort();
    QStringList expected{QStringLiteral("--chip=TMS370C758A"), QStringLiteral("--serial-at=0x10"), QStringLiteral("--serial-width=2"),
                                              QStringLiteral("--serial-state=") + folder + QStringLiteral("/serial.json"),
                                              QStringLiteral("--serial-start=18446744073709551615"), QStringLiteral("--port=Comm1"),
                                              QStringLiteral("--port=simulator:3"), QStringLiteral("program"), folder + QStringLiteral("/image.bin")};
    expected.sort();
    QCOMPARE(arguments, expected);
    QCOMPARE(JsonOf(path).value(QStringLiteral("serial")).toObject().value(QStringLiteral("width")), QJsonValue(2));
}

void tst_StationJob::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown key") << QByteArray(R"({"operation": "program", "colour": "red"})") << QStringLiteral("colour");
    QTest::newRow("read job") << QByteArray(R"({"operation": "read", "image": "x.bin"})") << QStringLiteral("read");
    QTest::newRow("no JSON") << QByteArray("operation=program") << QStringLiteral("JSON");
}

void tst_StationJob::refusedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, named);
    QTemporaryDir dir;
    StationJob job;
    job.setText(Field::Chip, QStringLiteral("TMS370C036"));
    const auto problem = StationJob::load(Write(dir.filePath(QStringLiteral("job.json")), content), job);
    QVERIFY(problem);
    QVERIFY2(problem->contains(named), qPrintable(*problem));
    // The job shown before stays as it was.
    QCOMPARE(job.text(Field::Chip), QStringLiteral("TMS370C036"));
}

void tst_StationJob::problems_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("fields");
    const auto fields = [](std::initializer_list<Field> list) {
        QList<int> result;
        for (const Field field : list)
            result << int(field);
        return result;
    };
    QTest::newRow("ready") << QString() << QString() << QList<int>();
    QTest::newRow("no chip") << QStringLiteral("chip") << QString() << fields({Field::Chip});
    QTest::newRow("unknown chip") << QStringLiteral("chip") << QStringLiteral("TMS9900") << fields({Field::Chip});
    QTest::newRow("chip by menu name") << QStringLiteral("chip") << QStringLiteral("tms370cx56a") << QList<int>();
    // 256 bytes: the 512-byte image does not fit, nor does the number at 1F0h.
    QTest::newRow("smaller chip") << QStringLiteral("chip") << QStringLiteral("TMS370C758A") << fields({Field::Image, Field::SerialAt});
    QTest::newRow("no image") << QStringLiteral("image") << QStringLiteral("missing.bin") << fields({Field::Image});
    QTest::newRow("image is no HEX") << QStringLiteral("format") << QStringLiteral("ihex") << fields({Field::Image});
    QTest::newRow("unknown format") << QStringLiteral("format") << QStringLiteral("elf") << fields({Field::Format});
    QTest::newRow("unknown verify") << QStringLiteral("verify") << QStringLiteral("twice") << fields({Field::Verify});
    QTest::newRow("serials unverified") << QStringLiteral("verify") << QStringLiteral("none") << fields({Field::Verify});
    QTest::newRow("log in no folder") << QStringLiteral("log") << QStringLiteral("no/such/chips.csv") << fields({Field::Log});
    QTest::newRow("log is a folder") << QStringLiteral("log") << QStringLiteral(".") << fields({Field::Log});
    QTest::newRow("backup is a file") << QStringLiteral("backup") << QStringLiteral("image.bin") << fields({Field::Backup});
    QTest::newRow("offset no number") << QStringLiteral("serial.at") << QStringLiteral("1F0") << fields({Field::SerialAt});
    QTest::newRow("offset past chip") << QStringLiteral("serial.at") << QStringLiteral("510") << fields({Field::SerialAt});
    QTest::newRow("no offset") << QStringLiteral("serial.at") << QString() << fields({Field::SerialAt});
    QTest::newRow("width 9") << QStringLiteral("serial.width") << QStringLiteral("9") << fields({Field::SerialWidth});
    QTest::newRow("unknown encoding") << QStringLiteral("serial.encoding") << QStringLiteral("bcd") << fields({Field::SerialEncoding});
    QTest::newRow("no state file") << QStringLiteral("serial.state") << QString() << fields({Field::SerialState});
    QTest::newRow("step 0") << QStringLiteral("serial.step") << QStringLiteral("0") << fields({Field::SerialStep});
    QTest::newRow("start too large") << QStringLiteral("serial.start") << QStringLiteral("0x100000000") << fields({Field::SerialStart});
    QTest::newRow("no box ticked") << QStringLiteral("ports") << QString() << fields({Field::Ports});
    // The record takes the place of the state file and the log (keys after
    // "-" are emptied first): with either of them it says so beside itself.
    QTest::newRow("record with the state file") << QStringLiteral("record") << QStringLiteral("sqlite:line.db") << fields({Field::Record});
    QTest::newRow("record with the log") << QStringLiteral("record -serial.state") << QStringLiteral("sqlite:line.db") << fields({Field::Record});
    QTest::newRow("record alone") << QStringLiteral("record -serial.state -log") << QStringLiteral("sqlite:line.db") << QList<int>();
    QTest::newRow("PostgreSQL record") << QStringLiteral("record -serial.state -log") << QStringLiteral("postgresql://station:s3cret@db.example/line")
                                       << QList<int>();
    QTest::newRow("record of no kind") << QStringLiteral("record -serial.state -log") << QStringLiteral("mysql://db.example/line") << fields({Field::Record});
    QTest::newRow("record without server") << QStringLiteral("record -serial.state -log") << QStringLiteral("postgresql://station:s3cret@/line")
                                           << fields({Field::Record});
}

void tst_StationJob::problems()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QList<int>, fields);
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("image.bin")), QByteArray(512, '\x5A'));
    StationJob job;
    QCOMPARE(StationJob::load(Write(dir.filePath(QStringLiteral("job.json")), GoodJob), job), std::nullopt);
    static const QMap<QString, Field> keys{{QStringLiteral("chip"), Field::Chip},
                                           {QStringLiteral("image"), Field::Image},
                                           {QStringLiteral("format"), Field::Format},
                                           {QStringLiteral("verify"), Field::Verify},
                                           {QStringLiteral("log"), Field::Log},
                                           {QStringLiteral("backup"), Field::Backup},
                                           {QStringLiteral("serial.at"), Field::SerialAt},
                                           {QStringLiteral("serial.width"), Field::SerialWidth},
                                           {QStringLiteral("serial.encoding"), Field::SerialEncoding},
                                           {QStringLiteral("serial.state"), Field::SerialState},
                                           {QStringLiteral("serial.step"), Field::SerialStep},
                                           {QStringLiteral("serial.start"), Field::SerialStart},
                                           {QStringLiteral("record"), Field::Record},
                                           {QStringLiteral("ports"), Field::Ports}};
    const QStringList names = key.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('-')))
            job.setText(keys.value(name.mid(1)), QString());
    }
    if (!names.isEmpty() && !names.first().startsWith(QLatin1Char('-')))
        job.setText(keys.value(names.first()), value);
    const QMap<Field, QString> problems = job.problems();
    QList<int> found;
    for (auto it = problems.begin(); it != problems.end(); ++it) {
        found << int(it.key());
        QVERIFY(!it.value().isEmpty());
        // A password never shows.
        QVERIFY2(!it.value().contains(QStringLiteral("s3cret")), qPrintable(it.value()));
    }
    QCOMPARE(found, fields);
}

void tst_StationJob::serialPreview_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<quint64>("next");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("default layout") << QString() << QString() << QByteArray() << quint64(1000) << QByteArray::fromHex("000003E8");
    QTest::newRow("little-endian 2") << QStringLiteral("2") << QStringLiteral("le") << QByteArray() << quint64(1000) << QByteArray::fromHex("E803");
    QTest::newRow("BCD") << QStringLiteral("3") << QStringLiteral("bcd-be") << QByteArray() << quint64(1000) << QByteArray::fromHex("001000");
    QTest::newRow("ASCII") << QStringLiteral("5") << QStringLiteral("ascii-dec") << QByteArray() << quint64(1000) << QByteArray("01000");
    // A run before this one left its next number in the state file.
    QTest::newRow("state file") << QString() << QString() << QByteArray(R"({"next": "1234", "step": "1", "in_use": [], "returned": []})")
                                << quint64(1234) << QByteArray::fromHex("000004D2");
}

void tst_StationJob::serialPreview()
{
    QFETCH(QString, width);
    QFETCH(QString, encoding);
    QFETCH(QByteArray, state);
    QFETCH(quint64, next);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    if (!state.isEmpty())
        Write(dir.filePath(QStringLiteral("serial.json")), state);
    StationJob job;
    QCOMPARE(StationJob::load(Write(dir.filePath(QStringLiteral("job.json")), GoodJob), job), std::nullopt);
    job.setText(Field::SerialWidth, width);
    job.setText(Field::SerialEncoding, encoding);
    QCOMPARE(job.nextSerial(), std::optional<quint64>(next));
    QCOMPARE(job.serialBytes(next), std::optional<QByteArray>(bytes));
}

QTEST_GUILESS_MAIN(tst_StationJob)
#include "tst_stationjob.moc"
