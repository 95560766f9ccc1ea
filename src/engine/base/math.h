#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <limits>

namespace qs {

// Left-handed: +X right, +Y up, +Z down the road. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr int MaxInt = std::numeric_limits<int>::max();

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Red, green, blue and alpha from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Clear, Red, Green, Yellow;
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// Not a number counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// From `a` at 0 to `b` at 1; `t` is clamped.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

float MoveTowards(float current, float target, float maxStep);

/// The direction of a vector, or zero for one too short to have any.
Vec3 Normalized(Vec3 vector);

/// Truncates towards zero and stops at the ends of the int range; not a number gives 0. Exact for wide integer sums.
int SaturateToInt(double value);
/// Rounds halves to the even neighbour.
inline float RoundHalfToEven(float value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return SaturateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return SaturateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return SaturateToInt(std::ceil(value)); }
inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<double>(a) + b); }

/// The length of a list as an int, the type of all indexes in the game.
template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}
template <class List>
constexpr bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}
/// The entry nearest to `index`. Throws for an empty list.
template <class List>
decltype(auto) ClampedAt(List& list, int index) {
    return list.at(std::max(0, std::min(index, Count(list) - 1)));
}

/// Roll about Z, then pitch about X, then yaw about Y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [-180, 180].
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +Z to `forward`, keeping +Y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace qs
