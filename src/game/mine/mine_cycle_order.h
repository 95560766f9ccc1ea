#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qs {

// What orders the mine's recurring blocks in each cycle, the same on every machine and in every build, since stored
// mines depend on it: a random generator of a fixed algorithm, and a sort of its keys that settles ties by fixed rules.

/// A block's key in a cycle order, and its position among the recurring blocks.
struct CycleKey {
    float key;
    int position;
};
/// Ascending by key. Equal keys keep the order that stored mines were made with, which is not always the order of
/// drawing: up to sixteen keys it is, except that three are settled by a fixed network of compare-and-swaps.
void SortCycleKeys(std::span<CycleKey> keys);

/// Knuth's subtractive generator, the same on every machine. All of its arithmetic wraps at 32 bits.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);
    /// From 0 to 2^31 - 2.
    std::int32_t Sample();
    /// In [0, 1).
    double NextDouble() { return Sample() * (1.0 / 2147483647.0); }

private:
    std::array<std::int32_t, 56> a_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace qs
