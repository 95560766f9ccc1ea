#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/render/shapes.h"

namespace qs {

/// Colours by the names that a model's parts use.
using Palette = std::map<std::string, Color>;

/// Copies of a part: each is `step` further on than the last, and turned by `turn` more round the parent's origin.
struct PartRepeat {
    int count = 1;
    Vec3 step{};
    Vec3 turn{};
};
BOOST_DESCRIBE_STRUCT(PartRepeat, (), (count, step, turn))

/// One branch of a model file; docs/content.md explains the members.
struct ModelPart {
    Shape shape = Shape::None;
    std::string model;
    std::string joint;
    Vec3 at{};
    Vec3 size{1, 1, 1};
    Vec3 turn{};
    float scale = 1;
    std::string color;
    float shade = 1;
    float glow = 0;
    int sides = 0;
    float top = 1;
    float hole = ShapeOptions{}.hole;
    bool mirror = false;
    PartRepeat repeat;
    std::vector<ModelPart> parts;
};
BOOST_DESCRIBE_STRUCT(ModelPart, (),
                      (shape, model, joint, at, size, turn, scale, color, shade, glow, sides, top, hole, mirror, repeat,
                       parts))

/// A file under assets/models/.
struct ModelData {
    Palette palette;
    float shadow = 0;  ///< Radius of the shadow on the ground.
    std::vector<ModelPart> parts;
};
BOOST_DESCRIBE_STRUCT(ModelData, (), (palette, shadow, parts))

/// Says which model to show, and how it is dressed and coloured.
struct ModelSpec {
    std::string model;                ///< Path under assets/models/, without the extension.
    Palette palette;                  ///< Holds over the models' own colours.
    std::vector<std::string> extras;  ///< Further models baked into it; their joints merge with those of the same name.
};
BOOST_DESCRIBE_STRUCT(ModelSpec, (), (model, palette, extras))

}  // namespace qs
