/*
 * Plays the device at the far end of a serial line on a pseudo-terminal. Start() opens the pair
 * and a thread, which feeds each byte it reads to a state machine; that changes the chip image or
 * writes an answer back. Setters and getters share this state with the thread under one mutex. The
 * handlers below Loop() run with the mutex already held and take no lock themselves. The fault
 * settings bend the answers or cut the line.
 */
#include "tests/cli/ptyboxmodel.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr quint8 Erased = 0xFF;
constexpr quint8 MismatchByte = 0x65;
constexpr quint8 MatchByte = 0x00;
// The longest wait for input before the loop looks at m_stop again.
constexpr int PollMs = 5;

bool IsFamily(quint8 byte)
{
    return byte == 'x' || byte == 'y' || byte == 't';
}

qint64 SizeOf(quint8 family)
{
    return family == 'x' ? 512 : 256;
}

} // namespace

PtyBoxModel::PtyBoxModel()
    : m_eeprom(EepromSize, char(Erased))
{
}

PtyBoxModel::~PtyBoxModel()
{
    Stop();
}

bool PtyBoxModel::Start()
{
    char name[256] = {};
    // Raw mode passes bytes unchanged; otherwise the terminal layer could echo them or translate
    // line ends.
    termios raw {};
    ::cfmakeraw(&raw);
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
        return false;
    // The program under test must not inherit either side: a copy of the
    // master in its hands would keep the line up after a hang-up. Holding the
    // device side open keeps the master quiet between the program's openings.
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_path = QString::fromLocal8Bit(name);
    m_started = std::chrono::steady_clock::now();
    m_thread = std::thread([this] { Loop(); });
    return true;
}

void PtyBoxModel::Stop()
{
    // The thread is joined before the lock is taken: Loop() needs the same mutex to handle its
    // bytes, so joining under the lock could wait forever. A repeated call finds nothing to join
    // and both descriptors at -1.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    const std::scoped_lock lock(m_mutex);
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void PtyBoxModel::SetFaults(const Faults &faults)
{
    const std::scoped_lock lock(m_mutex);
    m_faults = faults;
}

void PtyBoxModel::SetChip(const QByteArray &eeprom)
{
    const std::scoped_lock lock(m_mutex);
    // A longer image is cut and a shorter one filled up with erased bytes, so the index in
    // OnByte() stays inside the array.
    m_eeprom = eeprom.left(EepromSize);
    m_eeprom.append(QByteArray(EepromSize - m_eeprom.size(), char(Erased)));
}

void PtyBoxModel::SetLastProgrammed(const QByteArray &image)
{
    const std::scoped_lock lock(m_mutex);
    m_reference = image;
}

void PtyBoxModel::SetBootLoader(bool on)
{
    const std::scoped_lock lock(m_mutex);
    m_bootLoader = on;
}

QByteArray PtyBoxModel::Firmware() const
{
    const std::scoped_lock lock(m_mutex);
    return m_firmware;
}

QByteArray PtyBoxModel::Chip() const
{
    const std::scoped_lock lock(m_mutex);
    return m_eeprom;
}

QByteArray PtyBoxModel::LastProgrammed() const
{
    const std::scoped_lock lock(m_mutex);
    return m_reference;
}

quint8 PtyBoxModel::Wpo() const
{
    const std::scoped_lock lock(m_mutex);
    return m_wpo;
}

QByteArray PtyBoxModel::ReceivedBytes() const
{
    const std::scoped_lock lock(m_mutex);
    QByteArray bytes;
    for (const Arrival &arrival : m_received)
        bytes.append(char(arrival.byte));
    return bytes;
}

QList<PtyBoxModel::Arrival> PtyBoxModel::Received() const
{
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

void PtyBoxModel::Loop()
{
    while (!m_stop && !m_hungUp) {
        pollfd fd{m_master, POLLIN, 0};
        if (::poll(&fd, 1, PollMs) <= 0 || !(fd.revents & POLLIN))
            continue;
        quint8 buffer[256];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        // The lock covers the whole batch, including the waits inside the handlers, so a getter
        // may block that long but sees no half-handled batch.
        const std::scoped_lock lock(m_mutex);
        for (ssize_t i = 0; i < n && !m_hungUp; ++i)
            OnByte(buffer[i]);
    }
}

void PtyBoxModel::OnByte(quint8 byte)
{
    const auto at = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_started);
    // Recording comes before the faults, so bytes that a silent or deaf box ignores are still
    // listed and counted.
    m_received.append({at, byte});
    ++m_receivedCount;
    // With deafAfterReceived at 3, the third byte is still handled and the fourth only recorded; a
    // negative value turns this off.
    if (m_faults.silent || (m_faults.deafAfterReceived >= 0 && m_receivedCount > m_faults.deafAfterReceived))
        return;
    if (m_receivedCount == m_faults.hangUpAfterReceived)
        return HangUp();
    // The noise goes out before the byte is handled, so it arrives ahead of any answer to that
    // byte.
    if (m_receivedCount == m_faults.noiseAfterReceived)
        Send(QByteArray(1, char(m_faults.noise)));
    if (m_bootLoader)
        return OnBootByte(byte);
    switch (m_state) {
    case State::Idle:
        if (IsFamily(byte)) {
            m_size = SizeOf(byte);
            m_state = State::Command;
        }
        break;
    case State::Command: OnCommand(byte); break;
    case State::AwaitGo: OnGo(byte); break;
    case State::Block: break;
    case State::Programming:
        // The weak cell keeps its old value while the reference takes the new one, so a later
        // verify finds them different unless both happen to be equal.
        if (m_programmed != m_faults.weakCell)
            m_eeprom[m_programmed] = char(byte);
        m_reference[m_programmed] = char(byte);
        if (++m_programmed == m_size)
            m_state = State::Idle;
        break;
    }
}

void PtyBoxModel::OnBootByte(quint8 byte)
{
    // The 131 bytes include the 0xD5 that opens the block. At 1042 microseconds each they take
    // about 136.5 ms, so with the 30 ms the echo leaves no sooner than about 166.5 ms after the
    // opening byte.
    static constexpr std::chrono::milliseconds BootBlockTime {30};
    static constexpr qint64 BlockLength = 131;
    if (m_state == State::Block) {
        m_block.append(char(byte));
        if (m_block.size() < BlockLength)
            return;
        m_state = State::Idle;
        const char last = m_block.back();
        if (!m_faults.wrongEcho)
            m_firmware.append(m_block.mid(1));
        // No box answers a block before its last byte has crossed the line at
        // 9600 baud and the box has written it: the updater takes only an echo
        // that comes after its block has left.
        std::this_thread::sleep_until(m_blockStarted + BlockLength * std::chrono::microseconds(1042) + BootBlockTime);
        Send(QByteArray(1, m_faults.wrongEcho ? char(~last) : last));
    } else if (byte == 0x06) {
        // The length 21 is the 20 characters plus the closing zero byte, which is sent too; the 8
        // below counts in the same way.
        Send(QByteArray("VELTRA Programmer V2", 21));
    } else if (byte == 0x05) {
        Send(QByteArray("BOOT370", 8));
    } else if (byte == 0xD5) {
        m_block = QByteArray(1, char(byte));
        m_blockStarted = std::chrono::steady_clock::now();
        m_state = State::Block;
    }
}

void PtyBoxModel::OnCommand(quint8 byte)
{
    // Idle is the default, so an unknown byte drops the command; the branches that expect more
    // bytes set their own state.
    m_state = State::Idle;
    if (byte == 'r' || byte == 'p' || byte == 'v') {
        m_pending = byte;
        m_state = State::AwaitGo;
    } else if (byte == 'w') {
        m_wpo = 0x00;
    } else if (byte == 'b') {
        m_eeprom.fill(char(Erased));
    } else if (IsFamily(byte)) {
        // A further family byte replaces the first: after 'x', 't' the size is 256, and a command
        // is still awaited.
        m_size = SizeOf(byte);
        m_state = State::Command;
    }
}

void PtyBoxModel::OnGo(quint8 byte)
{
    m_state = State::Idle;
    // Only 'c' carries out the pending command; another byte cancels it.
    if (byte != 'c')
        return;
    if (m_pending == 'r') {
        Answer(m_eeprom.left(m_size));
    } else if (m_pending == 'v') {
        Answer(VerifyStatus());
    } else {
        m_programmed = 0;
        // The reference starts erased at the selected size and fills along with the chip, so an
        // interrupted programming leaves 0xFF in its remainder.
        m_reference = QByteArray(m_size, char(Erased));
        m_state = State::Programming;
    }
}

void PtyBoxModel::Answer(QByteArray bytes)
{
    if (m_faults.stopAfter >= 0)
        bytes.truncate(m_faults.stopAfter);
    bytes.append(QByteArray(m_faults.extraAnswerBytes, char(0xA5)));
    // With hangUpAfterSent at 100 and 60 bytes already sent, a 256-byte answer is cut to 40 bytes
    // before the line drops.
    if (m_faults.hangUpAfterSent >= 0 && m_sentCount + bytes.size() >= m_faults.hangUpAfterSent) {
        Send(bytes.left(m_faults.hangUpAfterSent - m_sentCount));
        // Let the bytes reach the other side before the line goes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return HangUp();
    }
    Send(bytes);
}

QByteArray PtyBoxModel::VerifyStatus() const
{
    QByteArray status;
    // One status byte goes out per cell, up to and including the first mismatch: a difference in
    // the third cell gives 0x00, 0x00, 0x65. Cells beyond the reference count as different, and
    // mismatchAtPass counts from 1.
    for (qint64 i = 0; i < m_size; ++i) {
        const bool same = i < m_reference.size() && m_eeprom.at(i) == m_reference.at(i);
        const bool forced = m_faults.mismatchAtPass == i + 1;
        status.append(char(same && !forced ? MatchByte : MismatchByte));
        if (!same || forced)
            break;
    }
    return status;
}

void PtyBoxModel::SendUnasked(const QByteArray &bytes)
{
    const std::scoped_lock lock(m_mutex);
    Send(bytes);
    // Send() has counted these bytes; taking them off keeps them from bringing the hangUpAfterSent
    // limit nearer.
    m_sentCount -= bytes.size();
}

void PtyBoxModel::Send(const QByteArray &bytes)
{
    if (bytes.isEmpty() || m_master < 0)
        return;
    m_sentCount += bytes.size();
    // A write may take only part of the bytes, so the loop goes on from where it stopped.
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

// The line goes dead: the device side sees a hang-up.
void PtyBoxModel::HangUp()
{
    // The flag ends both the batch and the thread's loop, and the -1 values keep Stop() from
    // closing the descriptors again.
    m_hungUp = true;
    ::close(m_master);
    ::close(m_slave);
    m_master = m_slave = -1;
}
