#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/model_data.h"

namespace qs {

/// A movable piece of a model, with all the parts that are fixed to it as one mesh.
struct BakedJoint {
    std::string name;
    int parent = -1;
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
    MeshPtr mesh;  ///< None for an empty joint.
};

/// A model ready to draw. Joint 0 is its root; parents come before their children.
struct BakedModel {
    std::vector<BakedJoint> joints;
    float shadow = 0;

    /// For tests; nothing in the game counts them.
    int TriangleCount() const;
};

/// Finds a model file by its name.
using ModelSource = std::function<const ModelData&(const std::string&)>;

/// Throws an error that names the model for an unknown colour or a model that contains itself.
BakedModel BakeModel(const ModelSpec& spec, const ModelSource& source);

/// The model from the assets, baked on first use and kept for the process.
const BakedModel& LoadModel(const ModelSpec& spec);

}  // namespace qs
