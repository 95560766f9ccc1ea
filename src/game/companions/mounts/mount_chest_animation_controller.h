#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/ui/effects/chest_reveal.h"

namespace qs {

class MountCardController;

/// Shows what a mount chest gave: the chest grows, opens and shines, then a card for each mount flies from its middle
/// into a grid. The tab bar stays out of the way while it is open.
class MountChestAnimationController final : public MonoSingleton<MountChestAnimationController> {
public:
    explicit MountChestAnimationController(ChestReveal& reveal);

    /// The mounts shown, by their place in the mounts' table.
    void SetRewardsCache(std::vector<int> mountIds) { rewards_ = std::move(mountIds); }
    void StartAnimation();

    bool IsOpen() const { return reveal_->IsOpen(); }
    Ref<ChestReveal> Reveal() const { return reveal_; }

private:
    std::vector<Ref<Node>> SpawnCards();

    Ref<ChestReveal> reveal_;
    BasicPool<MountCardController> cards_;
    std::vector<int> rewards_;
};

MountChestAnimationController& BuildMountChestAnimation(Node& layer);

}  // namespace qs
