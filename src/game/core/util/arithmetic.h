#pragma once

#include <utility>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace qs::Extentions {

using qs::CeilToInt;
using Random::Shuffle;

/// Any entry of a list. Throws for an empty one.
template <class List>
/// A shorthand for a feature to come; nothing in the game calls it yet.
decltype(auto) RandomElement(List& list) {
    return Random::Pick(list);
}

inline double IncreaseByPercentage(double value, double percent) { return (percent / 100 + 1) * value; }
inline float IncreaseByPercentage(float value, float percent) { return (percent / 100 + 1) * value; }
/// Halves round to the even neighbour.
inline int IncreaseByPercentage(int value, double percent) { return RoundToInt((percent / 100 + 1) * value); }

/// A share of a number, truncated, and what is left of it.
/// Nothing in the game splits a reward this way yet.
inline std::pair<int, int> GetPercentAndRemainder(int number, int percent) {
    const double share = std::trunc(static_cast<double>(number) * percent / 100);
    return {SaturateToInt(share), SaturateToInt(number - share)};
}
/// What a number was before it rose by `percent`.
inline int GetOriginalFromFinal(int finalValue, int percent) { return RoundToInt(finalValue / (percent / 100.0 + 1)); }
/// That, and the rise.
inline std::pair<int, int> GetOriginalsFromFinal(int finalValue, int percent) {
    const int original = GetOriginalFromFinal(finalValue, percent);
    return {original, SaturateToInt(static_cast<double>(finalValue) - original)};
}

inline int GetWeaponBaseDamageByLevel(int level) {
    constexpr float GrowthPerLevel = 1.15f;
    const auto exponent = static_cast<float>(level);
    return SaturateToInt(std::pow(GrowthPerLevel, exponent) * (exponent + 1));
}

/// The offset of one element in a row that is centred on 0.
inline float CalculateOrderedPositionOfset(int numberOfElements, float distanceBetweenElements, int index) {
    return index * distanceBetweenElements - (numberOfElements - 1) * distanceBetweenElements * 0.5f;
}
/// The angle of one element in a ring.
inline float CalculateOrderedAngle(int numberOfElements, int index) {
    return numberOfElements <= 0 ? 0 : 360.f / numberOfElements * index;
}

}  // namespace qs::Extentions
