// Wall-clock time for the benchmarks that bench/run starts.
#pragma once

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace tarvexo {

inline double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// LAUNCHED_AT holds the Unix seconds at which the shell began to start this program, so loading counts too.
inline double MillisecondsSinceLaunch() {
    const char* launchedAt = std::getenv("LAUNCHED_AT");
    if (!launchedAt) throw std::runtime_error("start this through bench/run");
    return NowMilliseconds() - std::atof(launchedAt) * 1000;
}

}  // namespace tarvexo
