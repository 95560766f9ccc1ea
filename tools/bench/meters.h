#pragma once

#include <vector>

namespace qs::bench {

// Milliseconds since some moment in the past.

double WallMs();
/// Only what this thread has run, so other programs on the machine hardly show in it.
double ThreadMs();
/// What all the threads of this process have run, the rasteriser's too.
double ProcessMs();

// Of this process, in megabytes.

double ResidentMb();
double PeakResidentMb();

/// The readings of one quantity. Each summary throws when there are none.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }

    /// The value that this share of the readings does not exceed.
    double Quantile(double share) const;
    double Least() const { return Quantile(0); }
    double Median() const { return Quantile(0.5); }
    double Most() const { return Quantile(1); }
    double Mean() const;

private:
    void RequireAny() const;

    std::vector<double> values_;
};

}  // namespace qs::bench
