/*
 * Takes all draws from one 64-bit Mersenne Twister in a context slot, which starts from system
 * entropy until `Seed` resets it.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/context.h"

namespace qs::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are written out below.
struct Source {
    std::mt19937_64 generator{std::random_device()()};
};

}  // namespace

void Seed(std::uint64_t seed) { Slot<Source>().generator.seed(seed); }

std::uint64_t Bits() { return Slot<Source>().generator(); }

float Value() {
    // 24 bits fit a float's significand, so mask and divisor convert without rounding and the
    // largest draw gives exactly 1.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(Bits() & Steps) / Steps;
}

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const std::uint64_t span = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The root spreads points evenly by area: a quarter of the draws, those below 0.25, land
    // within radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace qs::Random
