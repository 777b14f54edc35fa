#include "production/serialpool.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <thread>

Q_DECLARE_METATYPE(ChipJobOutcome::ProgramVerdict)
Q_DECLARE_METATYPE(SerialPool::Fate)

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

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
    void secondRunOnTheFileIsRefused();
    void fileChangedDuringTheRunGivesNoNumber();
    void skippedStayInUseUntilRecorded();
    void damagedStateIsRefused_data();
    void damagedStateIsRefused();
    void numbersNeverWrap();
    void roundTakesAllOrNone();
    void fateOfEveryVerdict_data();
    void fateOfEveryVerdict();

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
    QCOMPARE(pool.upcoming(3), (QList<quint64>{100, 105, 110}));
    // Written at the first number taken out, not before: a run refused
    // before its first chip leaves no file whose start would then stand.
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(pool.reserve(), std::optional<quint64>(100));
    QVERIFY(QFile::exists(path()));
    pool.close();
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
    pool.close();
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
    QVERIFY(restarted.giveUpSkipped());
    restarted.close();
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
    pool.close();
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
    QVERIFY(pool.consume(*pool.reserve()));
    pool.close();
    SerialPool other;
    QVERIFY(other.open(path(), std::nullopt, 3).problem);
    QVERIFY(!other.open(path(), std::nullopt, 2).problem);
    other.close();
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
    QVERIFY(pool.consume(*pool.reserve()));
    const QByteArray state = ReadAll(path());
    // A folder where the state file was: it cannot be replaced any more.
    QVERIFY(QFile::remove(path()));
    QVERIFY(QDir().mkdir(path()));
    QCOMPARE(pool.reserve(), std::nullopt);
    QVERIFY(!pool.errorString().isEmpty());
    QVERIFY(QDir().rmdir(path()));
    WriteAll(path(), state);
    // The number that could not be noted is not handed out later either.
    QCOMPARE(*pool.reserve(), quint64(3));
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

// Two runs on one state file: the second is refused while the first holds
// it, and says which process that is; the lock goes with the first run.
void tst_SerialPool::secondRunOnTheFileIsRefused()
{
    SerialPool first;
    QVERIFY(!first.open(path(), 1, std::nullopt).problem);
    const quint64 a = *first.reserve();
    SerialPool second;
    const SerialPool::Opened refused = second.open(path(), std::nullopt, std::nullopt);
    QVERIFY(refused.problem);
    QVERIFY2(refused.problem->contains(QStringLiteral("in use by another run: process %1").arg(QCoreApplication::applicationPid())),
             qPrintable(*refused.problem));
    QCOMPARE(second.reserve(), std::nullopt);
    QVERIFY(first.consume(a));
    QCOMPARE(*first.reserve(), quint64(2));
    first.close();
    QVERIFY(!QFile::exists(SerialPool::lockPathFor(path())));
    // 2 was still in use when the first run let go.
    QCOMPARE(second.open(path(), std::nullopt, std::nullopt).skipped, QList<quint64>{2});
    QFile::remove(path());
}

// Read again before each number: a file changed behind the run's back (by
// hand, or by a program that takes no lock) gives no number.
void tst_SerialPool::fileChangedDuringTheRunGivesNoNumber()
{
    SerialPool pool;
    QVERIFY(!pool.open(path(), 1, std::nullopt).problem);
    QVERIFY(pool.consume(*pool.reserve()));
    WriteAll(path(), R"({"next": "1", "step": "1", "in_use": [], "returned": []})");
    QCOMPARE(pool.reserve(), std::nullopt);
    QVERIFY2(pool.errorString().contains(QLatin1String("changed")), qPrintable(pool.errorString()));
    pool.close();
    QFile::remove(path());
}

// Cut off before the skipped numbers' record is written (a kill at start-up),
// the next run still finds them in use.
void tst_SerialPool::skippedStayInUseUntilRecorded()
{
    WriteAll(path(), R"({"next": "60", "step": "1", "in_use": ["51", "55"], "returned": ["52"]})");
    {
        SerialPool killed;
        QCOMPARE(killed.open(path(), std::nullopt, std::nullopt).skipped, (QList<quint64>{51, 55}));
    }
    SerialPool next;
    QCOMPARE(next.open(path(), std::nullopt, std::nullopt).skipped, (QList<quint64>{51, 55}));
    // A number taken before the record is written keeps them in use too.
    QCOMPARE(*next.reserve(), quint64(52));
    QVERIFY(next.giveUpSkipped());
    QCOMPARE(next.inUse(), (QList<quint64>{52}));
    next.close();
    QFile::remove(path());
}

void tst_SerialPool::damagedStateIsRefused_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("fault");
    const auto state = [](const char *next, const char *step, const char *inUse, const char *returned) {
        return QStringLiteral(R"({"next": "%1", "step": "%2", "in_use": [%3], "returned": [%4]})")
            .arg(QLatin1String(next), QLatin1String(step), QLatin1String(inUse), QLatin1String(returned))
            .toUtf8();
    };
    QTest::newRow("returned twice") << state("10", "1", "", R"("3", "5", "3")") << "3 is twice among the numbers returned";
    QTest::newRow("in use twice") << state("10", "1", R"("4", "4")", "") << "4 is twice among the numbers in use";
    QTest::newRow("returned at next") << state("10", "1", "", R"("10")") << "10 is returned but not below the next number 10";
    QTest::newRow("returned past next") << state("10", "1", "", R"("12")") << "12 is returned but not below the next number 10";
    QTest::newRow("in use past next") << state("10", "1", R"("11")", "") << "11 is in use but not below the next number 10";
    QTest::newRow("in use and returned") << state("10", "1", R"("7")", R"("7")") << "7 is both in use and returned";
    QTest::newRow("next wraps") << state("18446744073709551615", "1", "", "") << "would pass 18446744073709551615";
    QTest::newRow("next and step wrap") << state("18446744073709551000", "1000", "", "") << "the step 1000 would pass";
}

void tst_SerialPool::damagedStateIsRefused()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, fault);
    WriteAll(path(), state);
    SerialPool pool;
    const SerialPool::Opened opened = pool.open(path(), std::nullopt, std::nullopt);
    QVERIFY(opened.problem);
    QVERIFY2(opened.problem->contains(fault), qPrintable(*opened.problem));
    QCOMPARE(pool.reserve(), std::nullopt);
    // Refused, never mended.
    QCOMPARE(ReadAll(path()), state);
    QFile::remove(path());
}

// The last numbers before 2^64: handed out up to the last one a step can
// pass, then none; a start that cannot step is refused.
void tst_SerialPool::numbersNeverWrap()
{
    const quint64 top = std::numeric_limits<quint64>::max();
    SerialPool pool;
    QVERIFY(!pool.open(path(), top - 5, 2).problem);
    QCOMPARE(pool.upcoming(4), (QList<quint64>{top - 5, top - 3, top - 1}));
    QCOMPARE(pool.reserve(), std::optional<quint64>(top - 5));
    QCOMPARE(pool.reserve(), std::optional<quint64>(top - 3));
    QCOMPARE(pool.reserve(), std::nullopt);
    QVERIFY(pool.errorString().contains(QLatin1String("used up")));
    QCOMPARE(pool.next(), top - 1);
    pool.close();
    QFile::remove(path());
    QVERIFY(SerialPool().open(path(), top, std::nullopt).problem);
    QVERIFY(!QFile::exists(path()));
}

// The numbers of a round taken out at once: all of them noted in use, or,
// when one cannot be given, none taken and none lost.
void tst_SerialPool::roundTakesAllOrNone()
{
    const quint64 top = std::numeric_limits<quint64>::max();
    SerialPool pool;
    QVERIFY(!pool.open(path(), top - 5, 2).problem);
    QCOMPARE(pool.reserve(3), std::nullopt);
    QVERIFY(pool.inUse().isEmpty());
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(pool.reserve(2), (std::optional<QList<quint64>>({top - 5, top - 3})));
    pool.close();
    QFile::remove(path());

    SerialPool round;
    QVERIFY(!round.open(path(), 1, std::nullopt).problem);
    QCOMPARE(round.reserve(3), (std::optional<QList<quint64>>({1, 2, 3})));
    round.close();
    SerialPool reopened;
    QCOMPARE(reopened.open(path(), std::nullopt, std::nullopt).skipped, (QList<quint64>{1, 2, 3}));
    reopened.close();
    QFile::remove(path());
}

void tst_SerialPool::fateOfEveryVerdict_data()
{
    using Verdict = ChipJobOutcome::ProgramVerdict;
    using Fate = SerialPool::Fate;
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<Fate>("fate");
    QTest::addColumn<QList<quint64>>("returned");
    QTest::newRow("never written") << Verdict::NotWritten << Fate::HandedBack << QList<quint64>{1};
    QTest::newRow("reject") << Verdict::Rejected << Fate::HandedBack << QList<quint64>{1};
    QTest::newRow("passed") << Verdict::Passed << Fate::UsedUp << QList<quint64>{};
    QTest::newRow("never judged") << Verdict::Unjudged << Fate::GivenUp << QList<quint64>{};
}

// A chip that took the data but was never judged may hold its number: it is
// gone for good, neither in use nor handed out again.
void tst_SerialPool::fateOfEveryVerdict()
{
    QFETCH(ChipJobOutcome::ProgramVerdict, verdict);
    QFETCH(SerialPool::Fate, fate);
    QFETCH(QList<quint64>, returned);
    QCOMPARE(SerialPool::fateFor(verdict), fate);
    SerialPool pool;
    QVERIFY(!pool.open(path(), 1, std::nullopt).problem);
    QVERIFY(pool.settle(*pool.reserve(), fate));
    QCOMPARE(pool.inUse(), QList<quint64>());
    QCOMPARE(pool.returned(), returned);
    QCOMPARE(*pool.reserve(), returned.isEmpty() ? quint64(2) : quint64(1));
    pool.close();
    QFile::remove(path());
}

QTEST_GUILESS_MAIN(tst_SerialPool)
#include "tst_serialpool.moc"
