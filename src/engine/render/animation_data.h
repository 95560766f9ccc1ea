#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

namespace qs {

/// Seconds into the clip, then x, y and z.
using AnimationKey = std::array<float, 4>;

/// How one joint departs from its rest pose. A channel without keys is left to the layers below.
struct AnimationTrack {
    std::vector<AnimationKey> move;
    std::vector<AnimationKey> turn;  ///< Degrees.
    std::vector<AnimationKey> scale;
};
BOOST_DESCRIBE_STRUCT(AnimationTrack, (), (move, turn, scale))

struct AnimationClip {
    float length = 1;
    bool loop = false;
    bool linear = false;  ///< Otherwise it eases in and out of each key.
    std::string speed;    ///< A float parameter that multiplies its pace.
    std::map<std::string, AnimationTrack> joints;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (length, loop, linear, speed, joints))

/// A change of clip, made when all its conditions hold. Without a trigger it waits for a clip that does not loop to
/// end, unless it names that clip in `from` and has a condition.
struct AnimationTransition {
    std::string from;  ///< Empty: from any clip.
    std::string to;
    std::string trigger;
    std::string when;    ///< A bool that must be set.
    std::string unless;  ///< A bool that must be clear.
    float fade = 0.1f;
};
BOOST_DESCRIBE_STRUCT(AnimationTransition, (), (from, to, trigger, when, unless, fade))

/// Plays one clip at a time, over the layers before it.
struct AnimationLayer {
    std::string start;
    float weight = 1;
    std::vector<AnimationTransition> transitions;
};
BOOST_DESCRIBE_STRUCT(AnimationLayer, (), (start, weight, transitions))

/// A file under assets/animations/.
struct AnimationData {
    std::map<std::string, AnimationClip> clips;
    std::vector<AnimationLayer> layers;
};
BOOST_DESCRIBE_STRUCT(AnimationData, (), (clips, layers))

}  // namespace qs
