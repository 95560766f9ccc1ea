#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/ui/kit/panels.h"

namespace qs {

class ImageRoller;
class ManualGridLayout;
class MountCardController;

struct MountChestRevealView {
    kit::PanelView panel;
    Ref<ImageRoller> bgImageRoller;
    Ref<Image> chestImage;
    Ref<Image> shineImage;
    /// Grows out of the opened chest.
    Ref<Image> chestShineImage;
    Ref<Node> cardsPanelGo;
    Ref<Node> contentTransform;
    Ref<ManualGridLayout> contentManualGridLayout;
    /// The panel itself: the first tap shows the end at once, the next closes.
    Ref<Button> skipAnimationButton;
    Ref<Text> tapToCloseTMP;
};
MountChestRevealView BuildMountChestRevealView(Node& layer);

/// Shows what a mount chest gave: the chest grows, opens and shines, then the cards fly from its middle into a grid.
class MountChestAnimationController final : public MonoSingleton<MountChestAnimationController> {
public:
    explicit MountChestAnimationController(const MountChestRevealView& view);

    float cardFlyDuration = 0.35f;
    float cardStagger = 0.035f;
    float cardSpawnScale = 0.7f;
    float cardsStartDelay = 0.25f;

    /// The mounts shown, by their place in the mounts' table.
    void SetRewardsCache(std::vector<int> mountIds) { rewards_ = std::move(mountIds); }
    void StartAnimation();
    void OnSkipClicked();
    void CompleteAnimationNow();
    void ClosePanel();

    bool IsOpen() const { return view_.panel.IsShown(); }
    bool IsAnimationFinished() const { return isAnimationFinished_; }
    const MountChestRevealView& View() const { return view_; }

private:
    void ResetChest();
    void SpawnAndAnimateRewards();
    void SpawnCards(float scale);
    void StartShine();
    void OnOneCardAnimComplete(bool layoutNow);
    void KillAll();

    MountChestRevealView view_;
    BasicPool<MountCardController> cards_;
    std::vector<int> rewards_;
    std::vector<Ref<MountCardController>> spawnedCards_;
    Sequence chestSeq_;
    Tween cardsStartDelayTween_;
    Tween shineFade_;
    Tween glowGrow_;
    bool isAnimating_ = false;
    bool isAnimationFinished_ = false;
    int pendingCardCompletions_ = 0;
};

MountChestAnimationController& BuildMountChestAnimation(Node& layer);

}  // namespace qs
