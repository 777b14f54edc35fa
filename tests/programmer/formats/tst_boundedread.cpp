// Inputs read only as far as their reader can use them, whether they end
// or not.
#include "formats/boundedread.h"
#include "formats/imagefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTest>

namespace {

// An input that never ends, as /dev/zero or a pipe nobody closes; it counts
// what was taken from it.
class EndlessDevice : public QIODevice
{
public:
    EndlessDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 taken = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        std::fill(data, data + maxSize, 'z');
        taken += maxSize;
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

class tst_BoundedRead : public QObject
{
    Q_OBJECT

private slots:
    void readsAsFarAsTheLimit_data();
    void readsAsFarAsTheLimit();
    void endlessInputStopsOneBytePastTheLimit_data();
    void endlessInputStopsOneBytePastTheLimit();
    void endlessRawFileIsRefused();
};

void tst_BoundedRead::readsAsFarAsTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("longer");
    QTest::newRow("empty") << qint64(0) << qint64(512) << false;
    QTest::newRow("shorter") << qint64(100) << qint64(512) << false;
    QTest::newRow("exactly the limit") << qint64(512) << qint64(512) << false;
    QTest::newRow("one byte more") << qint64(513) << qint64(512) << true;
    QTest::newRow("far more") << qint64(200000) << qint64(512) << true;
    QTest::newRow("limit 0, empty") << qint64(0) << qint64(0) << false;
    QTest::newRow("limit 0, one byte") << qint64(1) << qint64(0) << true;
    QTest::newRow("beyond one piece") << qint64(70000) << qint64(70000) << false;
}

void tst_BoundedRead::readsAsFarAsTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, longer);
    QByteArray content(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        content[i] = char(i * 7);
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const BoundedRead::Result result = BoundedRead::read(buffer, limit);
    QVERIFY(result.ok());
    QCOMPARE(result.longer, longer);
    QCOMPARE(result.bytes, content.left(limit));
}

void tst_BoundedRead::endlessInputStopsOneBytePastTheLimit_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::newRow("nothing") << qint64(0);
    QTest::newRow("a chip") << qint64(512);
    QTest::newRow("a job file") << qint64(512 * 1024);
}

void tst_BoundedRead::endlessInputStopsOneBytePastTheLimit()
{
    QFETCH(qint64, limit);
    EndlessDevice endless;
    const BoundedRead::Result result = BoundedRead::read(endless, limit);
    QVERIFY(result.ok());
    QVERIFY(result.longer);
    QCOMPARE(result.bytes.size(), limit);
    QCOMPARE(endless.taken, limit + 1);
}

// /dev/zero says it is empty and never ends.
void tst_BoundedRead::endlessRawFileIsRefused()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
        QSKIP("needs /dev/zero");
    const ImageReadResult result = ImageFile::read(QStringLiteral("/dev/zero"), ImageFormat::Raw, -1,
                                                   ImageBuilder::GapWording::NotInFile, 4096);
    QVERIFY(!result.ok());
    QVERIFY2(result.error->message().contains(QLatin1String("larger than the largest image")), qPrintable(result.error->message()));
}

QTEST_GUILESS_MAIN(tst_BoundedRead)
#include "tst_boundedread.moc"
