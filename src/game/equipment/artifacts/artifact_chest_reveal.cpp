#include "game/equipment/artifacts/artifact_chest_reveal.h"

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/kit/kit.h"
#include "game/ui/layout/manual_grid_layout.h"

namespace qs {
namespace {

constexpr Vec2 CardSize{140, 196};
constexpr float ChestSize = 300, ChestY = -330, GlowSize = 1500, CardsTop = 600;
constexpr int CardColumns = 4, LayoutAtLastCardAbove = 14;

ArtifactContentCardItemController& BuildCard(Node& parent) {
    Image& tile = kit::Tile(parent, Theme::Grey, At::TopLeft(CardSize.x, CardSize.y));
    auto& card = tile.node().Add<ArtifactContentCardItemController>();
    card.backgroundImage = tile;
    card.rarityTMP = kit::Label(tile, "", 22, At::TopStrip(30, 8, 6, 6));
    card.iconImage = kit::Icon(tile, {}, At::Center(84, 84, 0, 4));
    card.nameTMP = kit::Label(tile, "", 20, At::BottomStrip(50, 8, 6, 6));
    card.nameTMP->wrap = true;
    return card;
}

}  // namespace

void ArtifactContentCardItemController::Init(const ArtifactItemDataSO& artifact) {
    rarityTMP->SetText(std::string(EnumName(artifact.artifactRarity)));
    nameTMP->SetText(artifact.artifactName);
    iconImage->sprite = artifact.artifactIcon;
    backgroundImage->color = ArtifactPanelManager::GetArtifactColorByRarity(artifact.artifactRarity);
}

ArtifactChestAnimationController& BuildArtifactChestReveal(Node& layer) {
    ArtifactChestRevealView view{.panel = kit::Overlay(layer, "ArtifactReveal", Color::Hex(0x17152f, 0.96f))};
    Node& root = *view.panel.root;
    view.panel.window = view.panel.body = root;
    view.bgImageRoller = BuildRollingPattern(root);
    Node& stage = kit::Area(root, "Stage", At::Top(720, 700));
    view.chestShineImage = kit::Glow(stage, Theme::Gold.WithAlpha(0.5f), At::Top(0, 0, 0, ChestY + GlowSize / 2));
    view.shineImage = kit::Rays(stage, Theme::Gold.WithAlpha(0.5f), At::Top(700, 700, 0, ChestY + 350 - ChestSize / 2));
    view.chestImage = kit::Icon(stage, "bronze_chest", At::Top(ChestSize, ChestSize, 0, ChestY + ChestSize / 2));
    // The chest's middle is its anchor, so that it grows and punches from there.
    view.chestImage->node().SetPivot({0.5f, 0.5f});
    view.chestImage->node().SetAnchoredPosition({0, ChestY});
    view.chestShineImage->node().SetPivot({0.5f, 0.5f});
    view.chestShineImage->node().SetAnchoredPosition({0, ChestY});
    view.shineImage->node().SetPivot({0.5f, 0.5f});
    view.shineImage->node().SetAnchoredPosition({0, ChestY});

    Node& cards = kit::Area(root, "Cards", At::Fill(20, 20, CardsTop, 150));
    view.cardsPanelGo = cards;
    ScrollView& scroll = kit::ScrollArea(cards);
    auto& grid = scroll.content->Add<ManualGridLayout>();
    grid.cellSize = CardSize;
    grid.spacing = {Theme::Gap, Theme::Gap};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = CardColumns;
    grid.childAlignment = TextAnchor::UpperCenter;
    grid.centerFewMax = CardColumns;
    grid.autoResizeContent = grid.autoResizeY = true;
    view.contentManualGridLayout = grid;

    // Over everything, so that a tap on a card also skips.
    Image& catcher = kit::Named("TapToClose", kit::Box(root, Color{.a = 0}));
    catcher.raycastTarget = true;
    view.skipAnimationButton = kit::Tappable(catcher);
    view.skipAnimationTMP = kit::Label(root, "Tap to skip", 34, At::BottomStrip(50, 70));
    return root.Add<ArtifactChestAnimationController>(view);
}

ArtifactChestAnimationController::ArtifactChestAnimationController(const ArtifactChestRevealView& view)
    : view_(view), cards_(BuildCard, view.contentManualGridLayout->node(), 16) {
    _spawnedCards.reserve(32);
    m_rewardsCache.reserve(16);
    view_.skipAnimationButton->onClickBound.Add(this, &ArtifactChestAnimationController::OnSkipClicked);
}

void ArtifactChestAnimationController::SetRewardsCache(const std::vector<int>& artifactIds) {
    m_rewardsCache.clear();
    for (const int id : artifactIds) {
        if (Artifacts().FindArtifact(id)) m_rewardsCache.push_back(id);
    }
}

Sprite ArtifactChestAnimationController::ChestSprite(bool isOpen) const {
    const ArtifactChestDataSO* chest = Artifacts().FindChest(_chestId);
    if (!chest) return "chest";
    return isOpen ? chest->openedChestIcon : chest->closedChestIcon;
}

void ArtifactChestAnimationController::StartAnimation() {
    _isAnimating = true;
    _isAnimationFinished = false;
    _pendingCardCompletions = 0;
    view_.bgImageRoller->RollBy({0.1f, -0.1f}, 1, true);
    view_.panel.root->SetAsLastSibling();
    view_.panel.Show();
    view_.skipAnimationTMP->SetText("Tap to skip");
    Node& cardsPanel = *view_.cardsPanelGo;
    Tween::KillAll(cardsPanel);
    cardsPanel.SetActive(false);
    cardsPanel.SetScale(0);

    KillChestTweens();
    Node& chest = view_.chestImage->node();
    chest.SetScale(0);
    view_.chestImage->color = chestBaseColor;
    view_.chestImage->sprite = ChestSprite(false);
    view_.shineImage->node().SetActive(false);
    view_.shineImage->color.a = 1;
    view_.chestShineImage->node().SetSize({0, 0});
    view_.chestShineImage->node().SetActive(false);
    DespawnAllCards();

    chestSeq.Kill();
    chestSeq =
        Sequence(this)
            .Append(Tween::Scale(chest, 1, chestRectScaleDuration).SetEase(chestRectScaleEase))
            .Append(Tween::Tint(*view_.chestImage, chestToColor, chestImageColorDuration).SetEase(chestImageColorEase))
            .Append(Tween::Scale(chest, chestRectScaleValueTwo, chestRectScaleDurationTwo)
                        .SetEase(chestRectScaleEaseTwo)
                        .OnComplete(this, [this] { view_.chestImage->sprite = ChestSprite(true); }))
            .Append(Tween::Scale(chest, chestRectScaleValueThree, chestRectScaleDurationThree)
                        .SetEase(chestRectScaleEaseThree))
            .Append(Tween::PunchScale(chest, 0.5f, 0.2f, 10, 1)
                        .OnComplete(this,
                                    [this] {
                                        ShowGlow();
                                        Tween::SizeDelta(view_.chestShineImage->node(), {GlowSize, GlowSize}, 0.5f);
                                    }))
            .AppendCallback(this, [this] { StartShine(); })
            .AppendCallback(this, [this] {
                view_.cardsPanelGo->SetActive(true);
                Tween::Scale(*view_.cardsPanelGo, 1, 0.2f);
                SpawnAndAnimateRewards();
            });
}

void ArtifactChestAnimationController::KillChestTweens() {
    Tween::KillAll(view_.chestImage->node());
    Tween::KillAll(view_.chestImage);
    Tween::KillAll(view_.shineImage->node());
    Tween::KillAll(view_.shineImage);
    Tween::KillAll(view_.chestShineImage->node());
}

void ArtifactChestAnimationController::ShowGlow() { view_.chestShineImage->node().SetActive(true); }

void ArtifactChestAnimationController::StartShine() {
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

std::vector<Vec2> ArtifactChestAnimationController::SpawnCards(Vec3 scale) {
    ManualGridLayout& grid = *view_.contentManualGridLayout;
    const Vec2 room = view_.cardsPanelGo->Size();
    const Vec2 centre{(grid.node().Size().x - CardSize.x) / 2, -(room.y - CardSize.y) / 2};
    _spawnedCards.clear();
    for (const int id : m_rewardsCache) {
        const ArtifactItemDataSO* artifact = Artifacts().FindArtifact(id);
        if (!artifact) continue;
        ArtifactContentCardItemController& card = cards_.GetInstance();
        Node& node = card.node();
        Tween::KillAll(node);
        node.SetAsLastSibling();
        node.SetAnchor({0, 1});
        node.SetPivot({0, 1});
        node.SetAnchoredPosition(centre);
        node.SetScale(scale);
        card.Init(*artifact);
        _spawnedCards.push_back(card);
    }
    return grid.GetPlannedChildAnchoredPositions();
}

void ArtifactChestAnimationController::SpawnAndAnimateRewards() {
    if (m_rewardsCache.empty()) {
        MarkFinished();
        return;
    }
    ManualGridLayout& grid = *view_.contentManualGridLayout;
    const std::vector<Vec2> planned = SpawnCards(cardSpawnScale);
    // The grid grows to hold them all, while each card still starts in the middle.
    const std::vector<Vec2> starts = [&] {
        std::vector<Vec2> at;
        for (const auto& card : _spawnedCards) at.push_back(card->node().AnchoredPosition());
        return at;
    }();
    grid.LayoutNow();
    for (int i = 0; i < Count(_spawnedCards); ++i) {
        _spawnedCards[i]->node().SetAnchoredPosition(starts[i]);
        _spawnedCards[i]->node().SetScale(cardSpawnScale);
    }
    const int k = std::min(Count(_spawnedCards), Count(planned));
    if (k == 0) {
        MarkFinished();
        return;
    }
    _pendingCardCompletions = k;
    _cardsStartDelayTween.Kill();
    _cardsStartDelayTween =
        Tween::Delay(this, cardsStartDelay, [this, planned, k] {
            for (int i = 0; i < k; ++i) {
                Node& node = _spawnedCards[i]->node();
                Tween::KillAll(node);
                const float stagger = cardStagger * static_cast<float>(i);
                Tween::AnchoredMove(node, planned[i], stagger + cardFlyDuration).SetEase(cardFlyEase);
                const bool layoutNow = k > LayoutAtLastCardAbove && i == k - 1;
                Tween::Scale(node, 1, stagger + 0.9f * cardFlyDuration)
                    .SetEase(Ease::OutBack)
                    .OnComplete(this, [this, layoutNow] { OnOneCardAnimComplete(layoutNow); });
            }
        }).Unscaled();
}

void ArtifactChestAnimationController::OnOneCardAnimComplete(bool layoutNow) {
    if (layoutNow) view_.contentManualGridLayout->LayoutNow();
    if (--_pendingCardCompletions <= 0) MarkFinished();
}

void ArtifactChestAnimationController::MarkFinished() {
    _isAnimating = false;
    _isAnimationFinished = true;
    view_.skipAnimationTMP->SetText("Tap to close");
}

void ArtifactChestAnimationController::OnSkipClicked() {
    if (_isAnimationFinished) {
        ClosePanel();
    } else {
        CompleteAnimationNow();
    }
}

void ArtifactChestAnimationController::CompleteAnimationNow() {
    chestSeq.Kill();
    KillChestTweens();
    _cardsStartDelayTween.Kill();
    Node& chest = view_.chestImage->node();
    chest.SetScale(1);
    view_.chestImage->color = chestToColor;
    view_.chestImage->sprite = ChestSprite(true);
    ShowGlow();
    view_.chestShineImage->node().SetSize({GlowSize, GlowSize});
    StartShine();
    Tween::KillAll(*view_.cardsPanelGo);
    view_.cardsPanelGo->SetActive(true);
    view_.cardsPanelGo->SetScale(1);
    DespawnAllCards();
    SpawnCardsImmediateToTargets();
    MarkFinished();
}

void ArtifactChestAnimationController::SpawnCardsImmediateToTargets() {
    SpawnCards(Vec3(1));
    view_.contentManualGridLayout->LayoutNow();
}

void ArtifactChestAnimationController::DespawnAllCards() {
    for (const Ref<ArtifactContentCardItemController>& card : _spawnedCards) {
        if (!card) continue;
        Tween::KillAll(card->node());
        card->node().SetActive(false);
    }
    _spawnedCards.clear();
}

void ArtifactChestAnimationController::ClosePanel() {
    view_.bgImageRoller->StopRoll();
    chestSeq.Kill();
    _cardsStartDelayTween.Kill();
    KillChestTweens();
    view_.panel.Hide();
}

}  // namespace qs
