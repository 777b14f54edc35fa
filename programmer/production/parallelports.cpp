#include "production/parallelports.h"

#include <QThread>
#include <memory>
#include <vector>

namespace ParallelPorts {

void run(const QList<std::function<void()>> &work)
{
    if (work.size() == 1) {
        // One port needs no second thread; its work runs where the caller is.
        work.first()();
        return;
    }
    std::vector<std::unique_ptr<QThread>> threads;
    for (const std::function<void()> &piece : work)
        threads.emplace_back(QThread::create(piece));
    for (const auto &thread : threads)
        thread->start();
    for (const auto &thread : threads)
        thread->wait();
}

} // namespace ParallelPorts
