#pragma once

// The limit lives with the other suites' support now.
#include "tests/support/filesizelimit.h"
