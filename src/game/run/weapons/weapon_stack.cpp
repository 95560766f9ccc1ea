/*
 * Sets up the weapon stack, computes its damage and keeps its labels current. Init takes the era's
 * weapons, rebuilds the boxes from the saved crafting progress and subscribes to level and gear
 * events. The view starts on the pre-game panel and moves to the game panel when a level starts.
 * Damage is computed from the public multipliers on every request, but the labels change only when
 * one of the SetEquipped methods runs.
 */
#include "game/run/weapons/weapon_stack.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events/app_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/core/rarity.h"
#include "game/core/util/feature_gate.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/loadout.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_rules.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr int RaidWeaponLevel = RarityLevel(WeaponRarity::Mythic);
constexpr float DamagePerGearLevel = 0.1f;
/// Low enough to leave the right lane's gates in view.
constexpr Vec2 RunPosition{-66, -140};

float EraDamageMultiplier() {
    const ChapterData* era = CurrentEra();
    return static_cast<float>(era ? era->damageMultiplier : 1);
}

// Modes without main chapter progression start with a single weapon, at the raid level or the best
// the era has. With no weapons the result holds -1, which LoadWeaponStack skips.
std::vector<int> StartingLevels(int weaponCount) {
    if (!UsesMainChapterProgression(CurrentGameMode())) return {std::min(RaidWeaponLevel, weaponCount - 1)};
    const RunProgress& progress = Progress();
    return MergeTriples(CraftedWeaponLevels(progress.craftedWeaponCount(), progress.craftingThresholds(), weaponCount),
                        weaponCount);
}

// Empty both when the mode carries no gear and when the loadout has no gear weapon, so callers
// need just one check.
std::optional<GearWeapon> EquippedGearWeapon() {
    if (!UsesRaceCarryOverMetaSystems(CurrentGameMode())) return std::nullopt;
    return Loadout().gearWeapon();
}

}  // namespace

// The weapons must be in place before LoadWeaponStack, which uses the levels as indexes into them.
void WeaponStack::Init() {
    if (const ChapterData* era = CurrentEra()) weaponDatas = era->weaponDatas;
    LoadWeaponStack();
    SetEquippedGearWeapon();

    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &WeaponStack::HandleOnlevelStarted);
    if (!UsesRaceCarryOverMetaSystems(CurrentGameMode())) return;
    for (Event<>* change :
         {&TheEvents<AppEvents>().OnGameInitialized, &TheEvents<EquipmentEvents>().OnGearEquipped,
          &TheEvents<EquipmentEvents>().OnGearUnequipped, &TheEvents<EquipmentEvents>().OnGearUpgraded}) {
        // Each of these events can change the gear weapon or whether its slot is shown, so all of
        // them refresh the whole section.
        change->Add(this, &WeaponStack::SetEquippedGearWeapon);
    }
}

void WeaponStack::LoadWeaponStack() {
    // Empties the list before destroying the boxes, so it holds no destroyed box while the new
    // ones are built.
    for (const auto& box : std::exchange(itemBoxList, {})) box->node().Destroy();
    Boxes boxes;
    for (const int level : StartingLevels(Count(weaponDatas))) {
        if (!HasIndex(weaponDatas, level)) continue;
        boxes.push_back(BuildItemBox(*view_.parentTransform));
        boxes.back()->Initialize(weaponDatas[level]);
    }
    AddItemBoxes(boxes);
    // The scene fades in on a stack that is in order.
    for (const auto& box : boxes) Tween::CompleteAll(box);
}

void WeaponStack::HandleOnlevelStarted() {
    // Must be set before the boxes are arranged below, because it selects the longer stack length
    // of the run.
    isLevelPlaying_ = true;
    // The empty slot is a reminder while gear can be changed; in the run it would only cover a lane.
    view_.gearSection->SetActive(EquippedGearWeapon().has_value());
    SortAndArrangeItemBoxes();
    view_.root->SetParent(*UIManager::Instance()->gamePanel, Keep::LocalPlace);
    // A scale or move still running on the root would work against the two that follow.
    Tween::KillAll(view_.root);
    Tween::Scale(view_.root, 1, 0.6f).SetEase(Ease::OutBack);
    Tween::AnchoredMove(view_.root, RunPosition, 0.6f);
}

// The new count applies from the next CheckForMerge on; no check is started here.
void WeaponStack::SetMinimumMergeCount(int count) {
    Tween::PunchScale(view_.root, 0.25f, 0.5f).SetEase(Ease::Linear);
    view_.hologramImage->node().SetActive(true);
    minimumMergeCount_ = count;
}

int WeaponStack::GetWeaponBaseDamageByLevel(int level) { return WeaponBaseDamage(level); }

// The factors are multiplied as floats and cut once at the end, so small bonuses are not lost on
// the way: 6 * 2 * 1.15 = 13.8 gives 13, where cutting 6 * 1.15 first would give 12.
int WeaponStack::GetWeaponDamage(const WeaponData& weaponData) const {
    return ScaleDamage(static_cast<float>(WeaponBaseDamage(RarityLevel(weaponData.weaponRarity))),
                       {EraDamageMultiplier(), prestigeDamageMultiplier, damageMultiplier, blessingDamageMultiplier,
                        gearDamageMultiplier, petDamageMultiplier, mountDamageMultiplier, artifactDamageMultiplier});
}

// Takes only the era, prestige, general and blessing multipliers, not those of gear, pet, mount or
// artifact. Each gear level adds a tenth of the base: level 5 on a base of 3 gives 4.5 before the
// multipliers.
float WeaponStack::GetEquippedGearWeaponDamage() const {
    const std::optional<GearWeapon> weapon = EquippedGearWeapon();
    if (!weapon) return 0;
    const auto level = static_cast<float>(weapon->level);
    const auto base = static_cast<float>(WeaponBaseDamage(RarityLevel(weapon->rarity)));
    return static_cast<float>(
        ScaleDamage((1 + DamagePerGearLevel * level) * base,
                    {EraDamageMultiplier(), prestigeDamageMultiplier, damageMultiplier, blessingDamageMultiplier}));
}

// Searches by rarity, not by position. The pointer leads into weaponDatas and is valid only until
// that vector changes.
const WeaponData* WeaponStack::GetHigherLevelWeapon(const WeaponData& weapon) const {
    const auto higher = NextRarity(weapon.weaponRarity);
    const auto found = std::ranges::find(weaponDatas, higher, &WeaponData::weaponRarity);
    return found == weaponDatas.end() ? nullptr : &*found;
}

// The multipliers are plain fields, so whoever changes one has to call this for the label to
// follow.
void WeaponStack::SetEquippedWeaponFields() {
    view_.equippedWeaponLevelText->SetText(fmt::format("{}\n<size=12>LV", GetEquippedWeaponLevel() + 1));
    view_.equippedWeaponDamageText->SetText(std::to_string(GetEquippedWeaponDamage()));
}

void WeaponStack::SetEquippedGearWeapon() {
    // An empty slot is shown too once gear is unlocked; HandleOnlevelStarted applies the stricter
    // rule for the run.
    view_.gearSection->SetActive(EquippedGearWeapon() || Extentions::IsFeatureUnlocked(FeatureType::Gear));
    Loadout().showGearWeapon(*view_.equippedWeaponGearBox);
    view_.equippedGearWeaponDamageText->SetText(fmt::format("{:.0f}", GetEquippedGearWeaponDamage()));
}

void WeaponStack::IndicateDamageGain() {
    view_.equippedWeaponDamageText->color = Color::Green;
    Tween::Scale(view_.equippedWeaponDamageText, 1.2f, 0.4f);
    // Makes the punch start from the resting scale. It also finishes the slide to the run position
    // if that is still under way.
    Tween::CompleteAll(view_.root);
    Tween::PunchScale(view_.root, 0.3f, 0.4f);
}

// The component lives under `root` but its view under the pre-game panel, so the UIManager must
// exist by now.
void BuildWeaponStack(Node& root) {
    root.AddChild("WeaponStack").Add<WeaponStack>(BuildWeaponStackView(*UIManager::Instance()->preGamePanel));
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"WeaponStackSaveData", WeaponStack::SaveKey, ""})};

}  // namespace

}  // namespace qs
