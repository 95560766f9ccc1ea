#pragma once

#include <boost/describe.hpp>

namespace qs {

/// What a video pays for. The saved allowances go by value, so add only at the end.
enum class RewardedAdType {
    LevelEndScreenMultplier,
    PatrolClaim,
    OpenRareChest,
    OpenEpicChest,
    EnergyRefill,
    GemClaim,
    QuestReroll,
    GiantHuntTicketRefill,
    BreakThroughTicketRefill,
    BlessingActivation,
    PickaxeClaim,
    ResearchTimeSkip,
    DynamiteClaim,
    DrillClaim,
    TimedItemClaim,
    TimeTravelTicketRefill
};
BOOST_DESCRIBE_ENUM(RewardedAdType, LevelEndScreenMultplier, PatrolClaim, OpenRareChest, OpenEpicChest, EnergyRefill,
                    GemClaim, QuestReroll, GiantHuntTicketRefill, BreakThroughTicketRefill, BlessingActivation,
                    PickaxeClaim, ResearchTimeSkip, DynamiteClaim, DrillClaim, TimedItemClaim, TimeTravelTicketRefill)

}  // namespace qs
