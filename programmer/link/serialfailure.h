#pragma once

#include <stdexcept>

// A failed serial operation. The code is the serial error code (8000 and up)
// that the port menu turns into a message.
class SerialFailure : public std::runtime_error
{
public:
    explicit SerialFailure(int code)
        : std::runtime_error("serial failure")
        , m_code(code)
    {
    }

    int code() const { return m_code; }

private:
    int m_code = 0;
};

// The serial error codes the link reports.
namespace SerialError {
inline constexpr int OperationWhileOpen = 8000;
inline constexpr int PortNumberInvalid = 8002;
inline constexpr int PortBusy = 8005;
inline constexpr int BaudRateNotSupported = 8007;
inline constexpr int ByteSizeInvalid = 8008;
inline constexpr int DefaultParameters = 8009;
inline constexpr int PortNotOpen = 8012;
inline constexpr int PortAlreadyOpen = 8013;
inline constexpr int CommState = 8015;
inline constexpr int NeedsOpenPort = 8018;
inline constexpr int DeviceBusy = 8019;
inline constexpr int ReadFailed = 8020;
inline constexpr int Internal = 8021;
// Beyond the classic table: the user lacks the right to open the device.
inline constexpr int AccessDenied = 8022;
// Beyond the classic table: writing to the port failed.
inline constexpr int WriteFailed = 8023;
} // namespace SerialError
