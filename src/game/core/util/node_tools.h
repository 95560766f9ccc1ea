#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace qs {

class Animator;
class ParticleSystem;

namespace Extentions {

/// Ends the tweens of a node and of all below it, active or not.
void KillAllTweensRecursively(Node& root, bool complete);

/// Clears an effect, pops its node back in and plays it anew.
/// Nothing in the game calls it yet.
void ResetParticle(Ref<ParticleSystem> particleSystem);

/// The number of a named layer, or -1.
int GetLayer(std::string_view layerName);
/// Does nothing for a layer that does not exist.
void SetLayerRecursively(Ref<Node> root, int layer);
void SetLayerRecursively(Ref<Node> root, std::string_view layerName);

/// Calls back whenever that clip ends. False without an animator that has it.
bool AddEndEventToClip(Ref<Animator> animator, std::string clipName, Callback<> onEnd);

}  // namespace Extentions

}  // namespace qs
