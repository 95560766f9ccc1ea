#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/animation_graph.h"
#include "engine/scene/node.h"

namespace qs {

/// Poses the named nodes below its own (a model's joints, or parts of a screen) from a file in assets/animations/.
/// Parameters that the file does not use, and joints that are not there, are ignored.
class Animator final : public Component {
public:
    explicit Animator(const std::string& animation) : Animator(LoadAnimation(animation)) {}
    /// The graph must outlive it.
    explicit Animator(const AnimationGraph& graph);

    /// Raised with the clip's name when one that does not loop reaches its end.
    Event<std::string> OnClipEnded;
    float speed = 1;
    bool unscaledTime = false;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const;
    /// A speed parameter counts as 1 until it is set.
    void SetFloat(std::string_view name, float value);
    /// Every layer sees it at the next step, after which it is gone.
    void SetTrigger(std::string_view name);

    int LayerCount() const { return Count(layers_); }
    /// Read by tests; nothing in the game asks for it yet.
    float GetLayerWeight(int layer) const { return layers_.at(layer).weight; }
    void SetLayerWeight(int layer, float weight) { layers_.at(layer).weight = Clamp01(weight); }

    bool HasClip(std::string_view clip) const { return graph_.FindClip(clip) >= 0; }
    /// Cuts to a clip, `startSeconds` into it. Throws for an unknown name.
    void Play(std::string_view clip, int layer = 0, float startSeconds = 0);
    /// The clip that the layer shows now; read by tests, nothing in the game asks for it yet.
    std::string_view CurrentClip(int layer = 0) const;
    /// Moves on and poses the joints; each frame does this by itself.
    void Advance(float seconds);

private:
    struct Playhead {
        int clip = -1;
        float time = 0;
        bool ended = false;
    };
    struct LayerState {
        float weight = 1;
        Playhead current, previous;
        float fadeLeft = 0, fadeSeconds = 0;
    };
    /// A joint and its rest pose.
    struct Binding {
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void Update() override;
    /// Switched on again, it shows its pose at once rather than the one it had when switched off: a component that is
    /// switched on during a frame has its first update in the next one, after this frame is drawn.
    void OnEnable() override;
    void Bind();
    bool IsSet(int parameter) const { return parameters_[parameter].value_or(0) != 0; }
    bool Allows(const AnimationGraph::Transition& transition, const Playhead& playhead) const;
    void TakeTransition(const AnimationGraph::Layer& layer, LayerState& state) const;
    /// Whether the clip ended in this step.
    bool Step(Playhead& playhead, float seconds) const;
    void Blend(const Playhead& playhead, float weight, std::vector<Vec3>& pose) const;
    void Pose();

    const AnimationGraph& graph_;
    std::vector<std::optional<float>> parameters_;
    std::vector<int> triggers_;
    std::vector<LayerState> layers_;
    std::vector<Binding> bindings_;
    std::vector<Vec3> rest_, pose_, fadingPose_, applied_;
};

}  // namespace qs
