#pragma once

// The station's boxes on the tests' box models behind pseudo-terminals
// (POSIX only): the machine's port list that shows them, and the station's
// round on them with the protocol's waits shrunk, holding every chip at a
// chosen point until the test lets it go.
#include "cli/scaledclock.h"
#include "engine/protocolsteps.h"
#include "link/qtserialdevice.h"
#include "link/serialportlist.h"
#include "production/chipjobport.h"
#include "station/productionround.h"

#include <QStringList>
#include <condition_variable>
#include <memory>
#include <mutex>

// The waits shrink twenty times, as the command line's process tests shrink them.
constexpr double PtyTimeScale = 0.05;

// Where every box's chip is held until the test lets go.
class Gate
{
public:
    enum class At {
        // Nowhere: the chips run through.
        Nowhere,
        // The round's thread makes the boxes; no number is taken yet.
        RoundBegins,
        // The box's thread has begun its chip, nothing has gone to the box.
        ChipBegins,
        // 128 bytes of PROGRAM's data have gone to the box.
        ProgramData,
        // The read-back has taken a few bytes.
        ReadBack,
    };

    explicit Gate(At at)
        : m_at(at)
    {
    }

    At at() const { return m_at; }
    // On a box's thread: waits there until the test lets go.
    void hold()
    {
        std::unique_lock lock(m_mutex);
        ++m_held;
        m_changed.wait(lock, [this] { return m_released; });
    }
    int held() const
    {
        const std::lock_guard lock(m_mutex);
        return m_held;
    }
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

private:
    const At m_at;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_held = 0;
    bool m_released = false;
};

// A box's clock: the wall clock shrunk as the command line's process tests
// shrink it, and the gate at the chosen wait of the chip.
class GatedClock final : public Clock
{
public:
    explicit GatedClock(std::shared_ptr<Gate> gate)
        : m_scaled(PtyTimeScale)
        , m_gate(std::move(gate))
    {
    }

    Microseconds Now() const override { return m_scaled.Now(); }
    void Delay(float ms) override
    {
        // The waits after each byte of PROGRAM's data, and before each
        // receive pass (only the read-back receives here).
        if (m_gate->at() == Gate::At::ProgramData && ms == float(ProtocolSteps::ByteWait.count()) && ++m_count == 128)
            m_gate->hold();
        if (m_gate->at() == Gate::At::ReadBack && ms == float(ProtocolSteps::PassWait.count()) && ++m_count == 20)
            m_gate->hold();
        m_scaled.Delay(ms);
    }
    void CallAfter(Microseconds after, QObject *context, std::function<void()> action) override
    {
        m_scaled.CallAfter(after, context, std::move(action));
    }

private:
    ScaledClock m_scaled;
    std::shared_ptr<Gate> m_gate;
    qint64 m_count = 0;
};

// The machine's serial ports: the boxes' pseudo-terminals.
class PtyPorts final : public SerialPortList
{
public:
    QList<FoundPort> ports() const override
    {
        QList<FoundPort> found;
        for (const QString &device : devices)
            found.append({device, QStringLiteral("box model"), QString(), QString(), QString()});
        return found;
    }
    QStringList devices;
};

// The station's boxes as StationPort makes them for a port name, a serial
// device opened by that name, on the gated clock.
inline std::unique_ptr<ProductionRound> GatedRound(const std::shared_ptr<Gate> &gate)
{
    return std::make_unique<ProductionRound>([gate](const StationPort::Settings &settings) -> std::unique_ptr<ProductionPort> {
        if (gate->at() == Gate::At::RoundBegins)
            gate->hold();
        ChipJobPort::Settings port;
        port.portLabel = settings.port;
        port.chipName = StationJob::chipName(*settings.chip);
        port.familyCode = QString::fromLatin1(settings.chip->familyCode);
        port.image = settings.image;
        port.verify = settings.verify;
        port.backupFolder = settings.backupFolder;
        const QString name = settings.port;
        return std::make_unique<ChipJobPort>(port, [gate, name] {
            if (gate->at() == Gate::At::ChipBegins)
                gate->hold();
            ChipJobPort::Device device;
            device.clock = std::make_shared<GatedClock>(gate);
            device.device = std::make_shared<QtSerialDevice>(name);
            return device;
        });
    });
}

