/*
 * Keeps the evolve value and turns it into a level by comparing it with scaled thresholds. Init
 * copies and scales the thresholds and prepares the slider before a start value is set, from the
 * bought upgrade or, in a break-through run, from battle power. Later changes pass through
 * SetValue to ChangeValue, which raises the level, drives EvolveSlider and announces each step.
 */
#include "game/progression/evolve/evolve_manager.h"

#include "engine/render/camera.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/evolve/evolve_slider.h"
#include "game/run/raids/raid_run.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/audio/audio_manager.h"

namespace qs {
namespace {

/// The very first level evolves twice within a few shots.
constexpr float TutorialThresholds[] = {2.7f, 8};
/// The start level of a break-through raid for a player with just the recommended battle power.
constexpr float RecommendedStartLevel = 8;
constexpr float FragmentTargetDistance = 10;

int BoughtLevel() { return GameplaySaveScopeStorage::GetInt("EvolveLevel", 0, GameplaySaveScope::ActiveGameplay); }

}  // namespace

void EvolveManager::Init() {
    GameManager& game = *GameManager::Instance();
    tresholds = game.gameConfig.thresholds;
    // Overwrites entries 1 and 2, hence the need for more than two entries. It comes before the
    // scaling below, so these values are multiplied too.
    if (LevelManager::Instance()->levelNo == 0 && Count(tresholds) > Count(TutorialThresholds)) {
        std::ranges::copy(TutorialThresholds, tresholds.begin() + 1);
    }
    if (const ChapterData* era = ChapterManager::Instance()->GetCurrentChapterData()) {
        damageMultiplier = TroopManager::Instance()->PreviousWorldDPSMultiplier * era->damageMultiplier *
                           era->overallHardnessMultiplier;
    }
    for (float& threshold : tresholds) threshold *= damageMultiplier;

    EvolveSlider::Instance()->Init();
    if (game.gameMode == GameMode::BreakThrough) {
        // The collections and the raids load later in the start-up.
        game.OnGameInitialized.Add(this, &EvolveManager::StartFromBattlePower);
    } else {
        ChangeValue(GetStartValue(BoughtLevel()), Fanfare::Off);
    }
    game.OnEvolveUpgraded.Add(this, [this] { SetValue(GetStartValue(BoughtLevel())); });
}

void EvolveManager::StartFromBattlePower() {
    const float power = BattlePowerManager::Instance()->GetBattlePower();
    const std::optional<int> answer = Raids().recommendedBattlePower(RaidType::BreakThrough);
    // With no recommendation the ratio is 1 and the start level 8; power 150 against a recommended
    // 100 gives level 12.
    const float recommended = answer ? static_cast<float>(*answer) : power;
    ChangeValue(GetStartValue(SaturateToInt(power / recommended * RecommendedStartLevel)), Fanfare::Off);
}

float EvolveManager::GetStartValue(int startLevel) const {
    // Level 0 gives 0 and level 1 gives 1.055 * 7, about 7.4. The number is made whole before the
    // multiplier, so the result need not be whole.
    const float steps = startLevel;
    return static_cast<float>(SaturateToInt(std::pow(1.055f, steps) * (7 * steps))) * damageMultiplier;
}

void EvolveManager::SetValue(float newValue) { ChangeValue(newValue, Fanfare::On); }

void EvolveManager::ChangeValue(float newValue, Fanfare fanfare) {
    if (!HasIndex(tresholds, level + 1)) return;
    const Ref<EvolveSlider> slider = EvolveSlider::Instance();
    value = std::max(0.f, std::min(newValue, tresholds.back()));
    // A level needs a threshold at both ends, so the loop stops at the last pair. With 0, 10, 30,
    // 60 and a value of 35 it climbs to level 2 and the fill is 5 / 30. A value equal to a
    // threshold does not pass it, and a lower value never takes a level back.
    while (HasIndex(tresholds, level + 2) && value > tresholds[level + 1]) {
        ++level;
        slider->LevelUpSlider(fanfare == Fanfare::On);
        if (fanfare == Fanfare::Off) continue;
        PlaySound(Sound::Evolve);
        GameManager::Instance()->OnEvolve.Invoke();
    }
    slider->HandleSliderValue(InverseLerp(tresholds[level], tresholds[level + 1], value));
}

void EvolveManager::MultiplyBaseHealth(float factor) {
    damageMultiplier *= factor;
    // The thresholds already carry the old multiplier, so they take the factor alone. Value 20
    // between 10 and 30 fills half; a factor of 1.2 makes that 12 to 36 and a third.
    for (float& threshold : tresholds) threshold *= factor;
    if (!HasIndex(tresholds, level + 1)) return;
    EvolveSlider::Instance()->HandleSliderValue(InverseLerp(tresholds[level], tresholds[level + 1], value));
}

void EvolveManager::ResetForRaceEra() {
    level = 0;
    value = GetStartValue(0);
}

Vec3 EvolveManager::GetUITargetPosition() const {
    // Worked out at each call, so it follows the bar on the screen and the camera.
    return Camera::Main()->ScreenToWorld(Vec2(EvolveFragmentTarget->Position()), FragmentTargetDistance);
}

}  // namespace qs
