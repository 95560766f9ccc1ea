/*
 * Prices a locked hero in cards and gems, and works out the state its collection card shows. The
 * state, the hero whose turn it is and the predecessor's name rest on IsEligible, so a change
 * there moves them together. Nothing is cached: answers come from the roster and its records at
 * the time of the call.
 */
#include "game/heroes/collection/unlock_rules.h"

#include <algorithm>

#include "engine/base/math.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"

namespace qs {

// At a price of 50 cards, 30 held give 30 cards and 40 gems; 80 held give 50 cards and no gems.
UnlockPrice PriceToUnlock(const HeroData& hero, int heldCards) {
    const int cards = std::min(std::max(heldCards, 0), hero.unlockCardCount);
    return {cards, (hero.unlockCardCount - cards) * GemsPerMissingCard};
}

bool UnlockOrder::IsEligible(int index) const {
    const HeroData& hero = heroes.at(index);
    return !cards.at(index).isUnlocked && !hero.isComingSoon && (!hero.isUseEraIndex || hero.EraIndex < eraIndex);
}

int UnlockOrder::GetFirstUnlockingID() const {
    for (int i = 0; i < Count(heroes); ++i) {
        if (IsEligible(i)) return i;
    }
    return -1;
}

const std::string& UnlockOrder::GetFirstNotUnlockedPredecessorName(int index) const {
    // Index 0 is never tested, because its name is the fallback anyway.
    for (int i = index - 1; i > 0; --i) {
        if (IsEligible(i)) return heroes[i].Name;
    }
    return heroes.at(0).Name;
}

const HeroData* UnlockOrder::GetCurrentlyUnlockingHeroData() const {
    for (int i = 0; i < Count(heroes); ++i) {
        if (!cards.at(i).isUnlocked && !heroes[i].isUseEraIndex) return &heroes[i];
    }
    return nullptr;
}

CardStateTypes UnlockOrder::StateOf(int index) const {
    if (heroes.at(index).isComingSoon) return CardStateTypes::ComingSoon;
    // Coming-soon heroes are not eligible either, so without the earlier test they would come out
    // as Active.
    if (!IsEligible(index)) return CardStateTypes::Active;
    return index == GetFirstUnlockingID() ? CardStateTypes::CurrentlyUnlock : CardStateTypes::Buy;
}

HeroGrant GrantWithPass(bool heroOwned) { return heroOwned ? HeroGrant::SecondSlot : HeroGrant::Unlock; }

std::string_view GrantHeading(HeroGrant grant) {
    return grant == HeroGrant::Unlock ? "Hero Unlocked!" : "Second Slot Unlocked!";
}

std::string UnlockFirstText(const std::string& predecessorName) { return "Unlock " + predecessorName + " First"; }

}  // namespace qs
