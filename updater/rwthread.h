#pragma once

#include "updater/read_write.h"
#include "updater/updateoutcome.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>

class FirmwareImage;

// One update run: open the port, load "veltrauf.hex", restart the box, check
// that it is a VELTRA programmer in its boot loader and send the image in
// blocks of 0xD5 and 130 bytes, each confirmed by its last byte echoed back.
// Everything the window has to do is asked for through queued signals; how
// the run ended is one UpdateOutcome value.
class rwThread : public QThread
{
    Q_OBJECT

public:
    struct Options
    {
        QString imagePath = QStringLiteral("veltrauf.hex");
        IO_DLL_R_W::Timing timing;
        // Sendings of one block with a wrong echo after which the run gives
        // up (EchoGivenUp); 0 repeats without limit, as the window does.
        int repeatLimit = 0;
        // Asked with the stop flag before each block: a stop request from
        // outside the front end's reach (a signal the command line noted).
        std::function<bool()> stopWhen;
        // The port name is one the COM port list shows ("COM1"), which the
        // settings' port map turns into a device; the command line gives
        // the device itself.
        bool portIsListName = true;
    };

    static constexpr quint8 BlockHeader = 0xD5;
    static constexpr const char *IdentityText = "VELTRA Programmer";
    static constexpr const char *BootLoaderText = "BOOT370";

    // portName is the name the COM port list shows ("COM1", "COM2").
    rwThread(const QString &portName, const Options &options, QObject *parent = nullptr);
    ~rwThread() override;

    // Seen before each block, a repeated one included.
    void requestStop() { m_stop.store(true); }
    bool stopRequested() const { return m_stop.load() || (m_options.stopWhen && m_options.stopWhen()); }
    // Nobody is left to take the outcome: a run still waiting for the port
    // gives up without opening it.
    void abandon() { m_abandoned.store(true); }

    void Execute();

signals:
    void progressMaximum(int maximum);
    void progressPosition(int position);
    // Once per run, as the last thing before the port is given back and
    // closeRequested() follows. The run does not wait for anybody to show
    // it: a window that words a failure closes once its box is confirmed.
    void ended(const UpdateOutcome &outcome);
    void closeRequested();
    // An earlier run still holds the port; this one waits for its end, and
    // gives up without opening the port when it is stopped meanwhile.
    void waitingForPort();
    // Before each sending: the block on its way (from 1) of the blocks to
    // send, and how often it went before with a wrong echo.
    void blockStarted(int block, int blocks, int resends);

protected:
    void run() override;

private:
    enum class Echo { Right, Wrong, LineFault };

    void runOnPort();
    void update(IO_DLL_R_W &port, UpdateOutcome &outcome);
    bool checkBox(IO_DLL_R_W &port, UpdateOutcome &outcome);
    void transfer(IO_DLL_R_W &port, const FirmwareImage &image, UpdateOutcome &outcome);
    Echo sendBlock(IO_DLL_R_W &port, const IO_DLL_R_W::Block &block);
    static std::optional<UpdateOutcome::Kind> lineFault(const IO_DLL_R_W &port);

    QString m_portName;
    Options m_options;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_abandoned = false;
};
