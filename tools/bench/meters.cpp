/*
 * Reads the clocks and memory figures of this process from Linux, and condenses lists of readings
 * to a quantile or a mean.
 */
#include "bench/meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace qs::bench {
namespace {

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The kernel writes the label, blanks, a number and kB; `stod` skips the blanks and stops at the
// unit, so 20480 kB gives 20.
double ReadStatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

}  // namespace

double WallMs() { return ReadClock(CLOCK_MONOTONIC); }

double ThreadMs() { return ReadClock(CLOCK_THREAD_CPUTIME_ID); }

double ProcessMs() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMb() { return ReadStatusMb("VmRSS:"); }

double PeakResidentMb() { return ReadStatusMb("VmHWM:"); }

void Samples::RequireAny() const {
    if (values_.empty()) throw std::runtime_error("nothing was measured");
}

// Takes the nearest reading by rank and does not interpolate: 0.5 of four readings rounds 1.5 to
// index 2, the third smallest. It sorts a copy, so the readings keep their order.
double Samples::Quantile(double share) const {
    RequireAny();
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    return sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
}

double Samples::Mean() const {
    RequireAny();
    return std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

}  // namespace qs::bench
