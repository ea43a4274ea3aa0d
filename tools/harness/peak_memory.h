// How much memory this process has held at most. It needs nothing but the standard library, for the bare benchmark.
#pragma once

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

}  // namespace harness
