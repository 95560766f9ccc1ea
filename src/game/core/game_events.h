#pragma once

#include "game/core/events/app_events.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/hero_events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/events/quest_events.h"

namespace qs {

/// Where the features meet: every group of events, which the game manager holds. The events belong to the scene, so
/// every listener subscribes anew in each one. A feature that needs no more of the manager reaches a group through
/// `TheEvents<Group>()` (`game/core/events/events.h`) and includes only that group's header.
struct GameEvents : LevelEvents,
                    CurrencyEvents,
                    ProgressionEvents,
                    QuestEvents,
                    EquipmentEvents,
                    CompanionEvents,
                    HeroEvents,
                    AppEvents {};

}  // namespace qs
