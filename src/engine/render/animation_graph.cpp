/*
 * Turns animation data into a graph that refers to clips, joints and parameters by index, and
 * samples its curves. Building throws an AssetError on a clip without length, keys out of order or
 * an unknown clip name. Clips are read before layers, because transitions look them up. Each graph
 * is built on first request and then kept under its name.
 */
#include "engine/render/animation_graph.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/context.h"

namespace qs {
namespace {

// -1 stands for absent, and the graph stores it where a name was left out.
int IndexOf(const auto& list, std::string_view name, auto nameOf) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The index of a name, which is added when it is new.
int Intern(std::vector<std::string>& names, const std::string& name) {
    if (const int index = IndexOf(names, name, std::identity{}); index >= 0) return index;
    names.push_back(name);
    return Count(names) - 1;
}

Vec3 ValueOf(const AnimationKey& key) { return {key[1], key[2], key[3]}; }

}  // namespace

// Needs at least one key, which the constructor ensures by leaving out empty tracks. Outside the
// keys the nearest end value holds.
Vec3 AnimationGraph::Curve::Sample(float time, bool linear) const {
    const AnimationKey* next = keys.data();
    const AnimationKey* const last = next + keys.size() - 1;
    if (time <= (*next)[0]) return ValueOf(*next);
    if (time >= (*last)[0]) return ValueOf(*last);
    while ((*next)[0] < time) ++next;
    // The returns above put `time` after the first key, so there is a key before `next`, and it
    // lies strictly earlier: the span is never zero. Eased, a quarter of the way gives 0.0625 *
    // 2.5 = 0.156.
    const float along = InverseLerp(next[-1][0], (*next)[0], time);
    return Lerp(ValueOf(next[-1]), ValueOf(*next), linear ? along : along * along * (3 - 2 * along));
}

AnimationGraph::AnimationGraph(const AnimationData& data, std::string_view file) {
    const auto require = [file](bool holds, std::string_view fault, std::string_view clip) {
        if (!holds) throw AssetError(fmt::format("{}: clip \"{}\" {}", file, clip, fault));
    };
    // Speeds, triggers and bools share one list, so the same name means the same parameter
    // everywhere.
    const auto parameter = [this](const std::string& name) { return name.empty() ? -1 : Intern(parameters, name); };
    const auto clipIndex = [&](const std::string& name) {
        require(name.empty() || FindClip(name) >= 0, "does not exist", name);
        return FindClip(name);
    };

    for (const auto& [name, source] : data.clips) {
        require(source.length > 0, "has no length", name);
        clips.push_back({name, source.length, source.loop, source.linear, parameter(source.speed), {}});
        for (const auto& [joint, track] : source.joints) {
            // A joint's channels are consecutive: move, turn, scale. The number moves on past an
            // empty track too, so that each kind keeps its offset.
            int channel = Intern(joints, joint) * ChannelsPerJoint;
            for (const auto* keys : {&track.move, &track.turn, &track.scale}) {
                // Sampling walks the keys forwards and relies on this order. Equal times are
                // allowed.
                require(std::ranges::is_sorted(*keys, {}, [](const AnimationKey& key) { return key[0]; }),
                        "has keys out of order", name);
                if (!keys->empty()) clips.back().curves.push_back({channel, *keys});
                ++channel;
            }
        }
    }
    for (const AnimationLayer& source : data.layers) {
        layers.push_back({clipIndex(source.start), source.weight, {}});
        for (const AnimationTransition& change : source.transitions) {
            layers.back().transitions.push_back({clipIndex(change.from), clipIndex(change.to),
                                                 parameter(change.trigger), parameter(change.when),
                                                 parameter(change.unless), change.fade});
        }
    }
}

int AnimationGraph::FindClip(std::string_view name) const { return IndexOf(clips, name, &Clip::name); }

int AnimationGraph::FindParameter(std::string_view name) const { return IndexOf(parameters, name, std::identity{}); }

const AnimationGraph& LoadAnimation(const std::string& name) {
    struct Cache : std::map<std::string, AnimationGraph> {};
    Cache& cache = Slot<Cache>();
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::string path = "animations/" + name + ".json";
    // A map never moves its entries, so the reference stays good when more are loaded. If building
    // throws, nothing is kept.
    return cache.try_emplace(name, LoadAsset<AnimationData>(path), path).first->second;
}

}  // namespace qs
