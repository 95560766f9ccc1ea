/*
 * Damage fills a series of growing bars, and each full one puts crafted weapons in a row above the
 * gate. When the player passes, the row is swapped for boxes on the game panel, which go to the
 * weapon stack after a short pop. The anvil level sets both the size of the bars and the weapon,
 * and skills can raise the number per bar or the weapon's level.
 */
#include "game/run/gates/craft_gate.h"
#include "engine/ui/text.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/config/skill_data.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/util/extentions.h"
#include "game/run/levels/run_progress.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr int BarCount = 100;
constexpr float BarGrowth = 1.17f;
constexpr float BoxScale = 0.013f;
constexpr float BoxSpacing = 1.2f;

// Gives running totals, not single bars: 101 values for 100 bars. A first bar of 10 yields 0, 10,
// 21.7, 35.389 and so on.
std::vector<float> GenerateBarHealthValues(float firstBar) {
    std::vector<float> values{0};
    for (float bar = firstBar; Count(values) <= BarCount; bar *= BarGrowth) values.push_back(values.back() + bar);
    return values;
}

const WeaponData& EraWeapon(int level) { return ClampedAt(CurrentEra()->weaponDatas, level); }

/// Without its level, which the gate shows: in a close row the digits would read as one long number.
ItemBox& AddCraftedBox(Node& parent, const WeaponData& weapon) {
    ItemBox& box = Instantiate(BuildItemBox, parent);
    box.Initialize(weapon);
    box.levelText->node().SetActive(false);
    return box;
}

}  // namespace

void CraftGate::Start() {
    constexpr float FirstLevelShare = 0.5f;
    InitBars(Config().craftGateBaseBarHealth, FirstLevelShare, Progress().anvilLevel());
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Add(this, &CraftGate::HandleOnAnvilLevelUpgarded);
    TheEvents<LevelEvents>().OnSkillActivated.Add(this, &CraftGate::HandleOnSkillActivated);
}

void CraftGate::HandleOnAnvilLevelUpgarded() { ChangeLevel(Progress().anvilLevel()); }

void CraftGate::HandleOnSkillActivated(const SkillData& skillData) {
    // The values are assigned and not added, so activating the same skill again changes nothing.
    if (skillData.skillType == SkillType::DoubleCraft) weaponCountPerCraft_ = 2;
    if (skillData.skillType == SkillType::EfficientBluePrint) weaponLevelBoost_ = 1;
}

void CraftGate::SetBarHealth() {
    const int weaponFactor = WeaponStack::GetWeaponBaseDamageByLevel(SaturatingAdd(GateLevel(), 1));
    // Every threshold is proportional to the first bar, so the one ratio that `ChangeLevel`
    // applies keeps the damage at the same place among them.
    barHealthValues_ = GenerateBarHealthValues(baseBarHealth_ * weaponFactor);
}

float CraftGate::GetBarHealth() const {
    // Past the last bar there is no end value, and the 0 returned makes both `CatchUp` and
    // `FillGate` stop.
    if (!HasIndex(barHealthValues_, fillCount_ + 1)) return 0;
    return barHealthValues_[fillCount_ + 1] - barHealthValues_[fillCount_];
}

void CraftGate::ShowLevel() { gateItemBox->Initialize(EraWeapon(GateLevel())); }

void CraftGate::CatchUp() {
    // One step can pass several bars. With thresholds 0, 10, 21.7 and 35.389, a damage of 25
    // completes two, and the image then shows (25 - 21.7) / 13.689, about 0.24.
    while (GetBarHealth() > 0 && barHealthValues_[fillCount_ + 1] <= catchupDamage_) {
        for (int i = 0; i < weaponCountPerCraft_; ++i) CraftItem();
        ++fillCount_;
    }
    fillImage->fillAmount = InverseLerp(0, GetBarHealth(), catchupDamage_ - barHealthValues_[fillCount_]);
}

const WeaponData& CraftGate::CraftedWeapon() const { return EraWeapon(SaturatingAdd(GateLevel(), weaponLevelBoost_)); }

void CraftGate::CraftItem() {
    PlaySound(Sound::AnvilHit, 0, 0.2f, Random::Range(0.9f, 1.1f));
    ItemBox& box = AddCraftedBox(*itemsParent, CraftedWeapon());
    box.node().SetScale(BoxScale);
    craftedItems_.push_back(box);
    TheEvents<LevelEvents>().OnGateWeaponCrafted.Invoke();

    // A long row closes up, rather than reach over the other lane.
    constexpr float LongestRow = 4 * BoxSpacing;
    const int count = CraftedItemCount();
    // Five boxes still stand 1.2 apart; nine close up to 4.8 / 8 = 0.6. The `max` avoids a
    // division by zero for a single box.
    const float spacing = std::min(BoxSpacing, LongestRow / std::max(count - 1, 1));
    // The offsets depend on the count, so the older boxes have to move too whenever one is added.
    for (int i = 0; i < count; ++i) {
        const float offset = Extentions::CalculateOrderedPositionOfset(count, spacing, i);
        Tween::LocalMove(craftedItems_[i], offset * Axis::Right, 0.25f).SetEase(Ease::OutBack);
    }
}

void CraftGate::Interact(Node& interactor) {
    Damagable::Interact(interactor);
    if (!IsInteractable) return;
    StartRoutine(InstantiateItemBoxes());
    DisableGate();
}

/// Swaps the boxes on the gate for boxes on the screen, and hands those to the stack.
Task CraftGate::InstantiateItemBoxes() {
    std::vector<Ref<ItemBox>> boxes;
    // The member is emptied at once, so `CraftedItemCount` is 0 from here on, while the loop still
    // holds the old references.
    for (const Ref<ItemBox>& crafted : std::exchange(craftedItems_, {})) {
        // The weapon is looked up at the pass, so an anvil upgrade or level boost that came after
        // the crafting counts for these boxes as well.
        ItemBox& box = AddCraftedBox(*UIManager::Instance()->gamePanel, CraftedWeapon());
        box.node().SetPosition({Vec2(Camera::Main()->WorldToScreen(crafted->node().Position())), 0});
        box.node().SetScale(0);
        Tween::Scale(box, 1, 0.2f).SetEase(Ease::OutExpo);
        Tween::AnchoredMoveY(box, 50, 0.2f).Relative().SetEase(Ease::OutBack);
        boxes.push_back(box);
    }
    // Must wait until the loop has read the position of each old box.
    itemsParent->DestroyChildren();
    itemsParent->SetActive(false);

    // Outlasts the 0.2 s tweens, so the stack gets boxes that have come to rest. If nothing was
    // crafted, it gets an empty list.
    co_await Seconds(0.3f);
    WeaponStack::Instance()->AddItemBoxes(boxes);
}

}  // namespace qs
