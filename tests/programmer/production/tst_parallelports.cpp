#include "production/parallelports.h"

#include <QThread>
#include <QtTest>
#include <atomic>
#include <mutex>
#include <set>

class tst_ParallelPorts : public QObject
{
    Q_OBJECT

private slots:
    void eachPortOnAThreadOfItsOwn();
    void oneHeldPortHoldsUpNoOther();
};

void tst_ParallelPorts::eachPortOnAThreadOfItsOwn()
{
    std::mutex mutex;
    std::set<QThread *> threads;
    QList<std::function<void()>> work;
    for (int i = 0; i < 4; ++i)
        work.append([&] {
            const std::lock_guard lock(mutex);
            threads.insert(QThread::currentThread());
        });
    ParallelPorts::run(work);
    QCOMPARE(threads.size(), size_t(4));
    QVERIFY(!threads.count(QThread::currentThread()));
}

// The first port waits until the three others are done: were they run one
// after the other, or behind it, this would never end.
void tst_ParallelPorts::oneHeldPortHoldsUpNoOther()
{
    std::atomic<int> done = 0;
    QList<std::function<void()>> work;
    work.append([&] {
        while (done.load() < 3)
            QThread::yieldCurrentThread();
    });
    for (int i = 0; i < 3; ++i)
        work.append([&] { ++done; });
    ParallelPorts::run(work);
    QCOMPARE(done.load(), 3);
}

QTEST_GUILESS_MAIN(tst_ParallelPorts)
#include "tst_parallelports.moc"
