#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/animation_data.h"

namespace qs {

/// An animation file with its names turned into indexes; -1 stands for none.
struct AnimationGraph {
    /// A pose holds this many values for each joint: its move, turn and scale.
    static constexpr int ChannelsPerJoint = 3;

    struct Curve {
        int channel;  ///< Its place in a pose.
        std::vector<AnimationKey> keys;

        Vec3 Sample(float time, bool linear) const;
    };
    struct Clip {
        std::string name;
        float length;
        bool loop, linear;
        int speed;
        std::vector<Curve> curves;
    };
    struct Transition {
        int from, to, trigger, when, unless;
        float fade;
    };
    struct Layer {
        int start;
        float weight;
        std::vector<Transition> transitions;
    };

    /// Throws an error that begins with `file` for an unknown clip, a length of 0 or keys out of order.
    AnimationGraph(const AnimationData& data, std::string_view file);

    int FindClip(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    std::vector<std::string> joints;
    std::vector<std::string> parameters;
    std::vector<Clip> clips;
    std::vector<Layer> layers;
};

/// The graph of assets/animations/`name`.json, built once.
const AnimationGraph& LoadAnimation(const std::string& name);

}  // namespace qs
