#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/base/math.h"
#include "game/core/config/rewarded_ad_type.h"
#include "game/core/currency/currency_type.h"
#include "game/core/game_mode.h"

namespace qs {

/// The saved record goes by value, so add only at the end.
enum class RaidType { GiantHunt, BreakThrough, Tower, TimeTravel };
BOOST_DESCRIBE_ENUM(RaidType, GiantHunt, BreakThrough, Tower, TimeTravel)

/// One kind of raid: a row of assets/data/raids.json.
struct RaidData {
    std::string raidName;
    std::string raidDescription;
    RaidType raidType{};
    /// Repeats as a faint pattern behind the thumbnail.
    std::string raidBackgroundSprite;
    std::string raidThumbnail;
    Color raidColor;
    RewardedAdType refillAdType{};
    /// Only pictures the ticket; the tickets themselves are in the raids' record.
    CurrencyType ticketCurrencyType{};
    /// Written before a number of tickets.
    std::string ticketSpriteTag;
    GameMode gameMode{};
    int unlockedEraIndex = 0;
};
BOOST_DESCRIBE_STRUCT(RaidData, (),
                      (raidName, raidDescription, raidType, raidBackgroundSprite, raidThumbnail, raidColor,
                       refillAdType, ticketCurrencyType, ticketSpriteTag, gameMode, unlockedEraIndex))

/// Challenges have a section of the hub, and a badge, of their own.
inline bool IsChallenge(const RaidData& raid) { return raid.raidType == RaidType::Tower; }

}  // namespace qs
