#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

/// Everything countable that a player owns. Saves hold both the names and the numbers, so neither may change.
enum class CurrencyType {
    Money,
    Diamonds,
    PrestigeToken,
    PrestigePoint,
    SkipIt,
    Coins,
    Scroll,
    Gems,
    HeroUnlockCard,
    HeroToken,
    GearStone,
    RareChestKey,
    EpicChestKey,
    RaidBadge,
    Energy,
    GiantHuntTicket,
    BattleTicket,
    Pickaxe,
    Coal,
    Ruby,
    Drill,
    Dynamite,
    PetFood,
    PetEgg,
    Candy,
    Horseshoe,
    MountChestKey,
    StarDust,
    BronzeChest,
    SilverChest,
    GoldChest,
    GrowthEventTicket,
    GachaToken,
    GachaCoin,
    TimeTravelTicket,
    RaceEnergy,
    RaceCoin,
};
BOOST_DESCRIBE_ENUM(CurrencyType, Money, Diamonds, PrestigeToken, PrestigePoint, SkipIt, Coins, Scroll, Gems,
                    HeroUnlockCard, HeroToken, GearStone, RareChestKey, EpicChestKey, RaidBadge, Energy,
                    GiantHuntTicket, BattleTicket, Pickaxe, Coal, Ruby, Drill, Dynamite, PetFood, PetEgg, Candy,
                    Horseshoe, MountChestKey, StarDust, BronzeChest, SilverChest, GoldChest, GrowthEventTicket,
                    GachaToken, GachaCoin, TimeTravelTicket, RaceEnergy, RaceCoin)

inline constexpr int CurrencyTypeCount = static_cast<int>(CurrencyType::RaceCoin) + 1;

/// The member's name, as analytics and the save know it.
inline std::string CurrencyName(CurrencyType type) { return boost::describe::enum_to_string(type, "Unknown"); }

/// The key under which the balance is stored.
inline std::string GetCurrencyKey(CurrencyType type) { return CurrencyName(type) + "Count"; }

}  // namespace qs
