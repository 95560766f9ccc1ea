/*
 * Forges weapons as boxes that pop up on the screen and then join the weapon stack. There are two
 * ways in: a counter of gate-crafted weapons, which yields one box at the hero, and skill cards,
 * which yield a batch. All of them go through PopBox(), wait for the drift to end and only then
 * hand the boxes to WeaponStack. The batches share CraftAtPoints(), which differs by its points
 * and scatter.
 */
#include "game/heroes/figures/hero_crafter.h"

#include <vector>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "game/core/config/skill_data.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/events/level_events.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/troop.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

/// A card's weapons wait for its reveal to end.
constexpr float CardDelay = 2;
constexpr float BoxRise = 50;
constexpr Vec3 Overhead{0, 1.5f, 0};

void PlayAnvilHit() { PlaySound(Sound::AnvilHit, 0, 0.2f, Random::Range(0.9f, 1.1f)); }

/// A box that pops up on the screen over a point of the road, and drifts by `drift`.
ItemBox& PopBox(int weaponLevel, Vec3 point, Vec2 drift, float driftSeconds) {
    ItemBox& box = Instantiate(BuildItemBox, *UIManager::Instance()->gamePanel);
    box.Initialize(ClampedAt(WeaponStack::Instance()->weaponDatas, weaponLevel));
    // The box lives in a UI panel, so the road point is projected to the screen once; the box does
    // not follow the road afterwards.
    box.node().SetPosition({Vec2(Camera::Main()->WorldToScreen(point + Axis::Up)), 0});
    box.node().SetScale(0);
    Tween::Scale(box, 1, 0.2f).SetEase(Ease::OutExpo);
    // The drift is relative to the position set above, so that has to come first.
    Tween::AnchoredMove(box, drift, driftSeconds).Relative().SetEase(Ease::OutBack);
    return box;
}

/// One copy of the equipped weapon after the other; each drifts up to `scatter` off its way.
Task CraftAtPoints(std::vector<Vec3> points, float scatter) {
    constexpr float DriftSeconds = 0.35f;
    // Read once before the first wait, so that a whole batch has the same level even if the
    // equipped weapon changes meanwhile.
    const int level = WeaponStack::Instance()->GetEquippedWeaponLevel();
    std::vector<Ref<ItemBox>> boxes;
    for (const Vec3& point : points) {
        // The wait stands between boxes, not before the first: eight boxes take 7 * 0.07 = 0.49 s
        // to appear.
        if (!boxes.empty()) co_await Seconds(0.07f);
        // With a scatter of 30 the box rises by 20 to 80 and strays sideways by up to 30. With 0
        // it rises straight by 50.
        const Vec2 drift = Vec2(0, BoxRise) + scatter * Vec2(Random::InsideUnitSphere());
        boxes.push_back(PopBox(level, point, drift, DriftSeconds));
        PlayAnvilHit();
    }
    // Lets the last box finish its drift before the stack takes the whole batch.
    co_await Seconds(DriftSeconds);
    WeaponStack::Instance()->AddItemBoxes(boxes);
}

}  // namespace

void HeroCrafter::Init() {
    Hero::Init();
    // The gauge must be built before ShowLabels(), because a default one has no label or slider to
    // write to.
    gauge_ = HeroGauge(Labels(), "🔨");
    ShowLabels();
}

void HeroCrafter::HandleOnEnable() {
    Listen(TheEvents<LevelEvents>().OnGateWeaponCrafted, &HeroCrafter::HandleOnGateWeaponCrafted);
    Listen(TheEvents<HeroEvents>().OnHeroLeveledUp, &HeroCrafter::ShowLabels);
}

void HeroCrafter::HandleOnGateWeaponCrafted() {
    // With a perk value of 5, the fifth gate weapon resets the count and starts the hero's own
    // forging; the gauge then shows 0 of 5. At 1 or less, every gate weapon triggers it.
    if (++craftedWeaponCount >= PerkValue()) {
        craftedWeaponCount = 0;
        StartRoutine(CraftAtHero());
        Celebrate(5.5f);
    }
    ShowLabels();
}

void HeroCrafter::HandleOnSkillActivated(const SkillData& skill) {
    if (skill.skillType == SkillType::Craft8) StartRoutine(CraftEight());
    if (skill.skillType == SkillType::CraftForEachTroop) StartRoutine(CraftForEachTroop());
}

Task HeroCrafter::CraftAtHero() {
    // This box takes its level from the anvil, unlike the card batches, which copy the equipped
    // weapon. The 0.3 s wait outlasts the 0.2 s drift.
    const Ref<ItemBox> box = PopBox(Progress().anvilLevel(), node().Position(), {0, BoxRise}, 0.2f);
    co_await Seconds(0.3f);
    WeaponStack::Instance()->AddItemBox(box);
}

Task HeroCrafter::CraftEight() {
    co_await Seconds(CardDelay);
    // All eight start from the same point over the hero; the scatter of 30 is what spreads them
    // apart.
    co_await CraftAtPoints(std::vector<Vec3>(8, node().Position() + Overhead), 30);
}

Task HeroCrafter::CraftForEachTroop() {
    co_await Seconds(CardDelay);
    std::vector<Vec3> points;
    // The crowd is read after the card's delay, so troops gained or lost during it count.
    // Positions are copied, so a troop that dies later still gets its box.
    for (const Ref<Troop>& troop : TroopManager::Instance()->activeUnits) {
        points.push_back(troop->node().Position() + Overhead);
        Tween::PunchScale(troop, 1, 0.5f);
    }
    co_await Seconds(0.3f);
    PlayAnvilHit();
    co_await CraftAtPoints(std::move(points), 0);
}

}  // namespace qs
