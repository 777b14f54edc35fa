#pragma once

#include "updater/read_write.h"

#include <QSemaphore>
#include <QString>
#include <QThread>
#include <atomic>

class FirmwareImage;

// One update run: open the port, load "veltrauf.hex", restart the box, check
// that it is a VELTRA programmer in its boot loader and send the image in
// blocks of 0xD5 and 130 bytes, each confirmed by its last byte echoed back.
// Everything the window has to do is asked for through queued signals.
class rwThread : public QThread
{
    Q_OBJECT

public:
    struct Options
    {
        QString imagePath = QStringLiteral("veltrauf.hex");
        IO_DLL_R_W::Timing timing;
    };

    static constexpr quint8 BlockHeader = 0xD5;
    static constexpr const char *IdentityText = "VELTRA Programmer";
    static constexpr const char *BootLoaderText = "BOOT370";

    // portName is the name the COM port list shows ("COM1", "COM2").
    rwThread(const QString &portName, const Options &options, QObject *parent = nullptr);
    ~rwThread() override;

    // Seen before each block, a repeated one included.
    void requestStop() { m_stop.store(true); }
    bool stopRequested() const { return m_stop.load(); }
    // The window has shown the box of messageRequested() and the user confirmed it.
    void messageConfirmed() { m_messageConfirmed.release(); }
    // Nobody is left to show a message: stop waiting for confirmations.
    void abandon();

    void Execute();

signals:
    void progressMaximum(int maximum);
    void progressPosition(int position);
    // An OK-only box; an empty caption means the application's own title.
    void messageRequested(const QString &text, const QString &caption);
    void closeRequested();
    // An earlier run still holds the port; this one waits for its end, and
    // gives up without opening the port when it is stopped meanwhile.
    void waitingForPort();

protected:
    void run() override;

private:
    enum class Echo { Right, Wrong, LineFault };

    void runOnPort();
    void update(IO_DLL_R_W &port);
    bool checkImage(const FirmwareImage &image);
    bool checkBox(IO_DLL_R_W &port);
    void transfer(IO_DLL_R_W &port, const FirmwareImage &image);
    Echo sendBlock(IO_DLL_R_W &port, const IO_DLL_R_W::Block &block);
    bool reportedLineFault(const IO_DLL_R_W &port);
    void tellUser(const QString &text, const QString &caption = QString());

    QString m_portName;
    Options m_options;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_abandoned = false;
    QSemaphore m_messageConfirmed;
};
