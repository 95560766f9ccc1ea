#pragma once

#include <optional>

#include "game/core/config/skill_type.h"

namespace qs {

struct HeroData;
struct HeroPerksData;

// Hero levels, as the player counts them.
/// From here the hero's skill cards look available.
inline constexpr int SkillNeedLevel = 1;
/// From here its perma cards can be bought and chosen.
inline constexpr int PermaCardNeedLevel = 2;

bool IsPermaCardBought(const HeroPerksData& record, SkillType type);
/// In scrolls; none for a card without a price.
std::optional<float> PermaCardPrice(const HeroData& hero, int index);
bool CanBuyPermaCard(const HeroData& hero, int index, const HeroPerksData& record, int shownLevel, int scrolls);
/// The first card bought is also chosen.
void AddBoughtPermaCard(HeroPerksData& record, SkillType type);

}  // namespace qs
