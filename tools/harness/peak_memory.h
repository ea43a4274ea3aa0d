// How much memory this process holds, and has held at most. It needs nothing but the standard library, for the bare
// benchmark.
#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

namespace harness {

/// In megabytes.
inline double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

/// In megabytes.
inline double ResidentMegabytes() {
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace harness
