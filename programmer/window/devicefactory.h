#pragma once

#include "link/commport.h"

class Clock;

// The devices behind the port entries, as the settings name them: a real
// serial port, or the built-in simulated programmer.
CommPort::DeviceFactory MakeDeviceFactory(Clock &clock);
