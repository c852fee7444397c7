// What this process has used so far, all threads together.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace tarvexo {

// Asks the C library and the Linux kernel for usage figures and converts them to milliseconds and
// megabytes, keeping no state.
inline double CpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes: 92160 gives 90.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

inline double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // statm counts in pages: 25600 pages of 4096 bytes give 100.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace tarvexo
