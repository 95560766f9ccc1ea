#pragma once

// Turn the short rules in the roster's file into a hero's track and its costs; a rule left at zero leaves the list as
// it was written. Nothing in the game calls them yet; they are kept for authoring the roster.
namespace qs {

struct HeroData;

/// Appends the stretch that `ScrollSkillLoop` names, until it is there so many times.
void RepeatScrollSkillDatas(HeroData& hero);
/// The scroll costs rise with every step.
void CalculateFormula(HeroData& hero);
/// Only level markers cost hero tokens. A base below zero makes the first ones free.
void CalculateHeroCardFormula(HeroData& hero);

}  // namespace qs
