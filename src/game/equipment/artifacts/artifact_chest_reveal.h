#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/equipment/artifacts/artifact_rules.h"
#include "game/ui/effects/chest_reveal.h"

namespace qs {

/// One card of a reveal.
class ArtifactContentCardItemController final : public Component {
public:
    Ref<Text> rarityTMP;
    Ref<Text> nameTMP;
    Ref<Image> iconImage;
    Ref<Image> backgroundImage;

    void Init(const ArtifactItemDataSO& artifact);
};

/// Plays an opening of artifact chests, in the chest's own colours, with a card for each artifact that it gave.
class ArtifactChestAnimationController final : public MonoSingleton<ArtifactChestAnimationController> {
public:
    explicit ArtifactChestAnimationController(ChestReveal& reveal);

    /// The artifacts' ids, in the order shown.
    void SetRewardsCache(const std::vector<int>& artifactIds);
    void SetChestData(int chestId) { _chestId = chestId; }
    void StartAnimation();

    bool IsOpen() const { return reveal_->IsOpen(); }
    Ref<ChestReveal> Reveal() const { return reveal_; }

private:
    std::vector<Ref<Node>> SpawnCards();

    Ref<ChestReveal> reveal_;
    BasicPool<ArtifactContentCardItemController> cards_;
    std::vector<int> m_rewardsCache;
    int _chestId = -1;
};

ArtifactChestAnimationController& BuildArtifactChestReveal(Node& layer);

}  // namespace qs
