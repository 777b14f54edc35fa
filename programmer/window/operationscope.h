#pragma once

#include <functional>
#include <memory>

class Form3;
class OperationHost;

// The windows and the port of one chip operation. Whichever way the operation
// ends, the scope closes the port, removes the busy window and shows the main
// window again, so the user is never left without a window and the next
// operation finds the port closed. When the program is closing, nothing is
// shown again.
class OperationScope
{
public:
    explicit OperationScope(OperationHost &host);
    ~OperationScope();
    OperationScope(const OperationScope &) = delete;
    OperationScope &operator=(const OperationScope &) = delete;

    // Hides the main window behind the busy window. Closing the busy window
    // calls onClose; the window itself stays until the operation ends.
    void ShowBusy(std::function<void()> onClose);
    Form3 *BusyWindow() const { return m_busy.get(); }
    // Removes the busy window and shows the main window.
    void RestoreWindows();
    // Closes the port without a word, then restores the windows.
    void End();
    // The program is closing: the main window goes now and no window is
    // shown from here on; a busy window already up stays until the end.
    void SetClosing();
    bool Closing() const { return m_closing; }

private:
    OperationHost &m_host;
    std::unique_ptr<Form3> m_busy;
    bool m_closing = false;
};
