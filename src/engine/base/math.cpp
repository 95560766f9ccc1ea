/*
 * Holds scalar helpers and the conversions between quaternions, Euler angles and directions.
 * FromEuler and ToEuler must keep to the same turning order, or angles would not survive a round
 * trip.
 */
#include "engine/base/math.h"

namespace qs {
namespace {

constexpr float Tiny = 1e-6f;

}  // namespace

float MoveTowards(float current, float target, float maxStep) {
    // Landing on the target within one step prevents overshoot: with a step of 3, 9 towards 10
    // gives 10.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.f, target - current) * maxStep;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

int SaturateToInt(double value) {
    // Clamping would let NaN through, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), MaxInt));
}

Quat FromEuler(Vec3 degrees) {
    // Halves the angles and turns them into radians at once.
    const Vec3 half = degrees * (Pi / 360);
    const float sx = std::sin(half.x), sy = std::sin(half.y), sz = std::sin(half.z);
    const float cx = std::cos(half.x), cy = std::cos(half.y), cz = std::cos(half.z);
    return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz};
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry just past 1, where `asin` gives NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    if (std::abs(sinPitch) > 1 - Tiny) return glm::degrees(Vec3(std::asin(sinPitch), std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so another perpendicular axis is
    // chosen.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.5f ? Normalized(Vec3(1, 0, 0) - z * z.x) : Normalized(Vec3(-z.z, 0, z.x));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace qs
