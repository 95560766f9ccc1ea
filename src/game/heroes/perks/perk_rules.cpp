/*
 * Holds the rules for buying perma cards, working only on the hero and record passed in.
 */
#include "game/heroes/perks/perk_rules.h"

#include <algorithm>

#include "engine/base/math.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"

namespace qs {

bool IsPermaCardBought(const HeroPerksData& record, SkillType type) {
    return std::ranges::count(record.BoughtSkillsTypes, type) > 0;
}

std::optional<float> PermaCardPrice(const HeroData& hero, int index) {
    // Both lists must reach the index: with 3 cards and 2 prices, card 2 has none.
    if (!HasIndex(hero.permaSkills, index) || !HasIndex(hero.NeedHeroSkillScrollCounts, index)) return std::nullopt;
    return hero.NeedHeroSkillScrollCounts[index];
}

bool CanBuyPermaCard(const HeroData& hero, int index, const HeroPerksData& record, int shownLevel, int scrolls) {
    const auto price = PermaCardPrice(hero, index);
    // The price test comes first, as it also proves the index valid for the last line.
    return price && *price <= static_cast<float>(scrolls) && shownLevel >= PermaCardNeedLevel &&
           !IsPermaCardBought(record, hero.permaSkills[index].skillType);
}

void AddBoughtPermaCard(HeroPerksData& record, SkillType type) {
    record.BoughtSkillsTypes.push_back(type);
    // Later purchases leave the choice alone.
    if (record.BoughtSkillsTypes.size() == 1) record.SelectedSkillType = type;
}

}  // namespace qs
