// How long a test waits for what must come before it takes the program as hung. A wait is a guard against a hang, not
// a bound on speed, so this is far beyond what a machine with every core busy, or stalled for a while, ever takes.
#pragma once

#include <chrono>

namespace tarvexo {

inline constexpr std::chrono::seconds kHangPatience{120};

}  // namespace tarvexo
