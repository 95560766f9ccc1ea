#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/math.h"

/// The one random source. A seed gives the same draws on every machine.
namespace qs::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();

/// From 0 to 1, both included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

/// Any entry of a list. Throws for an empty one.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, Count(list)));
}

template <class List>
void Shuffle(List& list) {
    for (int i = Count(list) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace qs::Random
