/*
 * Builds the pre-run button and keeps its lights in step with the blessing manager.
 * `BuildBlessingPanelButton` fills in the references that `HandleLabels` draws on; each activation
 * event then redraws all lights, and a click opens the panel.
 */
#include "game/progression/blessings/blessing_panel_button.h"

#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/progression/blessings/blessing_layout.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// The level count matters only in the unlocking era itself. If that is era 3, era 2 is locked, era
// 4 is open whatever its count, and era 3 opens at 2 played levels.
bool AreBlessingsUnlocked() {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Blessings);
    if (!unlock) return false;
    const int era = ChapterManager::Instance()->CurrentChapterIndex();
    if (era != unlock->unlockedEraIndex) return era > unlock->unlockedEraIndex;
    return LevelManager::Instance()->GetWorldPlayedLevelCount() >= BlessingManager::LevelsBeforeUnlock;
}

}  // namespace

void BlessingPanelButton::Start() {
    // The lock is checked only here, and a hidden button does not subscribe to activations. Modes
    // without the normal meta systems skip the check and show the button.
    if (UsesNormalMetaSystems(CurrentGameMode()) && !AreBlessingsUnlocked()) return node().SetActive(false);
    HandleLabels();
    TheEvents<ProgressionEvents>().OnBlessingActivated.Add(this, &BlessingPanelButton::HandleLabels);
}

// Remaining levels never fall below 0, so the test for 0 also catches blessings that expired long
// ago. One inactive blessing is enough for the exclamation mark.
void BlessingPanelButton::HandleLabels() {
    bool isAnyInactive = false;
    for (const Light& light : lights) {
        const int remaining = BlessingManager::Instance()->GetRemainingLevelsForBlessing(light.type);
        light.background->color = remaining > 0 ? BlessingColor(light.type) : Theme::Grey;
        light.remainingLevelCountText->SetText(remaining > 0 ? std::to_string(remaining) : "");
        isAnyInactive |= remaining == 0;
    }
    exclamationMark->ToggleExlamation(isAnyInactive);
}

void BlessingPanelButton::HandleOnButtonClicked() { BlessingManager::Instance()->OpenPanel(); }

void BuildBlessingPanelButton(Node& stack) {
    constexpr float LightSize = 30, LightPitch = 29;
    kit::TileButton& tile = kit::SideButton(stack, "✨", "Blessing");
    At::Top(50, 50, 0, 4).ApplyTo(tile.icon->node());
    auto& button = tile.node().Add<BlessingPanelButton>();
    button.button = tile;
    button.exclamationMark = kit::Badge(tile);
    for (const BlessingData& data : AllBlessings()) {
        // The count is read before the push, so the three lights get x = -29, 0 and 29.
        const float x = static_cast<float>(Count(button.lights) - 1) * LightPitch;
        Image& light = kit::Card(tile, Theme::Grey, At::Top(LightSize, LightSize, x, 49));
        light.box = {.radius = Image::Round, .outline = 3, .highlight = 0.3f};
        button.lights.push_back({data.blessingType, light, kit::Label(light, "", 22, At::Fill(-2))});
    }
    tile.onClickBound.Add(button, &BlessingPanelButton::HandleOnButtonClicked);
    UIManager::Instance()->hideRaceUIs.push_back(tile.node());
}

}  // namespace qs
