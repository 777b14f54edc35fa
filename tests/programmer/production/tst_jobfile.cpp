/*
 * Checks how a job written as JSON becomes command-line arguments, and which jobs are refused.
 * Each test writes its JSON to a temporary folder and hands the path to JobFile::read(), which
 * returns nullopt or the reason for refusing. Accepted jobs are then compared through arguments(),
 * whose parameter names the keys to leave out.
 */
#include "production/jobfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_JobFile : public QObject
{
    Q_OBJECT

private slots:
    void wholeJobAsArguments();
    void commandLineOverrides();
    void largeNumberAsText();
    void refusedJobs_data();
    void refusedJobs();
};

namespace {

// The job lies directly in the folder, so relative names inside it are expected to resolve against
// dir.path().
QString Write(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("job.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
    return path;
}

} // namespace

void tst_JobFile::wholeJobAsArguments()
{
    QTemporaryDir dir;
    // An absolute name on this system: with a drive on Windows.
    const QString absolute = QDir::rootPath() + QStringLiteral("abs/backups");
    // Image, log and state file are relative and must come out under the job's folder, while the
    // absolute backup folder stays as given. A true switch becomes a bare option (--loop), and the
    // false sim_instant must leave no argument.
    const QString path = Write(dir, QString::fromLatin1(R"({"operation": "program", "chip": "TMS370C756A", "ports": ["Comm1", "simulator:2"],
        "image": "image.bin", "format": "ihex", "verify": "read-back", "backup": "%1", "log": "log.csv",
        "loop": true, "sim_instant": false,
        "serial": {"at": "0x1F0", "width": 4, "encoding": "bcd-be", "state": "serial.json", "start": 1000, "step": 2}})").arg(absolute).toUtf8());
    JobFile job;
    QCOMPARE(JobFile::read(path, job), std::nullopt);
    const QDir base(dir.path());
    // The options in any order (JSON keys have none), then the command and its operand.
    QStringList arguments = job.arguments({});
    QCOMPARE(arguments.takeLast(), base.filePath("image.bin"));
    QCOMPARE(arguments.takeLast(), QStringLiteral("program"));
    // Command and operand are taken off before this, because sorting would hide a wrong place for
    // them.
    arguments.sort();
    QStringList expected{"--chip=TMS370C756A", "--format=ihex", "--verify=read-back", QStringLiteral("--backup=") + absolute,
                          "--log=" + base.filePath("log.csv"), "--loop", "--serial-at=0x1F0", "--serial-width=4",
                          "--serial-encoding=bcd-be", "--serial-state=" + base.filePath("serial.json"),
                          "--serial-start=1000", "--serial-step=2", "--port=Comm1", "--port=simulator:2"};
    expected.sort();
    QCOMPARE(arguments, expected);
}

// A number too large for a JSON number goes in as a text, exactly.
void tst_JobFile::largeNumberAsText()
{
    QTemporaryDir dir;
    JobFile job;
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Getting it back
    // digit for digit shows that it never went through one.
    QCOMPARE(JobFile::read(Write(dir, R"({"operation": "program", "serial": {"start": "9007199254740993"}})"), job), std::nullopt);
    QCOMPARE(job.arguments({}), (QStringList{"--serial-start=9007199254740993", "program"}));
}

void tst_JobFile::commandLineOverrides()
{
    QTemporaryDir dir;
    JobFile job;
    QCOMPARE(JobFile::read(Write(dir, R"({"operation": "erase", "chip": "x", "ports": "Comm1", "backup": "b"})"), job), std::nullopt);
    // The job's key is "ports" but its option is --port, and both names are listed here. Without
    // an image there is no operand, so the command comes last.
    QCOMPARE(job.arguments({"port", "ports", "backup"}), (QStringList{"--chip=x", "erase"}));
}

void tst_JobFile::refusedJobs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown key") << QByteArray(R"({"operation": "read", "chips": "x"})") << "unknown key \"chips\"";
    // Keys inside "serial" are reported with their full dotted name, so the user can tell the
    // level at which the mistake sits.
    QTest::newRow("unknown serial key") << QByteArray(R"({"operation": "program", "serial": {"offset": 3}})") << "unknown key \"serial.offset\"";
    QTest::newRow("no operation") << QByteArray(R"({"chip": "x"})") << "no \"operation\" given";
    QTest::newRow("width as text list") << QByteArray(R"({"operation": "program", "serial": {"width": [4]}})") << "\"serial.width\" must be a number";
    // A negative value gets the same words as a value of the wrong type.
    QTest::newRow("negative number") << QByteArray(R"({"operation": "program", "serial": {"start": -1}})") << "\"serial.start\" must be a number";
    // Rounded when read (9007199254740993 becomes ...992): refused, never rounded.
    QTest::newRow("start past 2^53") << QByteArray(R"({"operation": "program", "serial": {"start": 9007199254740993}})")
                                     << "\"serial.start\" is 2^53 (9007199254740992) or more";
    // 1e30 is far above what 64 bits hold (about 1.8e19). Converting such a double to an integer
    // is undefined in C++, so the limit has to be tested on the double itself.
    QTest::newRow("step far past 2^64") << QByteArray(R"({"operation": "program", "serial": {"step": 1e30}})")
                                        << "\"serial.step\" is 2^53";
    QTest::newRow("loop as text") << QByteArray(R"({"operation": "read", "loop": "yes"})") << "\"loop\" must be true or false";
    QTest::newRow("port number") << QByteArray(R"({"operation": "read", "ports": [1]})") << "\"ports\" must be a port or a list of ports";
    QTest::newRow("no object") << QByteArray("[1]") << "a job is one JSON object";
    QTest::newRow("broken") << QByteArray("{\"operation\": ") << "no JSON at byte";
}

void tst_JobFile::refusedJobs()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QTemporaryDir dir;
    JobFile job;
    const std::optional<QString> problem = JobFile::read(Write(dir, text), job);
    QVERIFY(problem);
    // Only a part of the reason is compared, as the rest may vary, such as the byte position in
    // broken JSON. On a mismatch the full text is printed.
    QVERIFY2(problem->contains(error), qPrintable(*problem));
}

QTEST_GUILESS_MAIN(tst_JobFile)
#include "tst_jobfile.moc"
