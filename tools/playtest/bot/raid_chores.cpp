#include "playtest/bot/raid_chores.h"

#include <string>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "game/core/config/raid_data.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/race/raids/raids_panel.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

bool HasATicketFor(const RaidData& raid) {
    return IsRaidUnlocked(raid) && RaidsPanel::Instance()->GetRaidTickets(raid.raidType) > 0;
}

/// From the pre-run screen into the raid's own scene; false, back on the pre-run screen, if its page would not start
/// it.
bool StartRaid(Driver& driver, const RaidData& raid) {
    if (!Sight::TapPointOfNode("RaidsTab")) return false;
    TapAndLook(driver, "RaidsTab");
    // The tower is among the challenges, beside the mine.
    if (raid.raidType == RaidType::Tower && Sight::TapPointOfNode("ChallengesSubTab"))
        TapAndLook(driver, "ChallengesSubTab");
    const std::string label = fmt::format("{}Label", EnumName(raid.raidType));
    if (!Sight::TapPointOfNode(label)) return ClearTheWay(driver), false;
    TapAndLook(driver, label);
    if (!CanTap("Challenge")) return ClearTheWay(driver), false;
    const Ref<Node> old = Scene::Root();
    driver.TapNode("Challenge");
    driver.WaitUntil([&old] { return !old; }, "the raid");
    driver.WaitForScene();
    return true;
}

/// From the raid's end to the pre-run screen: its way on leads to the raid's page in the game's own scene, which a
/// player closes rather than raiding again.
void LeaveRaid(Driver& driver) {
    constexpr double TapSeconds = 0.5;
    const Ref<Node> raid = Scene::Root();
    for (double waited = 0; raid && waited < Driver::Patience; waited += TapSeconds) {
        for (const std::string_view way : {"Continue", "Retry"}) {
            if (!Sight::TapPointOfNode(way)) continue;
            driver.TapNode(way);
            break;
        }
        driver.Wait(TapSeconds);
    }
    driver.WaitForScene();
    constexpr int MostPopups = 3;
    for (int popup = 0; popup < MostPopups && Sight::TapPointOfNode("Close"); ++popup) TapAndLook(driver, "Close");
    ClearTheWay(driver);
}

}  // namespace

void PlayRaids(Driver& driver) {
    if (!RaidsPanel::Instance() || InRaceMode() || !Sight::TapPointOfNode("RaidsTab")) return;
    // A raid is played in a scene of its own, and the configuration goes with the scene that it leaves: each raid's row
    // is copied, and the table read again, after every raid.
    for (std::size_t index = 0; index < Config().raidDatas.size(); ++index) {
        const RaidData raid = Config().raidDatas[index];
        if (!HasATicketFor(raid) || !StartRaid(driver, raid)) continue;
        Note(Use::Raid);
        Run(driver);
        LeaveRaid(driver);
        if (!UsesMainChapterProgression(CurrentGameMode()))
            throw PlaytestFailure("the bot could not leave the " + std::string(EnumName(raid.raidType)));
    }
}

}  // namespace qs::bot
