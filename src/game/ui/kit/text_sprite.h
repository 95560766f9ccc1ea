#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

/// The pictures that a text shows among its letters, each by its number in the icon tables (inline_sprites.json).
enum class TextSprite {
    Money = 0,
    Diamonds = 1,
    PrestigeToken = 2,
    Coins = 3,
    PrestigePoint = 4,
    Scroll = 5,
    Energy = 6,
    GearStone = 7,
    HeroToken = 8,
    Gems = 9,
    Tier = 11,
    Lock = 12,
    Critical = 15,
    RareChestKey = 16,
    EpicChestKey = 17,
    BattleTicket = 19,
    GiantHuntTicket = 20,
    Pickaxe = 21,
    Coal = 24,
    Ruby = 25,
    Clock = 26,
    PetFood = 27,
    PetEgg = 28,
    Candy = 29,
    Horseshoe = 30,
    Paw = 31,
    Mount = 32,
    GachaCoin = 38,
    GachaToken = 39,
    GrowthEventTicket = 41,
    SeasonPass = 42,
    RaceEnergy = 43,
    RaceCoin = 44,
};
BOOST_DESCRIBE_ENUM(TextSprite, Money, Diamonds, PrestigeToken, Coins, PrestigePoint, Scroll, Energy, GearStone,
                    HeroToken, Gems, Tier, Lock, Critical, RareChestKey, EpicChestKey, BattleTicket, GiantHuntTicket,
                    Pickaxe, Coal, Ruby, Clock, Horseshoe, Paw, Mount, GachaCoin, GachaToken, GrowthEventTicket,
                    SeasonPass, RaceEnergy, RaceCoin)

/// `<sprite=N>`, which puts the picture into a text.
std::string SpriteTag(TextSprite sprite);

}  // namespace qs
