#pragma once

#include <string>

#include "engine/scene/node.h"

namespace qs {

class Animator;

/// A mount's model: it stands until the level starts, and walks from then on.
class Mount final : public Component {
public:
    Ref<Animator> mountAnimator;

    void HandleOnLevelStarted(int levelNo);
    void SetAnimationBool(std::string_view boolName, bool value);

private:
    void Start() override;
};

/// Puts the ridden mount under the lead troop in the runs that carry the meta game; raids and nobody ridden show none.
class MountEquipper final : public Component {
public:
    void HandleOnMountEquipped();

private:
    void Start() override;

    Ref<Node> shown_;
    int shownIndex_ = -1;
};

/// The ridden model of a mount, walking or not.
Mount& SpawnMountModel(Node& parent, const std::string& model);

}  // namespace qs
