/*
 * Starts the command as a process for each case and judges it from outside, by exit status,
 * standard output, standard error and the bytes of the files afterwards. Inputs are small files in
 * the folder of the shared CliProcess, and each test writes its own before the run. The value
 * tests use the digits 1 to 9, whose checksums can be worked out or looked up. The refusal and
 * full-disk tests use Pattern() and compare the file with it afterwards.
 */
#include "tests/cli/cliprocess.h"
#include "tests/support/filesizelimit.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// veltra-cli checksum as a user runs it: the value over a range, the result
// written only where the user said, and every refusal before anything is
// written.
class tst_VeltraCliChecksum : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void refusedWritesNothing_data();
    void refusedWritesNothing();
    void writesIntoOutput();
    void writesInPlace();
    void writesToStandardOutput_data();
    void writesToStandardOutput();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void json();
    void intelHexKeepsItsFormat();

private:
    // One folder serves all tests, so files stay there for the later ones. No test may make
    // other.bin or a file named "-", because their absence is checked.
    CliProcess m_cli;
};

void tst_VeltraCliChecksum::values_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    // The digits 1 to 9 are the customary check input for CRCs, so these values can be compared
    // with published ones. The printed end is exclusive: 0x0:0x9 is nine bytes.
    QTest::newRow("ccitt-false") << QStringList{"--algo=crc-16/ccitt-false"} << "crc-16/ccitt-false over 0x0:0x9: 29B1";
    QTest::newRow("crc32 alias") << QStringList{"--algo", "CRC32"} << "crc-32/iso-hdlc over 0x0:0x9: CBF43926";
    // Parameters that equal a known preset are reported under its name, here crc-16/modbus.
    QTest::newRow("crc by parameters") << QStringList{"--algo=crc", "--width=16", "--poly=0x8005", "--init=0xFFFF",
                                                      "--refin", "--refout"}
                                       << "crc-16/modbus over 0x0:0x9: 4B37";
    // Offsets 1 and 2 hold 0x32 and 0x33, which add up to 0x65; offset 3 is outside.
    QTest::newRow("range") << QStringList{"--algo=sum8", "--range=1:3"} << "sum8 over 0x1:0x3: 65";
    QTest::newRow("range open end") << QStringList{"--algo=xor8", "--range=8:"} << "xor8 over 0x8:0x9: 39";
    // Adds 16-bit words, high byte first: 3132 + 3334 + 3536 + 3738 + 3900 = 109D4, cut to 09D4.
    // The odd last byte counts as a high byte with zero below it.
    QTest::newRow("sum16 be") << QStringList{"--algo=sum16be"} << "sum16be over 0x0:0x9: 09D4";
    // The production log's sum16: the bytes added up in 16 bits.
    QTest::newRow("sum16") << QStringList{"--algo=sum16"} << "sum16 over 0x0:0x9: 01DD";
}

void tst_VeltraCliChecksum::values()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("check.bin")), "123456789");
    const CliProcess::Result result = m_cli.Run(QStringList{"checksum", file} + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.out).trimmed(), line);
}

void tst_VeltraCliChecksum::refusedWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no algorithm") << QStringList{} << "no algorithm";
    QTest::newRow("unknown algorithm") << QStringList{"--algo=md5"} << "unknown algorithm";
    QTest::newRow("parameters with a preset") << QStringList{"--algo=crc-16/arc", "--width=8"} << "go with --algo=crc";
    QTest::newRow("crc without poly") << QStringList{"--algo=crc", "--width=8"} << "needs --width and --poly";
    QTest::newRow("even polynomial") << QStringList{"--algo=crc", "--width=8", "--poly=6"} << "lowest bit";
    QTest::newRow("range beyond") << QStringList{"--algo=sum8", "--range=0:17"} << "not inside the image";
    // The end is exclusive, so 4:4 holds no byte at all.
    QTest::newRow("empty range") << QStringList{"--algo=sum8", "--range=4:4"} << "not inside the image";
    QTest::newRow("no target") << QStringList{"--algo=sum8", "--range=0:8", "--write-at=8", "--order=le"}
                               << "either --output=FILE or --in-place";
    QTest::newRow("both targets") << QStringList{"--algo=sum8", "--range=0:8", "--write-at=8", "--order=le", "--in-place",
                                                 "--output=other.bin"}
                                  << "either --output=FILE or --in-place";
    // The order is asked for even though a sum8 result is a single byte.
    QTest::newRow("no order") << QStringList{"--algo=sum8", "--range=0:8", "--write-at=8", "--in-place"} << "--order=le";
    // Without --range the whole file is summed, so offset 3 is one of the summed bytes and storing
    // the result there would change the sum.
    QTest::newRow("result in its range") << QStringList{"--algo=sum8", "--write-at=3", "--order=le", "--in-place"}
                                         << "inside the range";
    QTest::newRow("result past the end") << QStringList{"--algo=crc32", "--range=0:8", "--write-at=14", "--order=be",
                                                        "--in-place"}
                                         << "does not fit";
    // Offsets at the edges: the test that the result fits never overflows.
    QTest::newRow("result one byte past the end") << QStringList{"--algo=crc32", "--range=0:8", "--write-at=13", "--order=le",
                                                                 "--in-place"}
                                                  << "does not fit";
    // This is the largest signed 64-bit value. Adding the four result bytes to it would overflow,
    // and a sum wrapped to a negative number would look as if it fitted.
    QTest::newRow("result at the largest offset") << QStringList{"--algo=crc32", "--range=0:8",
                                                                 "--write-at=0x7FFFFFFFFFFFFFFF", "--order=le", "--in-place"}
                                                  << "does not fit";
    QTest::newRow("result ending past the largest offset") << QStringList{"--algo=crc32", "--range=0:8",
                                                                          "--write-at=0x7FFFFFFFFFFFFFFD", "--order=le",
                                                                          "--in-place"}
                                                           << "does not fit";
    // One more than a signed 64-bit offset can hold, so the argument itself is refused, with
    // another message than in the rows above.
    QTest::newRow("offset beyond any file") << QStringList{"--algo=sum8", "--range=0:8",
                                                           "--write-at=0x8000000000000000", "--order=le", "--in-place"}
                                            << "takes an offset";
    // refusedWritesNothing() replaces @FILE by the path of its input.
    QTest::newRow("output is FILE") << QStringList{"--algo=sum8", "--range=0:8", "--write-at=8", "--order=le",
                                                   "--output=@FILE"}
                                    << "--in-place";
    QTest::newRow("order without write-at") << QStringList{"--algo=sum8", "--order=le"} << "go with --write-at";
}

// A refusal is exit status 2 with its reason, and FILE is as it was.
void tst_VeltraCliChecksum::refusedWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QByteArray content = Pattern(16);
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("refused.bin")), content);
    for (QString &argument : arguments)
        argument.replace(QLatin1String("@FILE"), file);
    const CliProcess::Result result = m_cli.Run(QStringList{"checksum", file} + arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
    QVERIFY(result.out.isEmpty());
    QCOMPARE(ReadFile(file), content);
    QVERIFY(!QFile::exists(m_cli.FilePath(QStringLiteral("other.bin"))));
}

void tst_VeltraCliChecksum::writesIntoOutput()
{
    // Three spare bytes follow the digits: the result goes to offsets 9 and 10, and the zero at 11
    // shows that nothing beyond it is touched.
    const QByteArray content = QByteArray("123456789") + QByteArray(3, '\0');
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("in.bin")), content);
    const QString output = m_cli.FilePath(QStringLiteral("out.bin"));
    const CliProcess::Result result = m_cli.Run({"checksum", file, "--algo=crc-16/ccitt-false", "--range=0:9",
                                                 "--write-at=9", "--order=be", "-o", output});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(ReadFile(file), content);
    // The length is given because the last byte is zero and would otherwise be taken for the end
    // of the text.
    QCOMPARE(ReadFile(output), QByteArray("123456789\x29\xB1\0", 12));
}

void tst_VeltraCliChecksum::writesInPlace()
{
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("place.bin")), QByteArray("123456789") + QByteArray(4, 'x'));
    const CliProcess::Result result = m_cli.Run({"checksum", file, "--algo=crc32", "--range=:9", "--write-at=9",
                                                 "--order=le", "--in-place"});
    QCOMPARE(result.exitCode, 0);
    // The CRC is CBF43926, stored low byte first over the four x bytes.
    QCOMPARE(ReadFile(file), QByteArray("123456789\x26\x39\xF4\xCB"));
}

// "-o -" is standard output, whatever the case of --order; the outcome
// goes to standard error then, and no file named "-" is made.
void tst_VeltraCliChecksum::writesToStandardOutput_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("be") << "be" << QByteArray("\x29\xB1");
    QTest::newRow("BE") << "BE" << QByteArray("\x29\xB1");
    QTest::newRow("Le") << "Le" << QByteArray("\xB1\x29");
}

void tst_VeltraCliChecksum::writesToStandardOutput()
{
    QFETCH(QString, order);
    QFETCH(QByteArray, result);
    const QByteArray content = QByteArray("123456789") + QByteArray(3, '\0');
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("in.bin")), content);
    const CliProcess::Result run = m_cli.Run({"checksum", file, "--algo=crc-16/ccitt-false", "--range=0:9", "--write-at=9",
                                              "--order=" + order, "-o", "-"});
    QCOMPARE(run.exitCode, 0);
    // Standard output must hold the image and nothing else, so a single word of the outcome
    // printed there would fail this.
    QCOMPARE(run.out, QByteArray("123456789") + result + QByteArray(1, '\0'));
    QVERIFY2(run.err.contains("to standard output"), run.err.constData());
    QVERIFY(!QFile::exists(m_cli.FilePath(QStringLiteral("-"))));
    QCOMPARE(ReadFile(file), content);
}

// The result written on a disk that has no room for the new copy: the
// command fails with the system's reason and the file is as it was.
void tst_VeltraCliChecksum::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<QStringList>("target");
    QTest::newRow("--in-place") << QStringList{"--in-place"};
    QTest::newRow("--output over an earlier file") << QStringList{"-o", "@OUT"};
}

void tst_VeltraCliChecksum::fullDiskKeepsTheFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QStringList, target);
    const QByteArray content = Pattern(512);
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("full.bin")), content);
    const QString output = WriteFile(m_cli.FilePath(QStringLiteral("earlier.bin")), Pattern(200, 1));
    for (QString &argument : target)
        argument.replace(QLatin1String("@OUT"), output);
    CliProcess::Result result;
    {
        // The limit reaches the command because a child process inherits it. 300 bytes is less
        // than the 512-byte copy to be written, so the write fails part way. The test's own files
        // are written before the limit is set, since the 512-byte one would not fit under it
        // either.
        const FileSizeLimit limit{rlim_t(300)};
        // The range covers 508 bytes (0x1FC) and the four CRC bytes after it end exactly at 512,
        // so only the disk can make this fail.
        result = m_cli.Run(QStringList{"checksum", file, "--algo=crc32", "--range=0:0x1FC", "--write-at=0x1FC", "--order=le"} + target);
    }
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("File too large"), result.err.constData());
    QVERIFY(result.out.isEmpty());
    QCOMPARE(ReadFile(file), content);
    // The --in-place row never names this file, and it must be unchanged all the same.
    QCOMPARE(ReadFile(output), Pattern(200, 1));
#else
    QSKIP("needs a file-size limit to make the disk fail");
#endif
}

void tst_VeltraCliChecksum::json()
{
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("json.bin")), "123456789");
    CliProcess::Result result = m_cli.Run({"checksum", file, "--algo=crc-8/smbus", "--json"});
    QCOMPARE(result.exitCode, 0);
    QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value("value").toString(), QStringLiteral("F4"));
    QCOMPARE(json.value("result").toString(), QStringLiteral("ok"));
    QCOMPARE(json.value("end").toInt(), 9);
    QCOMPARE(json.value("definition").toObject().value("poly").toString(), QStringLiteral("0x7"));
    // With --json a refusal is an object on standard output, where a plain refusal leaves that
    // empty. Its exit_status must agree with the real one.
    result = m_cli.Run({"checksum", file, "--algo=nothing", "--json"});
    QCOMPARE(result.exitCode, 2);
    json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value("result").toString(), QStringLiteral("usage"));
    QCOMPARE(json.value("exit_status").toInt(), 2);
}

// The result goes into a text image as records of its own, in its format.
void tst_VeltraCliChecksum::intelHexKeepsItsFormat()
{
    // One record of nine data bytes at address 0, then the end record. The closing 1A brings the
    // record's sum to zero: 09 + 1DD = 1E6, and E6 + 1A = 100.
    const QString file = WriteFile(m_cli.FilePath(QStringLiteral("in.hex")),
                                   ":090000003132333435363738391A\n:00000001FF\n");
    const QString output = m_cli.FilePath(QStringLiteral("out.hex"));
    CliProcess::Result result = m_cli.Run({"checksum", file, "--format=ihex", "--algo=sum8"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.contains(": DD"));
    // The first eight digits add up to 1DD - 39 = 1A4, cut to A4, which replaces the digit 9 at
    // offset 8.
    result = m_cli.Run({"checksum", file, "--format=ihex", "--algo=sum8", "--range=0:8", "--write-at=8", "--order=le",
                        "--output", output});
    QCOMPARE(result.exitCode, 0);
    const QByteArray written = ReadFile(output);
    QVERIFY2(written.startsWith(":0900000031323334353637") && written.contains("38A4"), written.constData());
    // Reads the output back through the command: the sum8 of one byte is that byte, so A4 shows
    // what offset 8 now holds.
    result = m_cli.Run({"checksum", output, "--format=ihex", "--algo=sum8", "--range=8:9"});
    QVERIFY(result.out.contains(": A4"));
}

QTEST_GUILESS_MAIN(tst_VeltraCliChecksum)
#include "tst_veltracli_checksum.moc"
