#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace lumi {

/// This process's resident memory now, in megabytes.
inline double ResidentMb() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The most this process has held resident since it began, or since the last `ResetPeakResident`, in megabytes.
inline double PeakResidentMb() {
    double peak = 0;
    if (std::FILE* file = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, file)) {
            if (std::sscanf(line, "VmHWM: %lf", &peak) == 1) break;
        }
        std::fclose(file);
    }
    if (peak > 0) return peak / 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Starts the peak over from what is resident now.
inline void ResetPeakResident() {
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

}  // namespace lumi
