#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qs {

struct HeroCardStruct;
struct HeroData;

enum class CardStateTypes { None, Active, Deactive, CurrentlyUnlock, ComingSoon, Buy };

inline constexpr int GemsPerMissingCard = 2;

/// What a hero costs a player who holds so many hero cards: those count, and gems make up for the rest.
struct UnlockPrice {
    int cards = 0;
    int gems = 0;
};
UnlockPrice PriceToUnlock(const HeroData& hero, int heldCards);

/// Heroes are unlocked in roster order. A passing view of the roster and its records, which must be as many.
struct UnlockOrder {
    const std::vector<HeroData>& heroes;
    const std::vector<HeroCardStruct>& cards;
    int eraIndex = 0;

    /// Locked, and waiting its turn. An era's hero is on loan until that era has passed.
    bool IsEligible(int index) const;
    /// The hero whose turn it is, or -1.
    int GetFirstUnlockingID() const;
    const std::string& GetFirstNotUnlockedPredecessorName(int index) const;
    /// Whom new hero cards are shown to count toward, or null. It passes over the era's heroes.
    const HeroData* GetCurrentlyUnlockingHeroData() const;
    CardStateTypes StateOf(int index) const;
};

/// What a hero's celebration shows was granted: the hero, whose lock breaks, or only the second slot, which the season
/// pass's hero fills when the player already owned it.
enum class HeroGrant { Unlock, SecondSlot };
/// What buying the season pass grants with its hero, as the hero stood before.
HeroGrant GrantWithPass(bool heroOwned);
std::string_view GrantHeading(HeroGrant grant);

/// "Unlock Ragna First".
std::string UnlockFirstText(const std::string& predecessorName);

}  // namespace qs
