#pragma once

namespace qs {

struct SkillData;

/// Announces a card to the craft gates and the heroes, and then applies what it does by itself.
void ActivateSkill(const SkillData& skill);

}  // namespace qs
