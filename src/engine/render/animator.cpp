/*
 * Plays clips in layers and writes the blended result to the joints. Update scales the frame's
 * time and hands it to Advance, which takes at most one transition for each layer, moves the
 * playheads, clears the triggers, poses the joints and only then raises the events. Pose lays the
 * layers over the rest pose from first to last. The layers here run parallel to the graph's, and
 * clips and parameters are held as indexes into it.
 */
#include "engine/render/animator.h"

#include <fmt/format.h>

#include "engine/base/time.h"

namespace qs {

Animator::Animator(const AnimationGraph& graph) : graph_(graph), parameters_(graph.parameters.size()) {
    for (const auto& layer : graph.layers)
        layers_.push_back({.weight = layer.weight, .current = {.clip = layer.start}});
    // Three values in a row for each joint, so joint 2 has its move at 6, its turn at 7 and its
    // scale at 8.
    for (std::size_t i = 0; i < graph.joints.size(); ++i) rest_.insert(rest_.end(), {Vec3{0}, Vec3{0}, Vec3{1}});
    applied_ = rest_;
}

bool Animator::GetBool(std::string_view name) const {
    const int parameter = graph_.FindParameter(name);
    return parameter >= 0 && IsSet(parameter);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int parameter = graph_.FindParameter(name); parameter >= 0) parameters_[parameter] = value;
}

void Animator::SetTrigger(std::string_view name) {
    const int parameter = graph_.FindParameter(name);
    if (parameter >= 0 && std::ranges::count(triggers_, parameter) == 0) triggers_.push_back(parameter);
}

void Animator::Play(std::string_view clip, int layer, float startSeconds) {
    const int index = graph_.FindClip(clip);
    if (index < 0) throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Describe(), clip));
    LayerState& state = layers_.at(layer);
    // The new state has no previous clip and no fade left, which makes this a cut; only the weight
    // carries over.
    state = {.weight = state.weight, .current = {.clip = index, .time = startSeconds}};
}

std::string_view Animator::CurrentClip(int layer) const {
    const int clip = layers_.at(layer).current.clip;
    return clip < 0 ? std::string_view{} : graph_.clips[clip].name;
}

void Animator::Update() { Advance(speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta())); }

void Animator::OnEnable() {
    // Only once bound: the first time, the joints may still be being built.
    if (!bindings_.empty()) Pose();
}

void Animator::Advance(float seconds) {
    std::vector<int> ended;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerState& state = layers_[i];
        TakeTransition(graph_.layers[i], state);
        // Step comes first in the condition so that a layer of weight 0 still moves on, though the
        // end of its clip is not reported.
        if (Step(state.current, seconds) && state.weight > 0) ended.push_back(state.current.clip);
        if (state.fadeLeft > 0) Step(state.previous, seconds);
        state.fadeLeft = std::max(0.f, state.fadeLeft - seconds);
    }
    triggers_.clear();
    Pose();
    // A listener may call Play, as the ended clips are in a list of their own, and a trigger that
    // it sets lasts until the next step.
    for (int clip : ended) OnClipEnded.Invoke(graph_.clips[clip].name);
}

bool Animator::Allows(const AnimationGraph::Transition& transition, const Playhead& playhead) const {
    if (transition.from >= 0 && transition.from != playhead.clip) return false;
    if (transition.when >= 0 && !IsSet(transition.when)) return false;
    if (transition.unless >= 0 && IsSet(transition.unless)) return false;
    // A triggered transition may lead to the clip that is playing and so restart it. Without a
    // trigger that is refused, or the clip would restart at each step while the conditions hold.
    if (transition.trigger >= 0) return std::ranges::count(triggers_, transition.trigger) > 0;
    if (transition.to == playhead.clip) return false;
    // A transition that names its source and has a condition may cut in at any time; others wait
    // for a clip that does not loop to end.
    const bool interrupts = transition.from >= 0 && (transition.when >= 0 || transition.unless >= 0);
    return interrupts || playhead.clip < 0 || playhead.ended || graph_.clips[playhead.clip].loop;
}

void Animator::TakeTransition(const AnimationGraph::Layer& layer, LayerState& state) const {
    // A trigger is there for one step only, so it goes before conditions, which will still hold later.
    const AnimationGraph::Transition* chosen = nullptr;
    for (const auto& transition : layer.transitions) {
        // The first allowed transition wins, unless it has no trigger and a later one does.
        const bool outranks = !chosen || (chosen->trigger < 0 && transition.trigger >= 0);
        if (outranks && Allows(transition, state.current)) chosen = &transition;
    }
    if (!chosen) return;
    state.previous = std::exchange(state.current, {.clip = chosen->to});
    state.fadeLeft = state.fadeSeconds = chosen->fade;
}

bool Animator::Step(Playhead& playhead, float seconds) const {
    if (playhead.clip < 0 || playhead.ended) return false;
    const AnimationGraph::Clip& clip = graph_.clips[playhead.clip];
    playhead.time += seconds * (clip.speed < 0 ? 1 : parameters_[clip.speed].value_or(1));
    if (clip.loop) {
        // Wraps both ways: in a clip of 2 seconds, 2.5 becomes 0.5 and -0.5 becomes 1.5.
        playhead.time = glm::mod(playhead.time, clip.length);
    } else {
        playhead.ended = playhead.time >= clip.length;
    }
    return playhead.ended;
}

void Animator::Blend(const Playhead& playhead, float weight, std::vector<Vec3>& pose) const {
    if (playhead.clip < 0) return;
    const AnimationGraph::Clip& clip = graph_.clips[playhead.clip];
    for (const auto& curve : clip.curves) {
        pose[curve.channel] = Lerp(pose[curve.channel], curve.Sample(playhead.time, clip.linear), weight);
    }
}

// A missing joint still gets an empty binding, because Pose matches bindings to channels by their
// order.
void Animator::Bind() {
    for (const std::string& name : graph_.joints) {
        const Ref<Node> joint = node().FindDescendant(name);
        bindings_.push_back(joint ? Binding{joint, joint->LocalPosition(), joint->LocalRotation(), joint->Scale()}
                                  : Binding{});
    }
}

void Animator::Pose() {
    if (bindings_.empty()) Bind();
    pose_ = rest_;
    for (const LayerState& state : layers_) {
        if (state.weight <= 0) continue;
        // Both clips of a fade go over the same lower layers, so the copy is taken before the
        // current clip is blended in.
        if (state.fadeLeft > 0) fadingPose_ = pose_;
        Blend(state.current, state.weight, pose_);
        if (state.fadeLeft <= 0) continue;
        Blend(state.previous, state.weight, fadingPose_);
        // With 0.15 of 0.2 seconds left, the result is three quarters the previous clip.
        for (std::size_t i = 0; i < pose_.size(); ++i)
            pose_[i] = Lerp(pose_[i], fadingPose_[i], state.fadeLeft / state.fadeSeconds);
    }

    std::size_t channel = 0;
    for (const Binding& binding : bindings_) {
        if (Node* joint = binding.node.Get()) {
            // A channel is written only when its value differs from the last pose, so a joint that
            // no clip is moving is left as it is.
            const Vec3 *now = &pose_[channel], *before = &applied_[channel];
            if (now[0] != before[0]) joint->SetLocalPosition(binding.position + now[0]);
            if (now[1] != before[1]) joint->SetLocalRotation(binding.rotation * FromEuler(now[1]));
            if (now[2] != before[2]) joint->SetScale(binding.scale * now[2]);
        }
        channel += AnimationGraph::ChannelsPerJoint;
    }
    applied_.swap(pose_);
}

}  // namespace qs
