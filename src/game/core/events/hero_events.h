/*
 * Groups the hero events that listeners subscribe to; the payload types are only declared, so
 * including this needs no hero headers.
 */
#pragma once

#include "engine/base/event.h"

namespace qs {

enum class CardStateTypes;
struct HeroData;

/// Heroes.
struct HeroEvents {
    Event<const HeroData&> OnHeroEquipped;
    Event<const HeroData&> OnSecondHeroEquipped;
    Event<> OnHeroLeveledUp;
    Event<CardStateTypes, int> OnHeroCardClick;  ///< heroID
    Event<int> OnHeroSkillUpgraded;              ///< progress level
};

}  // namespace qs
