#include "link/simulatedprogrammer.h"

#include "link/boxcommands.h"
#include "link/devicecatalogue.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool IsFamilyCode(char byte)
{
    return byte == 'x' || byte == 'y' || byte == 't';
}

} // namespace

SimulatedProgrammer::SimulatedProgrammer(Clock &clock, QObject *parent)
    : SimulatedBox(clock, parent)
    , m_eeprom(EepromSize, BoxCommand::Erased)
{
}

void SimulatedProgrammer::Close()
{
    // A program cut short keeps what reached the chip; the next session
    // starts with a family code, whatever this one left.
    if (m_state == State::Programming)
        Save();
    m_state = State::Idle;
    SimulatedBox::Close();
}

void SimulatedProgrammer::SetEeprom(const QByteArray &bytes)
{
    m_eeprom = bytes.left(EepromSize);
    m_eeprom.append(QByteArray(EepromSize - m_eeprom.size(), BoxCommand::Erased));
    Save();
}

void SimulatedProgrammer::SetStorageFile(const QString &path)
{
    m_storageFile = path;
    m_rawStorageSize = 0;
    Load();
}

bool SimulatedProgrammer::TakesStorageSize(qint64 fileSize, qint64 chipSize)
{
    // Its own form: the EEPROM, the WPO register, then the image last
    // programmed (none, or up to a whole EEPROM).
    return fileSize == chipSize || (fileSize >= EepromSize + 1 && fileSize <= 2 * EepromSize + 1);
}

void SimulatedProgrammer::FailAfterReceived(qint64 k, int code)
{
    m_failAfterReceived = k;
    m_receiveFailure = code;
}

void SimulatedProgrammer::FailAfterSent(qint64 k, int code)
{
    m_failAfterSent = k;
    m_sendFailure = code;
}

void SimulatedProgrammer::OnByteFromPc(char byte)
{
    CountDown(m_failAfterReceived, m_receiveFailure);
    switch (m_state) {
    case State::Idle:
        if (IsFamilyCode(byte)) {
            m_size = DeviceCatalogue::ImageSize(QString(QLatin1Char(byte)));
            m_state = State::Command;
        }
        break;
    case State::Command: OnCommand(byte); break;
    case State::AwaitGo: OnGo(byte); break;
    case State::Programming: OnData(byte); break;
    }
}

void SimulatedProgrammer::OnByteToPc(char)
{
    CountDown(m_failAfterSent, m_sendFailure);
}

void SimulatedProgrammer::CountDown(qint64 &left, int code)
{
    if (left <= 0 || --left > 0)
        return;
    // The failure shows on the line a moment later, as a real one would.
    clock().CallAfter(Clock::Microseconds(0), this, [this, code] { FailNow(code); });
}

void SimulatedProgrammer::OnCommand(char byte)
{
    m_state = State::Idle;
    switch (byte) {
    case BoxCommand::Read:
    case BoxCommand::Program:
    case BoxCommand::Verify:
        m_pending = byte;
        m_state = State::AwaitGo;
        if (!m_stray.isEmpty())
            SendToPc(m_stray);
        break;
    case BoxCommand::ClearWpo:
        m_wpo = 0x00;
        Save();
        break;
    case BoxCommand::BulkErase:
        m_eeprom.fill(BoxCommand::Erased);
        Save();
        break;
    default:
        // A second family code starts the preamble again.
        if (IsFamilyCode(byte)) {
            m_size = DeviceCatalogue::ImageSize(QString(QLatin1Char(byte)));
            m_state = State::Command;
        }
        break;
    }
}

void SimulatedProgrammer::OnGo(char byte)
{
    m_state = State::Idle;
    if (byte != BoxCommand::Go)
        return; // "e" or anything else drops the command
    if (m_pending == BoxCommand::Read) {
        Answer(m_eeprom.left(m_size));
    } else if (m_pending == BoxCommand::Verify) {
        Answer(VerifyStatus());
    } else {
        m_programmed = 0;
        if (m_reference.size() != m_size)
            m_reference = QByteArray(m_size, BoxCommand::Erased);
        m_state = State::Programming;
    }
}

void SimulatedProgrammer::OnData(char byte)
{
    // A worn cell keeps the opposite of what it was given; the image
    // programmed (what a verify compares with) is what was sent.
    m_eeprom[m_programmed] = m_programmed == m_weakCell ? char(~byte) : byte;
    m_reference[m_programmed] = byte;
    if (++m_programmed < m_size)
        return;
    m_state = State::Idle;
    Save();
}

void SimulatedProgrammer::Answer(QByteArray bytes)
{
    if (m_silent)
        return;
    if (m_stopAfter >= 0)
        bytes.truncate(m_stopAfter);
    bytes.append(QByteArray(m_extraAnswer, char(0xA5)));
    SendToPc(bytes, m_answerDelay);
}

QByteArray SimulatedProgrammer::VerifyStatus() const
{
    QByteArray status;
    for (qint64 i = 0; i < m_size; ++i) {
        const bool same = i < m_reference.size() && m_eeprom.at(i) == m_reference.at(i);
        const bool forced = m_mismatchAt > 0 && i + 1 == m_mismatchAt;
        const bool mismatch = !same || forced;
        status.append(mismatch ? BoxCommand::Mismatch : Match);
        // The box stops comparing at the first mismatch.
        if (mismatch)
            break;
    }
    return status;
}

// The file holds the EEPROM, the WPO register and the image last programmed.
void SimulatedProgrammer::Load()
{
    QFile file(m_storageFile);
    if (m_storageFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (bytes.size() > 0 && bytes.size() <= EepromSize) {
        m_rawStorageSize = bytes.size();
        m_eeprom = bytes + QByteArray(EepromSize - bytes.size(), char(0xFF));
        return;
    }
    if (bytes.size() < EepromSize + 1)
        return;
    m_eeprom = bytes.left(EepromSize);
    m_wpo = quint8(bytes.at(EepromSize));
    m_reference = bytes.mid(EepromSize + 1, EepromSize);
}

void SimulatedProgrammer::Save() const
{
    if (m_storageFile.isEmpty())
        return;
    QSaveFile file(m_storageFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (m_rawStorageSize > 0) {
        file.write(m_eeprom.left(m_rawStorageSize));
    } else {
        file.write(m_eeprom);
        file.write(QByteArray(1, char(m_wpo)));
        file.write(m_reference);
    }
    file.commit();
}
