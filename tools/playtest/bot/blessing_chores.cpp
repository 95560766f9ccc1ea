/*
 * Lets the bot activate blessings as a thrifty player would. It first checks, without a tap, that
 * there is something to gain, then opens the page, goes through the blessings and clears the way
 * back.
 */
#include "playtest/bot/blessing_chores.h"

#include <string>

#include "engine/base/enum_names.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/blessings/blessing_rules.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

// Any offer other than a free one or one for gems is turned down.
bool IsWorthActivating(const BlessingData& data) {
    BlessingManager& blessings = *BlessingManager::Instance();
    const BlessingSaveData& save = blessings.GetBlessingSaveData(data.blessingType);
    switch (OfferFor(data, save, LevelManager::Instance()->levelNo)) {
        case BlessingOffer::Free: return true;
        case BlessingOffer::Gems: return CanSpareGems(GemPrice(data, save, blessings.Perks()));
        default: return false;
    }
}

bool AnyWorthActivating() {
    const auto blessings = BlessingManager::Instance();
    // Must come first, as `IsWorthActivating` uses the manager without checking it.
    if (!blessings || !UsesNormalMetaSystems(CurrentGameMode())) return false;
    for (const BlessingData& data : AllBlessings()) {
        if (IsWorthActivating(data)) return true;
    }
    return false;
}

}  // namespace

void TakeBlessings(Driver& driver) {
    if (!AnyWorthActivating() || !Sight::TapPointOfNode("Blessing")) return;
    TapAndLook(driver, "Blessing");
    for (const BlessingData& data : AllBlessings()) {
        const std::string button = std::string(EnumName(data.blessingType)) + "/Activate";
        // Judged anew for each blessing, since the one before may have cost gems: with 380 gems, a
        // reserve of 300 and prices of 50, the first leaves 330 and the second is passed over.
        if (!IsWorthActivating(data) || !CanTap(button)) continue;
        TapAndLook(driver, button);
        Note(Use::Blessing);
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
