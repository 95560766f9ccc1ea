/*
 * Builds the prestige side button and keeps its lock, its progress bar and its badge in step with
 * PrestigeManager. On start it reads the era to decide between the locked pill and the token text,
 * then draws the bar from the levels played since the last prestige. A click goes straight to the
 * manager, which owns the panel. BuildPrestigePanelButton fills in the references that the other
 * methods use, so it must finish before Start runs.
 */
#include "game/progression/prestige/prestige_panel_button.h"

#include <fmt/format.h>

#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

constexpr Color OngoingColor = Theme::Gold;
constexpr Color CompletedColor = Theme::Green;

// A race is never locked; elsewhere the button stays locked until the era index reaches 1.
bool IsLocked() {
    return !InRaceMode() && ChapterManager::Instance()->CurrentChapterIndex() < PrestigePanelButton::unlockedEraIndex;
}

}  // namespace

void PrestigePanelButton::Start() {
    const bool isLocked = IsLocked();
    button->interactable = !isLocked;
    lockedUntilLabel->SetActive(isLocked);
    countText->node().SetActive(!isLocked);
    HandleProgressSlider();
    node().SetActive(LevelManager::Instance()->levelNo >= hideUntil);
}

void PrestigePanelButton::HandleProgressSlider() {
    // Two running sequences would both write the bar, so the earlier one stops first.
    progressSequence_.Kill();
    progressSlider->node().SetActive(!IsLocked());
    const int played = PrestigeManager::Instance()->GetLevelsSincePrestige();
    const int needed = PrestigeManager::Instance()->neededLevelsPerPrestige;
    progressSlider->SetMaxValue(needed);
    // Of 10 needed levels, 12 played is green at once, while exactly 10 starts gold and turns
    // green only when the animation ends.
    progressSlider->fill->color = played > needed ? CompletedColor : OngoingColor;
    // Below 1 there is no level to add, and beyond the goal the bar is already full, so both cases
    // skip the animation. A negative count shows as 0.
    if (played <= 0 || played > needed) return ShowProgress(std::max(played, 0));

    // The level just played is seen to be added.
    constexpr float Delay = 0.7f;
    ShowProgress(played - 1);
    // OutBack overshoots its target, so the value is capped; otherwise a step from 6 to 7 would
    // briefly pass 7.
    const auto show = [this, played](float value) { ShowProgress(std::min<float>(value, played)); };
    progressSequence_ = Sequence(this)
                            .Insert(Delay, Tween::Value(this, played - 1, played, 0.5f, show).SetEase(Ease::OutBack))
                            .Insert(Delay, Tween::Tint(progressSlider->fill, Color::White, 0.25f))
                            .Insert(Delay + 0.25f, Tween::Tint(progressSlider->fill,
                                                               played == needed ? CompletedColor : OngoingColor, 0.2f));
}

void PrestigePanelButton::ShowProgress(float played) {
    const int needed = PrestigeManager::Instance()->neededLevelsPerPrestige;
    const int shown = RoundToInt(played);
    progressSlider->SetValue(played);
    // With 10 needed, 6.4 reads "6/10", and from 10 on only the count remains.
    progressSlider->label->SetText(shown >= needed ? std::to_string(shown) : fmt::format("{}/{}", shown, needed));
}

void PrestigePanelButton::HandleExclamation(int availableUpgrades) {
    exclamationMark->ToggleExlamation(availableUpgrades > 0, availableUpgrades);
}

void PrestigePanelButton::HandleOnButtonClick() { PrestigeManager::Instance()->OpenPanel(); }

PrestigePanelButton& BuildPrestigePanelButton(Node& stack) {
    Node& slot = kit::Area(stack, "Prestige", At::Size(100, 162));
    auto& side = slot.Add<PrestigePanelButton>();
    Node& halo = kit::Area(slot, "Available", At::Top(190, 190, 0, -45));
    kit::Glow(halo, Theme::Yellow);
    kit::Rays(halo, Theme::Yellow);
    side.prestigeAvailableIndicator = halo;

    kit::TileButton& tile = kit::Named("PrestigeButton", kit::SideButton(slot, "👑", "Prestige", At::Top(100, 100)));
    tile.onClickBound.Add(side, &PrestigePanelButton::HandleOnButtonClick);
    side.button = tile;
    side.exclamationMark = kit::Badge(tile);

    side.progressSlider = kit::Bar(slot, OngoingColor, At::TopStrip(28, 110));
    side.progressSlider->label->fontSize = Theme::LeastSize;
    side.countText = kit::Label(slot, "", Theme::SmallSize, At::TopStrip(28, 140, -8, -8));
    side.lockedUntilLabel = kit::Pill(slot, At::TopStrip(32, 112, -6, -6)).node();
    kit::Label(side.lockedUntilLabel, "ERA  2 " + SpriteTag(TextSprite::Lock), Theme::LeastSize, At::Fill(4, 4, 0, 0));
    return side;
}

}  // namespace qs
