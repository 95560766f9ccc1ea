#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/equipment/artifacts/artifact_rules.h"
#include "game/ui/kit/panels.h"

namespace qs {

class ImageRoller;
class ManualGridLayout;

/// One card of a reveal.
class ArtifactContentCardItemController final : public Component {
public:
    Ref<Text> rarityTMP;
    Ref<Text> nameTMP;
    Ref<Image> iconImage;
    Ref<Image> backgroundImage;

    void Init(const ArtifactItemDataSO& artifact);
};

struct ArtifactChestRevealView {
    kit::PanelView panel;
    Ref<ImageRoller> bgImageRoller;
    Ref<Image> chestImage;
    /// Turns behind the open chest.
    Ref<Image> shineImage;
    /// Grows behind the chest as it bursts.
    Ref<Image> chestShineImage;
    /// Covers the reveal: the first tap completes it, the next closes it.
    Ref<Button> skipAnimationButton;
    Ref<Text> skipAnimationTMP;
    Ref<Node> cardsPanelGo;
    Ref<ManualGridLayout> contentManualGridLayout;
};

/// Plays an opening of artifact chests: the chest grows in, takes its colour, bursts open with a shine behind it, and
/// the cards fly from the middle of the grid to their places.
class ArtifactChestAnimationController final : public MonoSingleton<ArtifactChestAnimationController> {
public:
    explicit ArtifactChestAnimationController(const ArtifactChestRevealView& view);

    // The chest's steps, one after the other.
    Color chestBaseColor = Color::Hex(0x5a5570);
    Color chestToColor = Color::White;
    float chestRectScaleDuration = 0.3f;
    Ease chestRectScaleEase = Ease::OutBack;
    float chestImageColorDuration = 0.25f;
    Ease chestImageColorEase = Ease::Linear;
    float chestRectScaleValueTwo = 0.8f;
    float chestRectScaleDurationTwo = 0.2f;
    Ease chestRectScaleEaseTwo = Ease::InQuad;
    float chestRectScaleValueThree = 1.15f;
    float chestRectScaleDurationThree = 0.15f;
    Ease chestRectScaleEaseThree = Ease::OutBack;
    // The shine turns and breathes forever.
    float shineRotateEndValue = -360;
    float shineRotateDuration = 8;
    float shineFadeEndValue = 0.4f;
    float shineFadeEndDuration = 1.2f;
    Ease shineFadeEndEase = Ease::InOutSine;
    // The cards.
    float cardFlyDuration = 0.35f;
    Ease cardFlyEase = Ease::OutCubic;
    float cardStagger = 0.035f;
    Vec3 cardSpawnScale{0.7f, 0.7f, 1};
    float cardsStartDelay = 0.25f;

    /// The artifacts' ids, in the order shown.
    void SetRewardsCache(const std::vector<int>& artifactIds);
    void SetChestData(int chestId) { _chestId = chestId; }
    void StartAnimation();
    /// Completes a running reveal, or closes a finished one.
    void OnSkipClicked();
    void CompleteAnimationNow();
    void ClosePanel();

    bool IsOpen() const { return view_.panel.IsShown(); }
    bool IsAnimating() const { return _isAnimating; }
    const ArtifactChestRevealView& View() const { return view_; }
    int ShownCardCount() const { return Count(_spawnedCards); }

private:
    Sprite ChestSprite(bool isOpen) const;
    void KillChestTweens();
    void StartShine();
    void ShowGlow();
    void DespawnAllCards();
    /// Places the cards at the grid's middle, and tells where each will go.
    std::vector<Vec2> SpawnCards(Vec3 scale);
    void SpawnAndAnimateRewards();
    void SpawnCardsImmediateToTargets();
    void OnOneCardAnimComplete(bool layoutNow);
    void MarkFinished();

    ArtifactChestRevealView view_;
    BasicPool<ArtifactContentCardItemController> cards_;
    Sequence chestSeq;
    Tween _cardsStartDelayTween;
    std::vector<int> m_rewardsCache;
    std::vector<Ref<ArtifactContentCardItemController>> _spawnedCards;
    bool _isAnimating = false;
    bool _isAnimationFinished = false;
    int _pendingCardCompletions = 0;
    int _chestId = -1;
};

ArtifactChestAnimationController& BuildArtifactChestReveal(Node& layer);

}  // namespace qs
