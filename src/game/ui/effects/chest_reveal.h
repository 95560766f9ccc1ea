#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "game/ui/kit/panels.h"

namespace qs {

class ImageRoller;
class ManualGridLayout;

struct ChestRevealView {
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
    /// The grid that the cards fly into; it scrolls when they are many.
    Ref<Node> contentTransform;
    Ref<ManualGridLayout> contentManualGridLayout;
};

/// The overlay `name` over `layer`, with cards of `cardSize` in rows of `columns`.
ChestRevealView BuildChestRevealView(Node& layer, std::string name, Vec2 cardSize, int columns);

/// Plays the opening of a chest: the chest grows in, takes its colour, bursts open with a shine behind it, and the
/// cards of what it gave fly from the middle of the grid to their places. A tap first completes it, then closes it.
/// The owner makes the cards.
class ChestReveal final : public Component {
public:
    struct Cards {
        /// Puts a card for each reward under the grid, in order, and returns them.
        std::function<std::vector<Ref<Node>>()> spawn;
        /// Puts away every card shown.
        std::function<void()> despawnAll;
    };

    explicit ChestReveal(const ChestRevealView& view);

    /// The owner's cards.
    Cards cards;

    Sprite chestClosedSprite;
    Sprite chestOpenedSprite;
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
    /// Under the reveal while it runs; without one, the hint shows only once it has ended.
    std::string runningHint = "Tap to skip";
    std::string finishedHint = "Tap to close";
    /// After it has closed.
    std::function<void()> onClosed;

    void StartAnimation();
    /// Completes a running reveal, or closes a finished one.
    void OnSkipClicked();
    void CompleteAnimationNow();
    void ClosePanel();
    void MarkFinished();

    bool IsOpen() const { return view_.panel.IsShown(); }
    const ChestRevealView& View() const { return view_; }

private:
    void KillChestTweens();
    void StartShine();
    void ShowGlow();
    void DespawnAllCards();
    /// Places the cards at the middle of what the grid shows, at `scale`.
    void SpawnCards(Vec3 scale);
    void SpawnAndAnimateRewards();
    void OnOneCardAnimComplete(bool layoutNow);

    ChestRevealView view_;
    Sequence chestSeq;
    Tween cardsStartDelayTween_;
    std::vector<Ref<Node>> spawnedCards_;
    bool isAnimationFinished_ = false;
    int pendingCardCompletions_ = 0;
};

/// A tutorial's step over an open reveal: the whole reveal stands above the dimmer and the hand points at its caption
/// until the reveal has closed, however many taps that takes.
Task GuideThroughReveal(Ref<ChestReveal> reveal);

}  // namespace qs
