/*
 * Ties the hero to the troops with lines and keeps a damage bonus in step with the crowd's size. A
 * change in troop count rebuilds the lines and adds or removes the difference in bonus; the crash
 * takes the bonus back. The troops list and the lines must keep the same length, as LateUpdate
 * walks both by one index. Two skill cards add further bonuses by crowd size.
 */
#include "game/heroes/figures/hero_commander.h"

#include <fmt/format.h>

#include "engine/render/line.h"
#include "engine/ui/text.h"
#include "game/core/config/skill_data.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/heroes/figures/hero_gauge.h"
#include "game/run/troops/troop.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

constexpr float LineWidth = 0.05f;
// The width grows from 0.05 and reaches the cap of 0.08 at three troops.
constexpr float LineWidthPerTroop = 0.01f;
/// A large crowd would vanish behind wider lines.
constexpr float WidestLine = 0.08f;
constexpr int ShownPercentPerTroop = 5;
constexpr int FireRatePercentPerTroop = 10;
constexpr int DamagePercentPerTroop = 15;

int CrowdSize() { return Count(TroopManager::Instance()->activeUnits); }

// The multiplier is shared, so shares are added and not assigned; a negative one takes a bonus
// back.
void AddDamage(float share, bool indicate) {
    WeaponStack::Instance()->prestigeDamageMultiplier += share;
    TroopManager::Instance()->SetDamage(indicate);
}

}  // namespace

void HeroCommander::Init() {
    Hero::Init();
    troopCountText = AddHeroCaption(Labels(), 0, 50);
    attackBonusText = AddHeroCaption(Labels(), 1, 42);
    lines_.SetWidth(LineWidth);
    CreateLines();
}

void HeroCommander::HandleOnEnable() {
    Listen(TheEvents<LevelEvents>().OnTroopCountChanged, &HeroCommander::HandleOnTroopCountChanged);
    Listen(TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle, &HeroCommander::HandleOnCrashed);
}

void HeroCommander::HandleOnLevelStarded() {
    // Set before the call below, so that the troops already present count as newcomers and get
    // their bonus.
    givesBonus_ = true;
    HandleOnTroopCountChanged();
}

void HeroCommander::HandleOnTroopCountChanged() {
    // RemoveLines has cleared the lines in a skill area; they return on leaving it, while the
    // bonus goes on following the count.
    if (!isInSkillPurchaseArea) CreateLines();
    if (givesBonus_) SetDamageBonus();
}

void HeroCommander::SetDamageBonus() {
    // Negative when troops are lost. Going from 10 to 12 at a perk value of 5 adds 0.1; going from
    // 12 to 9 takes off 0.15.
    const int newcomers = CrowdSize() - std::exchange(troopCount, CrowdSize());
    AddDamage(static_cast<float>(newcomers) * PerkShare(), true);
    lines_.SetWidth(std::min(LineWidth + LineWidthPerTroop * static_cast<float>(troopCount), WidestLine));
    if (newcomers != 0) Celebrate(5.5f);
}

void HeroCommander::HandleOnCrashed() {
    // Lets the bonus be taken back once only; a crash before the start or a second one does
    // nothing.
    if (!std::exchange(givesBonus_, false)) return;
    troopCount = CrowdSize();
    AddDamage(-static_cast<float>(troopCount) * PerkShare(), false);
    lines_.SetWidth(LineWidth);
}

void HeroCommander::CreateLines() {
    // A copy, so that line indices stay put between rebuilds even when the manager's list changes.
    troops = TroopManager::Instance()->activeUnits;
    lines_.Resize(node(), Count(troops));
    troopCountText->SetText(fmt::format("x{}", troops.size()));
    attackBonusText->SetText(fmt::format("ATK <color=green>+{}%", Count(troops) * ShownPercentPerTroop));
}

void HeroCommander::RemoveLines() {
    troops.clear();
    lines_.Resize(node(), 0);
    troopCountText->SetText("?");
    attackBonusText->SetText("?");
}

void HeroCommander::LateUpdate() {
    const Vec3 start = node().Position() + Vec3(0, 1.2f, -0.3f);
    for (int i = 0; i < Count(troops); ++i) {
        // A troop that has gone leaves an empty reference; its line is hidden so that the others
        // keep their index.
        lines_.At(i).node().SetActive(static_cast<bool>(troops[i]));
        if (troops[i]) lines_.Stretch(i, start, troops[i]->node().Position() + Vec3(0, 2.5f, -0.3f));
    }
}

void HeroCommander::HandleOnSkillActivated(const SkillData& skill) {
    if (skill.skillType == SkillType::AddFireRatePerTroop) {
        // Uses the crowd's size at this moment, and later changes do not adjust it: 12 troops give
        // 120%, which adds 1.2.
        const int percent = FireRatePercentPerTroop * CrowdSize();
        TroopManager::Instance()->fireRateMultiplier += static_cast<float>(percent) / 100;
        TroopManager::Instance()->SetFireRate();
        FloatText(fmt::format("+{}%\nFIRE RATE", percent), Color::Hex(0x00ffff));
    } else if (skill.skillType == SkillType::AddDamagePerTroop) {
        const int percent = DamagePercentPerTroop * CrowdSize();
        AddDamage(static_cast<float>(percent) / 100, true);
        FloatText(fmt::format("+{}%\nDAMAGE", percent), Color::Green);
    }
}

}  // namespace qs
