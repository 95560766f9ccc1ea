/*
 * Works on whole subtrees of nodes: ends their tweens, replays their particle effects and sets
 * their layers, and also ties a callback to a clip's end. The functions that take a Ref accept an
 * empty one. Both ways of setting a layer end in the numeric overload, which holds the range
 * check.
 */
#include "game/core/util/node_tools.h"

#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/util/layers.h"

namespace qs::Extentions {
namespace {

constexpr int LayerCount = 32;
constexpr float ParticlePopSeconds = 0.05f;

}  // namespace

void KillAllTweensRecursively(Node& root, bool complete) {
    if (complete) return Tween::CompleteTree(root);
    Tween::KillAll(root);
    for (const Ref<Node>& child : root.Children()) KillAllTweensRecursively(*child, false);
}

void ResetParticle(Ref<ParticleSystem> particleSystem) {
    if (!particleSystem) return;
    Node& node = particleSystem->node();
    const auto effects = node.GetAllInChildren<ParticleSystem>();
    for (const auto& effect : effects) effect->Clear();

    // An earlier pop still running would fight the new one over the scale, so it ends first. The
    // node then waits 0.05 s at scale 0 and grows for 0.05 s, so the effects start about 0.1 s
    // after the call.
    Tween::KillAll(node);
    node.SetScale(0);
    Tween::Scale(node, 1, ParticlePopSeconds)
        .SetDelay(ParticlePopSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete(node, [effects] {
            for (const auto& effect : effects) {
                if (effect) effect->Play();
            }
        });
}

int GetLayer(std::string_view layerName) {
    if (layerName == "Default") return 0;
    return layerName == "Damagable" ? DamagableLayer : -1;
}

void SetLayerRecursively(Ref<Node> root, int layer) {
    if (!root || layer < 0 || layer >= LayerCount) return;
    root->layer = layer;
    for (const Ref<Node>& child : root->Children()) SetLayerRecursively(child, layer);
}

void SetLayerRecursively(Ref<Node> root, std::string_view layerName) {
    const int layer = GetLayer(layerName);
    // The -1 of an unknown name goes on to the numeric overload, whose range check drops it.
    if (layer < 0) Log::Warning("Layer bulunamadı: {}", layerName);
    SetLayerRecursively(root, layer);
}

bool AddEndEventToClip(Ref<Animator> animator, std::string clipName, Callback<> onEnd) {
    if (!animator || !animator->HasClip(clipName)) return false;
    animator->OnClipEnded.Add(animator, [clipName = std::move(clipName), onEnd](const std::string& ended) {
        // The event also reports other clips of this animator, so the name picks out the wanted
        // one.
        if (ended == clipName) onEnd();
    });
    return true;
}

}  // namespace qs::Extentions
