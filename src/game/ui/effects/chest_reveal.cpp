/*
 * Builds the full-screen overlay of a chest opening and plays it. StartAnimation resets the view,
 * then runs one sequence for the chest whose last callback spawns the cards, and each card that
 * has grown counts down towards MarkFinished. A tap before that jumps to the same end state
 * through CompleteAnimationNow, and a tap after it closes the panel. isAnimationFinished_ decides
 * between the two, so each way of ending the animation has to go through MarkFinished. A coroutine
 * at the end leads a tutorial's hand through those taps.
 */
#include "game/ui/effects/chest_reveal.h"

#include "engine/async/wait.h"
#include "engine/ui/scroll_view.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/layout/manual_grid_layout.h"
#include "game/ui/screens/banner_room.h"

namespace qs {
namespace {

// Y runs upwards from the top edge, so ChestY is negative: the chest spans -180 to -480 and ends
// 120 above the cards, which start 600 down.
constexpr float ChestSize = 300, ChestY = -330, GlowSize = 1500, CardsTop = 600;
/// The hint's strip, over the screen's lower edge.
constexpr float HintBottom = 70, HintHeight = 50;
/// A longer list gets one more layout when its last card lands.
constexpr int LayoutAtLastCardAbove = 14;

}  // namespace

ChestRevealView BuildChestRevealView(Node& layer, std::string name, Vec2 cardSize, int columns) {
    ChestRevealView view{.panel = kit::Overlay(layer, std::move(name), Color::Hex(0x17152f, 0.96f))};
    Node& root = *view.panel.root;
    // The pattern, the window, the tap catcher and the hint are added to the root in that order,
    // which is also their drawing order. Only the window is scaled when the reveal opens, so the
    // pattern and the hint keep their size meanwhile.
    root.Add<KeepsBannersClear>();
    view.bgImageRoller = BuildRollingPattern(root);
    Node& window = kit::Area(root, "Window");
    view.panel.window = view.panel.body = window;
    Node& stage = kit::Area(window, "Stage", At::Top(720, 700));
    view.chestShineImage = kit::Glow(stage, Theme::Gold.WithAlpha(0.5f), At::Top(0, 0, 0, ChestY + GlowSize / 2));
    view.shineImage = kit::Rays(stage, Theme::Gold.WithAlpha(0.5f), At::Top(700, 700, 0, ChestY + 350 - ChestSize / 2));
    view.chestImage = kit::Icon(stage, "chest", At::Top(ChestSize, ChestSize, 0, ChestY + ChestSize / 2));
    // Their middles are their anchors, so that they grow and punch from there.
    for (const Ref<Image>& image : {view.chestImage, view.chestShineImage, view.shineImage}) {
        image->node().SetPivot({0.5f, 0.5f});
        image->node().SetAnchoredPosition({0, ChestY});
    }

    Node& cards = kit::Area(window, "Cards", At::Fill(20, 20, CardsTop, 150));
    view.cardsPanelGo = cards;
    ScrollView& scroll = kit::ScrollArea(cards);
    view.contentTransform = scroll.content;
    auto& grid = scroll.content->Add<ManualGridLayout>();
    grid.cellSize = cardSize;
    grid.spacing = {Theme::Gap, Theme::Gap};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = TextAnchor::UpperCenter;
    grid.centerFewMax = columns;
    grid.autoResizeContent = grid.autoResizeY = true;
    view.contentManualGridLayout = grid;

    // Over everything, so that a tap on a card also skips.
    Image& catcher = kit::Named("TapToClose", kit::Box(root, Color{.a = 0}));
    // The catcher is fully transparent, yet it has to receive the taps for the whole screen.
    catcher.raycastTarget = true;
    view.skipAnimationButton = kit::Tappable(catcher);
    view.skipAnimationTMP = kit::Label(root, "", 34, At::BottomStrip(HintHeight, HintBottom));
    return view;
}

ChestReveal::ChestReveal(const ChestRevealView& view) : view_(view) {
    view_.skipAnimationButton->onClickBound.Add(this, &ChestReveal::OnSkipClicked);
}

// Everything a previous run may have left behind is reset here, so the same reveal can be played
// again.
void ChestReveal::StartAnimation() {
    isAnimationFinished_ = false;
    pendingCardCompletions_ = 0;
    view_.bgImageRoller->RollBy({0.1f, -0.1f}, 1, true);
    view_.panel.root->SetAsLastSibling();
    view_.panel.Show();
    Node& window = *view_.panel.window;
    Tween::KillAll(window);
    window.SetScale(0);
    Tween::Scale(window, 1, 0.2f);
    Text& hint = *view_.skipAnimationTMP;
    Tween::KillAll(hint.node());
    hint.SetText(runningHint);
    // With no running hint the label is shrunk to nothing, which MarkFinished later takes as the
    // sign to pop it in.
    hint.node().SetScale(runningHint.empty() ? 0 : 1);
    Node& cardsPanel = *view_.cardsPanelGo;
    Tween::KillAll(cardsPanel);
    cardsPanel.SetActive(false);
    cardsPanel.SetScale(0);

    KillChestTweens();
    Node& chest = view_.chestImage->node();
    chest.SetScale(0);
    view_.chestImage->color = chestBaseColor;
    view_.chestImage->sprite = chestClosedSprite;
    view_.shineImage->node().SetActive(false);
    // The fade in StartShine swings between the alpha it finds and shineFadeEndValue. A run that
    // was stopped halfway leaves a lower alpha, which would narrow the swing.
    view_.shineImage->color.a = 1;
    view_.chestShineImage->node().SetSize({0, 0});
    view_.chestShineImage->node().SetActive(false);
    DespawnAllCards();

    chestSeq.Kill();
    // With the default durations the chest is full size at 0.3 s, coloured at 0.55 s, swaps to the
    // open sprite at 0.75 s while squeezed to 0.8, and finishes its punch at 1.1 s. Then the shine
    // starts and the cards are spawned.
    chestSeq =
        Sequence(this)
            .Append(Tween::Scale(chest, 1, chestRectScaleDuration).SetEase(chestRectScaleEase))
            .Append(Tween::Tint(*view_.chestImage, chestToColor, chestImageColorDuration).SetEase(chestImageColorEase))
            .Append(Tween::Scale(chest, chestRectScaleValueTwo, chestRectScaleDurationTwo)
                        .SetEase(chestRectScaleEaseTwo)
                        .OnComplete(this, [this] { view_.chestImage->sprite = chestOpenedSprite; }))
            .Append(Tween::Scale(chest, chestRectScaleValueThree, chestRectScaleDurationThree)
                        .SetEase(chestRectScaleEaseThree))
            .Append(Tween::PunchScale(chest, 0.5f, 0.2f, 10, 1)
                        .OnComplete(this,
                                    [this] {
                                        ShowGlow();
                                        // This growth is a tween of its own, outside chestSeq, so
                                        // killing the sequence does not stop it; KillChestTweens
                                        // does.
                                        Tween::SizeDelta(view_.chestShineImage->node(), {GlowSize, GlowSize}, 0.5f);
                                    }))
            .AppendCallback(this, [this] { StartShine(); })
            .AppendCallback(this, [this] {
                view_.cardsPanelGo->SetActive(true);
                Tween::Scale(*view_.cardsPanelGo, 1, 0.2f);
                SpawnAndAnimateRewards();
            });
}

// Scale, size and rotation tweens belong to the nodes, tint and fade tweens to the images, so both
// have to be killed. chestSeq is not touched here; callers kill it themselves.
void ChestReveal::KillChestTweens() {
    Tween::KillAll(view_.chestImage->node());
    Tween::KillAll(view_.chestImage);
    Tween::KillAll(view_.shineImage->node());
    Tween::KillAll(view_.shineImage);
    Tween::KillAll(view_.chestShineImage->node());
}

void ChestReveal::ShowGlow() { view_.chestShineImage->node().SetActive(true); }

// Neither tween ends by itself, so KillChestTweens must run before this is called again, or two
// turns and two fades would work on the same image. The turn is relative and incremental, so it
// carries on without jumping back at each loop.
void ChestReveal::StartShine() {
    Node& shine = view_.shineImage->node();
    shine.SetActive(true);
    Tween::LocalRotate(shine, {0, 0, shineRotateEndValue}, shineRotateDuration)
        .Relative()
        .SetEase(Ease::Linear)
        .SetLoops(Forever, Loop::Incremental);
    Tween::Fade(*view_.shineImage, shineFadeEndValue, shineFadeEndDuration)
        .SetEase(shineFadeEndEase)
        .SetLoops(Forever, Loop::Yoyo);
}

void ChestReveal::SpawnCards(Vec3 scale) {
    const ManualGridLayout& grid = *view_.contentManualGridLayout;
    const Vec2 room = view_.cardsPanelGo->Size();
    // The position is that of the card's top left corner, hence half a cell less than the middle.
    // With a grid 680 wide, a room 900 high and cells of 200 by 220, it is (240, -340). The height
    // comes from the panel and not from the grid, which may be taller than what can be seen.
    const Vec2 centre{(grid.node().Size().x - grid.cellSize.x) / 2, -(room.y - grid.cellSize.y) / 2};
    spawnedCards_ = cards.spawn ? cards.spawn() : std::vector<Ref<Node>>{};
    for (const Ref<Node>& card : spawnedCards_) {
        Tween::KillAll(*card);
        // Moving each card to the end in turn leaves the siblings in the order of spawnedCards_,
        // so the planned positions match by index.
        card->SetAsLastSibling();
        card->SetAnchor({0, 1});
        card->SetPivot({0, 1});
        card->SetAnchoredPosition(centre);
        card->SetScale(scale);
    }
}

void ChestReveal::SpawnAndAnimateRewards() {
    ManualGridLayout& grid = *view_.contentManualGridLayout;
    SpawnCards(cardSpawnScale);
    const std::vector<Vec2> planned = grid.GetPlannedChildAnchoredPositions();
    // The grid grows to hold them all, while each card still starts in the middle.
    std::vector<Vec2> starts;
    for (const Ref<Node>& card : spawnedCards_) starts.push_back(card->AnchoredPosition());
    grid.LayoutNow();
    for (int i = 0; i < Count(spawnedCards_); ++i) {
        // LayoutNow has just put the cards in their final places, so the saved start and the small
        // scale are set again before the flight.
        spawnedCards_[i]->SetAnchoredPosition(starts[i]);
        spawnedCards_[i]->SetScale(cardSpawnScale);
    }
    const int k = std::min(Count(spawnedCards_), Count(planned));
    // Without cards no completion would ever arrive, and the reveal would never count as finished.
    if (k == 0) return MarkFinished();
    pendingCardCompletions_ = k;
    cardsStartDelayTween_.Kill();
    cardsStartDelayTween_ =
        Tween::Delay(this, cardsStartDelay, [this, planned, k] {
            for (int i = 0; i < k; ++i) {
                Node& card = *spawnedCards_[i];
                Tween::KillAll(card);
                // All start together; a later card takes longer to land.
                const float stagger = cardStagger * static_cast<float>(i);
                // By default the first card flies for 0.35 s and the eleventh for 0.35 + 10 *
                // 0.035 = 0.7 s.
                Tween::AnchoredMove(card, planned[i], stagger + cardFlyDuration).SetEase(cardFlyEase);
                const bool layoutNow = k > LayoutAtLastCardAbove && i == k - 1;
                // The scale ends a tenth of cardFlyDuration before the move does, and it is the
                // end of the scale that counts the card as done. With 15 cards the last one, at
                // index 14, also asks for a layout; with 14 none does.
                Tween::Scale(card, 1, stagger + 0.9f * cardFlyDuration)
                    .SetEase(Ease::OutBack)
                    .OnComplete(this, [this, layoutNow] { OnOneCardAnimComplete(layoutNow); });
            }
        }).Unscaled();
}

void ChestReveal::OnOneCardAnimComplete(bool layoutNow) {
    if (layoutNow) view_.contentManualGridLayout->LayoutNow();
    if (--pendingCardCompletions_ <= 0) MarkFinished();
}

// From here on a tap closes the reveal. The hint pops in only if it was hidden for want of a
// running text; CompleteAnimationNow has already set it to full scale.
void ChestReveal::MarkFinished() {
    isAnimationFinished_ = true;
    Text& hint = *view_.skipAnimationTMP;
    hint.SetText(finishedHint);
    if (hint.node().Scale().x < 1) Tween::Scale(hint.node(), 1, 0.25f).SetEase(Ease::OutBack);
}

void ChestReveal::OnSkipClicked() {
    if (isAnimationFinished_) {
        ClosePanel();
    } else {
        CompleteAnimationNow();
    }
}

void ChestReveal::CompleteAnimationNow() {
    // The sequence and the delay are stopped first, so that no callback of theirs spawns or moves
    // cards after this.
    chestSeq.Kill();
    KillChestTweens();
    cardsStartDelayTween_.Kill();
    Tween::KillAll(*view_.panel.window);
    view_.panel.window->SetScale(1);
    view_.chestImage->node().SetScale(1);
    view_.chestImage->color = chestToColor;
    view_.chestImage->sprite = chestOpenedSprite;
    ShowGlow();
    view_.chestShineImage->node().SetSize({GlowSize, GlowSize});
    StartShine();
    Tween::KillAll(*view_.cardsPanelGo);
    view_.cardsPanelGo->SetActive(true);
    view_.cardsPanelGo->SetScale(1);
    // The tap may come before any card exists or while some are in flight. Starting again from
    // none covers both, and killing the flights keeps their completions from being counted later.
    DespawnAllCards();
    SpawnCards(Vec3(1));
    view_.contentManualGridLayout->LayoutNow();
    Tween::KillAll(view_.skipAnimationTMP->node());
    view_.skipAnimationTMP->node().SetScale(1);
    MarkFinished();
}

// Tweens are killed before the owner takes the cards back, so none goes on moving a card that is
// used again. The owner's despawnAll is called even when nothing was spawned, as on the first
// start.
void ChestReveal::DespawnAllCards() {
    for (const Ref<Node>& card : spawnedCards_) {
        if (card) Tween::KillAll(*card);
    }
    spawnedCards_.clear();
    if (cards.despawnAll) cards.despawnAll();
}

// The cards are not put away here; the next StartAnimation does that. onClosed comes last, so
// nothing here undoes what the owner starts from it.
void ChestReveal::ClosePanel() {
    view_.bgImageRoller->StopRoll();
    chestSeq.Kill();
    cardsStartDelayTween_.Kill();
    KillChestTweens();
    view_.panel.Hide();
    if (onClosed) onClosed();
}

Task GuideThroughReveal(Ref<ChestReveal> reveal) {
    HandIndicatorManager& hand = *HandIndicatorManager::Instance();
    hand.LockRaycastTarget();
    // The reference is tested again after each tap, since the reveal may have gone during the
    // wait.
    while (reveal && reveal->IsOpen()) {
        const Ref<Button> button = reveal->View().skipAnimationButton;
        // The fingertip on the hint, from the middle of the control that covers the screen.
        const Vec2 hint{0, HintBottom + HintHeight / 2 - button->node().Size().y / 2};
        // On a control 1280 high the hint's y is 70 + 25 - 640 = -545.
        hand.CreateHandIndicator(hint, *button, reveal->View().panel.root);
        co_await Clicked(button);
        // The tap has already put the reveal back under the dimmer: lift it again at once, or close.
        hand.DestroyHandIndicator();
        hand.ReleaseRect();
    }
}

}  // namespace qs
