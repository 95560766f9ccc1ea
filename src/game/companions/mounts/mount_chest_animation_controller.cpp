#include "game/companions/mounts/mount_chest_animation_controller.h"

#include "game/companions/mounts/mount_card_controller.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/core/game_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/kit/kit.h"
#include "game/ui/layout/manual_grid_layout.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {
namespace {

constexpr float ChestSize = 300, ChestY = 330, GlowSize = 1500;
constexpr Color ChestBaseColor = Color::Hex(0x8a86b8), ChestToColor = Color::White;
constexpr Vec2 CardCell{150, 200};
constexpr float CardGap = 14;
constexpr int CardColumns = 4;
/// A longer list gets one more layout when its last card lands.
constexpr int CardsLaidOutAsTheyFly = 14;

const MountDataSO* MountAt(int id) {
    const auto& rows = Config().mountDataSOs.Rows();
    return HasIndex(rows, id) ? &rows[id] : nullptr;
}

}  // namespace

MountChestRevealView BuildMountChestRevealView(Node& layer) {
    MountChestRevealView view{.panel = kit::Overlay(layer, "MountChestReveal", Color::Hex(0x17152f))};
    view.bgImageRoller = BuildRollingPattern(*view.panel.root);
    Node& stage = kit::Area(view.panel.root, "Stage", At::Center(720, 1280));
    view.panel.window = view.panel.body = stage;
    view.chestShineImage = kit::Glow(stage, Theme::Gold.WithAlpha(0.35f), At::Center(0, 0, 0, ChestY));
    view.shineImage = kit::Rays(stage, Theme::Gold.WithAlpha(0.5f), At::Center(620, 620, 0, ChestY));
    view.chestImage = kit::Icon(stage, "mount_chest", At::Center(ChestSize, ChestSize, 0, ChestY));

    Node& cards = kit::Area(stage, "Cards", At::Fill(0, 0, 1280 / 2 - ChestY + ChestSize / 2 + 10, 120));
    view.cardsPanelGo = cards;
    Node& content = kit::Area(cards, "Content", At::Fill(20));
    view.contentTransform = content;
    ManualGridLayout& grid = content.Add<ManualGridLayout>();
    grid.cellSize = CardCell;
    grid.spacing = Vec2(CardGap);
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = CardColumns;
    grid.childAlignment = TextAnchor::UpperCenter;
    grid.centerFewMax = CardColumns;
    view.contentManualGridLayout = grid;

    view.tapToCloseTMP = kit::Label(stage, "Tap to continue", 32, At::Bottom(640, 44, 0, 60));
    // A tap anywhere on the panel, a card too, comes up to it.
    view.skipAnimationButton = kit::Tappable(view.panel.root);
    return view;
}

MountChestAnimationController::MountChestAnimationController(const MountChestRevealView& view) : view_(view) {
    cards_ = {BuildMountCard, *view_.contentTransform, 0};
    view_.skipAnimationButton->onClickBound.Add(this, &MountChestAnimationController::OnSkipClicked);
}

void MountChestAnimationController::StartAnimation() {
    KillAll();
    isAnimating_ = true;
    isAnimationFinished_ = false;
    pendingCardCompletions_ = 0;
    view_.bgImageRoller->RollBy({0.1f, -0.1f}, 1, true);
    view_.panel.root->SetAsLastSibling();
    view_.panel.Show();
    // Out of the way also while a tutorial lifts the reveal above the dimmer, and the tab bar with it.
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->HideNavigationBar();
    view_.panel.window->SetScale(0);
    Tween::Scale(view_.panel.window, 1, 0.2f);
    view_.cardsPanelGo->SetScale(0);
    view_.tapToCloseTMP->node().SetScale(0);
    cards_.CloseAll();
    spawnedCards_.clear();
    ResetChest();
    PlaySound(Sound::Whoosh);

    Node& chest = view_.chestImage->node();
    chestSeq_ = Sequence(this)
                    .Append(Tween::Scale(chest, 1, 0.35f).SetEase(Ease::OutBack))
                    .Append(Tween::Tint(view_.chestImage, ChestToColor, 0.2f))
                    .Append(Tween::Scale(chest, 1.25f, 0.2f).SetEase(Ease::InSine))
                    .AppendCallback(this, [this] { view_.chestImage->sprite = "mount_chest_open"; })
                    .Append(Tween::Scale(chest, 1, 0.15f).SetEase(Ease::OutSine))
                    .Append(Tween::PunchScale(chest, 0.5f, 0.2f, 10, 1))
                    .AppendCallback(this, [this] {
                        view_.chestShineImage->node().SetActive(true);
                        glowGrow_ = Tween::SizeDelta(view_.chestShineImage, Vec2(GlowSize), 0.5f);
                        StartShine();
                        view_.cardsPanelGo->SetActive(true);
                        Tween::Scale(view_.cardsPanelGo, 1, 0.2f);
                        SpawnAndAnimateRewards();
                    });
}

void MountChestAnimationController::ResetChest() {
    Node& chest = view_.chestImage->node();
    chest.SetScale(0);
    view_.chestImage->color = ChestBaseColor;
    view_.chestImage->sprite = "mount_chest";
    view_.shineImage->node().SetActive(false);
    view_.shineImage->color.a = 1;
    view_.chestShineImage->node().SetSizeDelta({});
    view_.chestShineImage->node().SetActive(false);
}

void MountChestAnimationController::StartShine() {
    view_.shineImage->node().SetActive(true);
    shineFade_ = Tween::Fade(view_.shineImage, 0.35f, 1.2f).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

void MountChestAnimationController::SpawnCards(float scale) {
    for (const int id : rewards_) {
        const MountDataSO* mount = MountAt(id);
        if (!mount) continue;
        MountCardController& card = cards_.GetInstance();
        card.node().SetAsLastSibling();
        card.Init(*mount);
        card.node().SetScale(scale);
        spawnedCards_.push_back(card);
    }
}

void MountChestAnimationController::SpawnAndAnimateRewards() {
    SpawnCards(cardSpawnScale);
    if (spawnedCards_.empty()) {
        OnOneCardAnimComplete(false);
        return;
    }
    ManualGridLayout& grid = *view_.contentManualGridLayout;
    // Also pins the cards by their top left corners, as the places are.
    grid.LayoutNow();
    const std::vector<Vec2> places = grid.GetPlannedChildAnchoredPositions();
    const Vec2 centre = view_.contentTransform->Size() / 2.f;
    for (const Ref<MountCardController>& card : spawnedCards_) {
        card->node().SetAnchoredPosition({centre.x - CardCell.x / 2, -centre.y + CardCell.y / 2});
    }
    const int flights = places.empty() ? Count(spawnedCards_) : std::min(Count(spawnedCards_), Count(places));
    pendingCardCompletions_ = flights;
    cardsStartDelayTween_ =
        Tween::Delay(this, cardsStartDelay, [this, places, flights] {
            for (int j = 0; j < flights; ++j) {
                Node& card = spawnedCards_[j]->node();
                const float seconds = cardStagger * static_cast<float>(j) + cardFlyDuration;
                const Vec2 to = HasIndex(places, j) ? places[j] : Vec2();
                const bool layoutNow = flights > CardsLaidOutAsTheyFly && j == flights - 1;
                Tween::AnchoredMove(card, to, seconds).SetEase(Ease::OutCubic);
                Tween::Scale(card, 1, 0.9f * seconds).SetEase(Ease::OutBack).OnComplete(this, [this, layoutNow] {
                    OnOneCardAnimComplete(layoutNow);
                });
            }
        }).Unscaled();
}

void MountChestAnimationController::OnOneCardAnimComplete(bool layoutNow) {
    if (layoutNow) view_.contentManualGridLayout->LayoutNow();
    if (--pendingCardCompletions_ > 0) return;
    isAnimating_ = false;
    isAnimationFinished_ = true;
    Tween::Scale(view_.tapToCloseTMP, 1, 0.25f).SetEase(Ease::OutBack);
}

void MountChestAnimationController::OnSkipClicked() {
    if (isAnimationFinished_) {
        ClosePanel();
    } else {
        CompleteAnimationNow();
    }
}

void MountChestAnimationController::CompleteAnimationNow() {
    KillAll();
    Node& chest = view_.chestImage->node();
    chest.SetScale(1);
    view_.chestImage->color = ChestToColor;
    view_.chestImage->sprite = "mount_chest_open";
    view_.chestShineImage->node().SetActive(true);
    view_.chestShineImage->node().SetSizeDelta(Vec2(GlowSize));
    StartShine();
    view_.cardsPanelGo->SetActive(true);
    view_.cardsPanelGo->SetScale(1);
    cards_.CloseAll();
    spawnedCards_.clear();
    SpawnCards(1);
    view_.contentManualGridLayout->LayoutNow();
    view_.tapToCloseTMP->node().SetScale(1);
    isAnimating_ = false;
    isAnimationFinished_ = true;
}

void MountChestAnimationController::ClosePanel() {
    view_.bgImageRoller->StopRoll();
    KillAll();
    view_.panel.Hide();
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->ShowNavigationBar();
}

void MountChestAnimationController::KillAll() {
    chestSeq_.Kill();
    cardsStartDelayTween_.Kill();
    shineFade_.Kill();
    glowGrow_.Kill();
    for (const Ref<MountCardController>& card : spawnedCards_) {
        if (card) Tween::KillAll(card->node());
    }
}

MountChestAnimationController& BuildMountChestAnimation(Node& layer) {
    const MountChestRevealView view = BuildMountChestRevealView(layer);
    return view.panel.root->Add<MountChestAnimationController>(view);
}

}  // namespace qs
