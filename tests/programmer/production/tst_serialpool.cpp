#include "production/serialpool.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

class tst_SerialPool : public QObject
{
    Q_OBJECT

private slots:
    void newFileNeedsAStart();
    void failedChipsNumberComesBackFirst();
    void stateOnDiskAfterEveryChange();
    void numberInUseAtACrashIsNeverGivenAgain();
    void existingFileGoesOnWhateverTheStart();
    void differentStepIsRefused();
    void notAStateFile();
    void unwritableStateGivesNoNumber();
    void severalThreadsNeverShareANumber();

private:
    QString path() const { return m_dir.filePath(QStringLiteral("serial.json")); }
    QTemporaryDir m_dir;
};

void tst_SerialPool::newFileNeedsAStart()
{
    SerialPool pool;
    QVERIFY(pool.open(path(), std::nullopt, std::nullopt).problem);
    QVERIFY(!QFile::exists(path()));
    QVERIFY(!pool.open(path(), 100, 5).problem);
    QVERIFY(QFile::exists(path()));
    QCOMPARE(pool.upcoming(3), (QList<quint64>{100, 105, 110}));
    QFile::remove(path());
}

void tst_SerialPool::failedChipsNumberComesBackFirst()
{
    SerialPool pool;
    QVERIFY(!pool.open(path(), 1, std::nullopt).problem);
    const quint64 a = *pool.reserve();
    const quint64 b = *pool.reserve();
    QCOMPARE(pool.inUse(), (QList<quint64>{1, 2}));
    QVERIFY(pool.release(b));
    QVERIFY(pool.release(a));
    QCOMPARE(pool.returned(), (QList<quint64>{1, 2}));
    QCOMPARE(*pool.reserve(), quint64(1));
    QCOMPARE(pool.upcoming(2), (QList<quint64>{2, 3}));
    QVERIFY(pool.consume(1));
    QCOMPARE(*pool.reserve(), quint64(2));
    QCOMPARE(*pool.reserve(), quint64(3));
    QFile::remove(path());
}

// Another pool opening the file sees every change the moment it is made.
void tst_SerialPool::stateOnDiskAfterEveryChange()
{
    SerialPool pool;
    QVERIFY(!pool.open(path(), 7, std::nullopt).problem);
    QVERIFY(pool.consume(*pool.reserve()));
    QVERIFY(pool.release(*pool.reserve()));
    SerialPool second;
    QVERIFY(!second.open(path(), std::nullopt, std::nullopt).problem);
    QCOMPARE(second.next(), quint64(9));
    QCOMPARE(second.returned(), (QList<quint64>{8}));
    QFile::remove(path());
}

void tst_SerialPool::numberInUseAtACrashIsNeverGivenAgain()
{
    {
        SerialPool crashed;
        QVERIFY(!crashed.open(path(), 50, std::nullopt).problem);
        QVERIFY(crashed.consume(*crashed.reserve()));
        QVERIFY(crashed.reserve()); // 51, its chip under way when the power went
        QVERIFY(crashed.release(*crashed.reserve()));
    }
    SerialPool restarted;
    const SerialPool::Opened opened = restarted.open(path(), std::nullopt, std::nullopt);
    QVERIFY(!opened.problem);
    QCOMPARE(opened.skipped, (QList<quint64>{51}));
    QCOMPARE(restarted.upcoming(3), (QList<quint64>{52, 53, 54}));
    // Told once: the file no longer holds it as in use.
    SerialPool again;
    QCOMPARE(again.open(path(), std::nullopt, std::nullopt).skipped, QList<quint64>());
    QFile::remove(path());
}

void tst_SerialPool::existingFileGoesOnWhateverTheStart()
{
    SerialPool pool;
    QVERIFY(!pool.open(path(), 10, std::nullopt).problem);
    QVERIFY(pool.consume(*pool.reserve()));
    SerialPool repeated;
    const SerialPool::Opened opened = repeated.open(path(), 10, std::nullopt);
    QVERIFY(!opened.problem);
    QVERIFY(!opened.note.isEmpty());
    QCOMPARE(*repeated.reserve(), quint64(11));
    QFile::remove(path());
}

void tst_SerialPool::differentStepIsRefused()
{
    SerialPool pool;
    QVERIFY(!pool.open(path(), 10, 2).problem);
    SerialPool other;
    QVERIFY(other.open(path(), std::nullopt, 3).problem);
    QVERIFY(!other.open(path(), std::nullopt, 2).problem);
    QVERIFY(SerialPool().open(path(), std::nullopt, 0).problem);
    QFile::remove(path());
}

void tst_SerialPool::notAStateFile()
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"next\": 5}");
    file.close();
    SerialPool pool;
    QVERIFY(pool.open(path(), std::nullopt, std::nullopt).problem);
    QFile::remove(path());
}

void tst_SerialPool::unwritableStateGivesNoNumber()
{
    SerialPool pool;
    QVERIFY(!pool.open(path(), 1, std::nullopt).problem);
    // A folder where the state file was: it cannot be replaced any more.
    QVERIFY(QFile::remove(path()));
    QVERIFY(QDir().mkdir(path()));
    QCOMPARE(pool.reserve(), std::nullopt);
    QVERIFY(!pool.errorString().isEmpty());
    QVERIFY(QDir().rmdir(path()));
    // The number that could not be noted is not handed out later either.
    QCOMPARE(*pool.reserve(), quint64(2));
    QFile::remove(path());
}

void tst_SerialPool::severalThreadsNeverShareANumber()
{
    SerialPool pool;
    QVERIFY(!pool.open(path(), 1, std::nullopt).problem);
    QList<quint64> consumed[4];
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&pool, &consumed, t] {
            for (int i = 0; i < 10; ++i) {
                const quint64 number = *pool.reserve();
                // Every third chip of a port fails and hands its number back.
                if (i % 3 == 2) {
                    pool.release(number);
                } else {
                    pool.consume(number);
                    consumed[t].append(number);
                }
            }
        });
    for (std::thread &thread : threads)
        thread.join();
    QSet<quint64> used;
    for (const QList<quint64> &numbers : consumed)
        used += QSet<quint64>(numbers.begin(), numbers.end());
    // 40 chips, 12 of them failed: 28 numbers used up, each once; the
    // failed ones' numbers came back.
    QCOMPARE(used.size(), 28);
    QCOMPARE(pool.inUse(), QList<quint64>());
    QVERIFY(pool.next() - 1 - quint64(pool.returned().size()) == 28);
    QFile::remove(path());
}

QTEST_GUILESS_MAIN(tst_SerialPool)
#include "tst_serialpool.moc"
