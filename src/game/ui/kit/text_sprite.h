#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

// Every picture that a text can show among its letters, with its number in the icon tables (inline_sprites.json). The
// enum and its description are both made from this one list, so that no member can be left out of either.
#define QS_TEXT_SPRITES(X)                                                                                            \
    X(Money, 0), X(Diamonds, 1), X(PrestigeToken, 2), X(Coins, 3), X(PrestigePoint, 4), X(Scroll, 5), X(Energy, 6),   \
        X(GearStone, 7), X(HeroToken, 8), X(Gems, 9), X(Tier, 11), X(Lock, 12), X(Critical, 15), X(RareChestKey, 16), \
        X(EpicChestKey, 17), X(BattleTicket, 19), X(GiantHuntTicket, 20), X(Pickaxe, 21), X(Coal, 24), X(Ruby, 25),   \
        X(Clock, 26), X(PetFood, 27), X(PetEgg, 28), X(Candy, 29), X(Horseshoe, 30), X(Paw, 31), X(Mount, 32),        \
        X(GachaCoin, 38), X(GachaToken, 39), X(GrowthEventTicket, 41), X(SeasonPass, 42), X(RaceEnergy, 43),          \
        X(RaceCoin, 44)
#define QS_TEXT_SPRITE_MEMBER(name, number) name = number
#define QS_TEXT_SPRITE_NAME(name, number) name

/// The pictures that a text shows among its letters, each by its number in the icon tables.
enum class TextSprite { QS_TEXT_SPRITES(QS_TEXT_SPRITE_MEMBER) };
BOOST_DESCRIBE_ENUM(TextSprite, QS_TEXT_SPRITES(QS_TEXT_SPRITE_NAME))

#undef QS_TEXT_SPRITE_NAME
#undef QS_TEXT_SPRITE_MEMBER
#undef QS_TEXT_SPRITES

/// `<sprite=N>`, which puts the picture into a text.
std::string SpriteTag(TextSprite sprite);

}  // namespace qs
