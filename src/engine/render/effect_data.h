#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/render/shapes.h"

namespace qs {

/// Which way a particle is turned.
enum class ParticleFacing { Tumble, Camera, Upright, Motion };
BOOST_DESCRIBE_ENUM(ParticleFacing, Tumble, Camera, Upright, Motion)

/// One kind of particle in an effect; docs/content.md explains the members. A `Vec2` is a range to draw from.
struct EmitterData {
    Shape shape = Shape::None;  ///< None is a soft round blot.
    ParticleFacing facing = ParticleFacing::Tumble;
    int burst = 0;
    float rate = 0;
    Vec2 life{0.5f, 0.5f};
    Vec2 size{0.3f, 0.3f};
    Vec3 stretch{1, 1, 1};
    std::vector<float> sizeOverLife{1, 1, 0};
    std::vector<float> alphaOverLife{1};
    std::vector<Color> colors{Color::White};
    float glow = 1;
    Vec3 at;
    Vec3 area;
    Vec2 speed;
    Vec3 spread{1, 1, 1};
    Vec3 velocity;
    float gravity = 0;
    float drag = 0;
    float spin = 0;
    bool leftBehind = false;
};
BOOST_DESCRIBE_STRUCT(EmitterData, (),
                      (shape, facing, burst, rate, life, size, stretch, sizeOverLife, alphaOverLife, colors, glow, at,
                       area, speed, spread, velocity, gravity, drag, spin, leftBehind))

/// A file under assets/effects/.
struct EffectData {
    float duration = 0;  ///< How long the emitters keep up their `rate`.
    bool loop = false;
    std::vector<EmitterData> emitters;
};
BOOST_DESCRIBE_STRUCT(EffectData, (), (duration, loop, emitters))

}  // namespace qs
