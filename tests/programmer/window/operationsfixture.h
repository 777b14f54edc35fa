#pragma once

#include "link/clock.h"
#include "tests/support/bytepatterns.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/recordingdialogs.h"
#include "link/simulatedprogrammer.h"
#include "tests/support/testfiles.h"
#include "window/veltra.h"

#include <QTemporaryDir>
#include <memory>

class Form3;

// The main window on "&Comm1" with the simulated programmer behind it and a
// device chosen, files in a fresh folder, boxes answered by RecordingDialogs.
class OperationsFixture
{
public:
    // The Device menu entries the tests use.
    static constexpr int TMS370CX56A = 0; // "x", 512 bytes
    static constexpr int TMS370CX42A = 2; // "y", 256 bytes
    static constexpr int TMS374C003 = 6;  // "t", 256 bytes

    OperationsFixture(Clock &clock, int device);

    // Clicks the button (1 READ ... 5 BULK ERASE).
    void Click(int button);
    QString FilePath(const QString &name) const { return m_folder.filePath(name); }
    void WriteFile(const QString &path, const QByteArray &bytes) const { TestFiles::Write(path, bytes); }
    QByteArray FileContent(const QString &path) const { return TestFiles::Content(path); }
    // The busy window when one is shown.
    static Form3 *BusyWindow();
    // Wire bytes the box received since the device was chosen.
    QByteArray Wire() const { return box->ReceivedBytes(); }

    IsolatedSettings settings;
    RecordingDialogs dialogs;
    std::shared_ptr<SimulatedProgrammer> box;
    std::unique_ptr<Veltra> window;

private:
    QTemporaryDir m_folder;
};
