/*
 * Checks the text WireLogWriter produces, one JSON object per wire byte with its time in
 * milliseconds. Single records are compared as strings first. Then an operation runs on the engine
 * fixture, with an observer passing each reported record to an open writer, and the file is
 * compared with a log built by hand. The last test covers a path that cannot be opened.
 */
#include "tests/programmer/engine/enginefixture.h"
#include "engine/wirelogwriter.h"

#include <QtTest>

using Direction = WireRecord::Direction;
using Micro = Clock::Microseconds;

namespace {

// Writes what the engine reports into the log.
class LoggingObserver final : public OperationObserver
{
public:
    explicit LoggingObserver(WireLogWriter &log)
        : m_log(log)
    {
    }
    void wire(const WireRecord &record) override { m_log.write(record); }

private:
    // Held by reference, so the writer must outlive the observer.
    WireLogWriter &m_log;
};

} // namespace

class tst_WireLogWriter : public QObject
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void logOfAnOperation_data();
    void logOfAnOperation();
    void unwritableFile();
};

void tst_WireLogWriter::line_data()
{
    QTest::addColumn<qint64>("atUs");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("start") << qint64(0) << true << 120 << QByteArray(R"({"t": 0, "dir": "tx", "byte": 120})");
    QTest::newRow("half a ms") << qint64(12500) << false << 0 << QByteArray(R"({"t": 12.5, "dir": "rx", "byte": 0})");
    QTest::newRow("one microsecond") << qint64(1) << true << 255
                                     << QByteArray(R"({"t": 0.001, "dir": "tx", "byte": 255})");
    // A large time must keep its fraction and lose only trailing zeros: 38630250 µs becomes
    // 38630.25, with no exponent or rounding to six digits.
    QTest::newRow("end of a read") << qint64(38630250) << false << 101
                                   << QByteArray(R"({"t": 38630.25, "dir": "rx", "byte": 101})");
}

void tst_WireLogWriter::line()
{
    QFETCH(qint64, atUs);
    QFETCH(bool, sent);
    QFETCH(int, byte);
    QFETCH(QByteArray, line);

    // The column is an int, so rows must stay within 0 to 255 or the cast would wrap.
    const WireRecord record{Micro(atUs), sent ? Direction::Sent : Direction::Received, quint8(byte)};
    QCOMPARE(WireLogWriter::line(record), line);
}

// The whole log of an operation, byte for byte: every byte sent and taken,
// at the protocol's times.
void tst_WireLogWriter::logOfAnOperation_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("log");

    // 121 is ASCII "y", the family code set in the request; 119 is "w".
    QTest::newRow("clear wpo") << Operation::ClearWpo
                               << QByteArray("{\"t\": 0, \"dir\": \"tx\", \"byte\": 121}\n"
                                             "{\"t\": 10, \"dir\": \"tx\", \"byte\": 119}\n");
    QByteArray read = "{\"t\": 0, \"dir\": \"tx\", \"byte\": 121}\n"
                      "{\"t\": 10, \"dir\": \"tx\", \"byte\": 114}\n"
                      "{\"t\": 20, \"dir\": \"tx\", \"byte\": 99}\n";
    // Each byte is stamped when the port read it off the line: from 5 ms after
    // "c" on, one byte time (1.042 ms) apart, not when a pass took it.
    for (int i = 1; i <= 256; ++i) {
        // The first byte lands at 26042 µs and the last, i = 256, at 291752 µs.
        const qint64 us = 25000 + 1042 * i;
        QByteArray ms = QByteArray::number(us / 1000);
        // Padding keeps the place value: a remainder of 42 must give "042", so 26042 µs reads
        // 26.042 and not 26.42.
        QByteArray decimals = QByteArray::number(us % 1000).rightJustified(3, '0');
        // 30210 µs gives "210", trimmed to "21", so the log has 30.21.
        while (decimals.endsWith('0'))
            decimals.chop(1);
        if (!decimals.isEmpty())
            ms += '.' + decimals;
        read += QByteArray("{\"t\": ") + ms + ", \"dir\": \"rx\", \"byte\": " + QByteArray::number(i - 1) + "}\n";
    }
    QTest::newRow("read") << Operation::Read << read;
}

Q_DECLARE_METATYPE(Operation)

void tst_WireLogWriter::logOfAnOperation()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, log);

    EngineFixture f;
    f.box->SetEeprom(AllByteValues(512));
    const QString path = f.FilePath(QStringLiteral("wire.jsonl"));
    WireLogWriter writer(path);
    QVERIFY(writer.open());
    LoggingObserver observer(writer);
    OperationRequest request;
    request.operation = operation;
    request.familyCode = QStringLiteral("y");
    request.readIntoMemory = true;
    QVERIFY(f.engine.run(request, observer).succeeded());
    // Closed before the file is read back, so the comparison sees the finished log.
    QVERIFY(writer.close());

    QCOMPARE(f.FileContent(path), log);
}

void tst_WireLogWriter::unwritableFile()
{
    QTemporaryDir folder;
    // The temporary folder exists but its "missing" subfolder does not, so opening must fail,
    // leave an error text and make later writes return false.
    WireLogWriter writer(folder.filePath(QStringLiteral("missing/wire.jsonl")));
    QVERIFY(!writer.open());
    QVERIFY(!writer.errorString().isEmpty());
    QVERIFY(!writer.write(WireRecord{}));
}

QTEST_MAIN(tst_WireLogWriter)
#include "tst_wirelogwriter.moc"
