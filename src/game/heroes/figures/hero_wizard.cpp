/*
 * Answers each gain of evolve value with an extra gain of its own, and has every orb release a
 * fragment. The extra value depends on the perk and the hero's level, not on the number of orbs.
 * Skill cards add or double orbs, or pay out diamonds. The fragments come from a pool made at the
 * level's start.
 */
#include "game/heroes/figures/hero_wizard.h"

#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/run/levels/run_progress.h"
#include "game/run/pickups/evolve_fragment.h"

namespace qs {

void HeroWizard::HandleOnEnable() {
    Listen(TheEvents<LevelEvents>().OnEvolveValueAdded, &HeroWizard::HandleOnEvolveValueAdded);
}

void HeroWizard::HandleOnLevelStarded() {
    fragmentPool = BasicPool<EvolveFragment>(BuildEvolveFragment, LooseObjects(), 0);
}

void HeroWizard::HandleOnSkillActivated(const SkillData& skill) {
    if (skill.skillType == SkillType::GetOrbs) orbs.Add(1);
    if (skill.skillType == SkillType::DoubleOrbs) orbs.Double();
    if (skill.skillType == SkillType::GetDiamonds) {
        CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, skill.value, "hero_wizard_skill");
    }
}

void HeroWizard::HandleOnEvolveValueAdded(int value) {
    for (const HeroOrbiter& orb : orbs.Orbiters()) {
        // Ends a punch that still runs, so the orb is back at its resting scale before the next
        // one; quick hits would otherwise pile up.
        Tween::CompleteAll(orb.orbiterTransform);
        Tween::PunchScale(orb.orbiterTransform, 1.75f * OrbiterRing::OrbiterScale, 0.3f);
        EvolveFragment& fragment = fragmentPool.GetInstance();
        // A pooled fragment may still carry the place, turn and scale of its last use, so all
        // three are set before Initialize().
        fragment.node().SetPosition(orb.orbiterTransform->Position());
        fragment.node().SetRotation(orb.orbiterTransform->Rotation());
        fragment.node().SetScale(1);
        fragment.Initialize();
    }
    const HeroData& data = Data();
    // With a value of 10, 0.1 per level and perk level 3 the gain is 3; a start value of 2 makes
    // it 5. The sum is done in double and saturated, so that a huge value cannot overflow the int.
    const double gain = static_cast<double>(value) * data.heroPerkValuePerLevel * data.PerkLevel(GetHeroLevel(data));
    Progress().addEvolveValue(SaturateToInt(data.heroPerkStartValue + gain));
}

}  // namespace qs
