#include "cli/signalcatcher.h"

#include <QByteArray>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Windows has no HUP; Ctrl+Break comes as BREAK there.
constexpr std::array<int, 3> Caught{SIGINT, SIGTERM,
#ifdef Q_OS_WIN
                                    SIGBREAK
#else
                                    SIGHUP
#endif
};

// Two buffers, so that a notice can be replaced while the handler may be
// reading the other one; the handler only reads the buffer the index names.
constexpr std::size_t NoticeSize = 512;
std::array<std::array<char, NoticeSize>, 2> g_notices{};
std::atomic<int> g_noticeIndex = 0;
std::atomic<int> g_signal = 0;

void WriteNotice()
{
    const char *text = g_notices[std::size_t(g_noticeIndex.load())].data();
    const std::size_t length = std::strlen(text);
    if (length == 0)
        return;
#ifdef Q_OS_WIN
    [[maybe_unused]] const int written = _write(2, text, unsigned(length));
#else
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
#endif
}

extern "C" void OnSignal(int number)
{
    int none = 0;
    if (g_signal.compare_exchange_strong(none, number))
        WriteNotice();
#ifdef Q_OS_WIN
    // The Windows C runtime resets a handler to the default once it ran.
    std::signal(number, OnSignal);
#endif
}

} // namespace

namespace SignalCatcher {

// What the process did with each signal before a scope began.
struct SavedHandlers
{
#ifdef Q_OS_WIN
    std::array<void (*)(int), Caught.size()> handlers{};
#else
    std::array<struct sigaction, Caught.size()> actions{};
#endif
};

Scope::Scope()
    : m_saved(std::make_unique<SavedHandlers>())
{
    reset();
    setNotice(QString());
#ifdef Q_OS_WIN
    for (std::size_t i = 0; i < Caught.size(); ++i)
        m_saved->handlers[i] = std::signal(Caught[i], OnSignal);
#else
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Caught.size(); ++i)
        sigaction(Caught[i], &action, &m_saved->actions[i]);
#endif
}

Scope::~Scope()
{
    for (std::size_t i = 0; i < Caught.size(); ++i) {
#ifdef Q_OS_WIN
        std::signal(Caught[i], m_saved->handlers[i]);
#else
        sigaction(Caught[i], &m_saved->actions[i], nullptr);
#endif
    }
}

void install()
{
#ifdef Q_OS_WIN
    for (int number : Caught)
        std::signal(number, OnSignal);
#else
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes of the port and the files carry on.
    action.sa_flags = SA_RESTART;
    for (int number : Caught)
        sigaction(number, &action, nullptr);
#endif
}

bool caught()
{
    return g_signal.load() != 0;
}

int signalNumber()
{
    return g_signal.load();
}

void setNotice(const QString &text)
{
    // Several ports' commands set their notices from their own threads.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const QByteArray bytes = text.isEmpty() ? QByteArray() : text.toLocal8Bit().left(int(NoticeSize) - 2) + '\n';
    const int current = g_noticeIndex.load();
    if (bytes == QByteArray(g_notices[std::size_t(current)].data()))
        return;
    const int next = 1 - current;
    std::array<char, NoticeSize> &buffer = g_notices[std::size_t(next)];
    buffer.fill('\0');
    std::memcpy(buffer.data(), bytes.constData(), std::size_t(bytes.size()));
    g_noticeIndex.store(next);
    if (caught())
        WriteNotice();
}

void reset()
{
    g_signal.store(0);
}

} // namespace SignalCatcher
