/*
 * Shows the evolve level as a bar with two pictures and two coin labels. EvolveManager calls
 * LevelUpSlider once for each level gained and then HandleSliderValue with the fill; the slider
 * keeps its own level count, so a skipped call would leave its pictures behind. When the level
 * starts, the bar moves to the game panel and grows.
 */
#include "game/progression/evolve/evolve_slider.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_kinds.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

constexpr std::string_view EvolveSpritesPath = "data/evolve_sprites.json";
const AssetKind AssetKinds[] = {AssetKind::List<std::string>(EvolveSpritesPath)};

namespace {

constexpr Vec2 RunPosition{47.19f, 290.2f};
constexpr float RunHeight = 320;
constexpr float DropSeconds = 0.45f;

const std::string& EvolveSprite(int level) {
    // Past the end of the list the last picture repeats, so the top level can still ask for a next
    // one.
    return ClampedAt(LoadAsset<std::vector<std::string>>(EvolveSpritesPath), level);
}

}  // namespace

void EvolveSlider::Init() {
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &EvolveSlider::HandleOnLevelStarted);
    AssignVisuals();
}

void EvolveSlider::AssignVisuals() {
    view_.currentLevelText->SetText(fmt::format("{}{}", SpriteTag(TextSprite::Coins), level_ + 1));
    view_.nextLevelText->SetText(fmt::format("{}{}", SpriteTag(TextSprite::Coins), level_ + 2));
    view_.currentEvolveImage->sprite = EvolveSprite(level_);
    view_.nextEvolveImage->sprite = EvolveSprite(level_ + 1);
}

void EvolveSlider::HandleSliderValue(float fill) {
    // Two running fills would both write the same amount.
    fillTween_.Kill();
    fillTween_ = Tween::Fill(view_.evolveBar, fill, 0.2f).SetEase(Ease::OutCubic);
}

void EvolveSlider::LevelUpSlider(bool animate) {
    // Runs before AssignVisuals, as it clones the images while they still show the old sprites.
    if (animate) PlayDropAnimation();
    ++level_;
    AssignVisuals();
    fillTween_.Kill();
    // Emptied so that the fill that follows climbs from the new level's start.
    view_.evolveBar->fillAmount = 0;
}

/// The next creature drops down the bar and knocks the old one off.
void EvolveSlider::PlayDropAnimation() {
    Node& current = view_.currentEvolveImage->node();
    Node& next = view_.nextEvolveImage->node();

    Node& arriving = next.Clone(node());
    // The original may still be growing from an earlier level-up, and its clone would start at
    // that smaller scale.
    arriving.SetScale(1);
    Tween::LocalRotate(arriving, {0, 0, 360}, DropSeconds).Beyond360().SetEase(Ease::OutBack);
    Tween::LocalMove(arriving, current.LocalPosition(), DropSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(arriving, [&arriving, &current] {
            arriving.Destroy();
            current.SetScale(1);
            Tween::PunchScale(current, 0.05f, 0.2f);
        });
    next.SetScale(0);
    Tween::Scale(next, 1, DropSeconds).SetEase(Ease::OutBack);

    Node& leaving = current.Clone(node());
    Tween::LocalJump(leaving, leaving.LocalPosition() + Vec3(50, 0, 0), 50, 1, DropSeconds);
    Tween::Scale(leaving, 0, DropSeconds).SetEase(Ease::InBack).OnComplete(leaving, &Node::Destroy);
    // Hidden only after its clone is taken. AssignVisuals then gives it the new sprite, and it
    // reappears when the arriving clone lands on it.
    current.SetScale(0);
}

void EvolveSlider::HandleOnLevelStarted() {
    node().SetParent(*UIManager::Instance()->gamePanel, Keep::LocalPlace);
    Tween::SizeDelta(this, {node().SizeDelta().x, RunHeight}, 0.5f).SetEase(Ease::OutBack);
    Tween::AnchoredMove(this, RunPosition, 0.5f);
    Tween::Scale(this, 1, 0.5f);
}

}  // namespace qs
