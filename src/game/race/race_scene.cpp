#include "game/race/race_scene.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "game/core/config/raid_data.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/boosts/race_game_stats_manager.h"
#include "game/race/end/race_end_popup.h"
#include "game/race/energy/race_energy_display.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/entry/race_button.h"
#include "game/race/entry/race_popups.h"
#include "game/race/event/current_race_window.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/intro/feature_info_panel_manager.h"
#include "game/race/raids/raid_difficulty_selection_panel.h"
#include "game/race/raids/raids_panel.h"
#include "game/race/shops/race_event_shop_panel_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "game/ui/screens/game_mode_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

/// The difficulty panel of the raid that the player left to upgrade.
void OpenRaid(RaidType type) {
    for (const RaidData& raid : Config().raidDatas) {
        if (raid.raidType == type) return RaidDifficultySelectionPanel::Instance()->OpenPanel(raid);
    }
    Log::Warning("there is no raid of type {} to go back to", EnumName(type));
}

}  // namespace

void BuildRace(Node& root) {
    root.AddChild("RaidsPanel").Add<RaidsPanel>();

    auto& races = root.AddChild("RaceEventManager").Add<RaceEventManager>();
    TournamentBackendManager::Instance()->scheduleAnchor = [] {
        const auto manager = RaceEventManager::Instance();
        return manager ? manager->AnchorLocal() : RaceEventConfig::DefaultAnchorLocal();
    };
    // The leaderboard follows the race's window in every mode; a cycle that begins resets the race's own counts.
    LeaderBoardManager::Instance()->OnRaceWindowStarted.Add(races, [](int cycleIndex, bool isNewCycle) {
        if (const auto energy = RaceEnergyManager::Instance(); energy && isNewCycle) energy->CheckEventCycleReset();
        if (const auto stats = RaceGameStatsManager::Instance()) stats->Init(cycleIndex);
    });
    GameplaySaveScopeStorage::SetCurrentRaceScope([] { return CurrentRaceWindow().Scope(); });

    BuildRaceEnergy(*UIManager::Instance()->preGamePanel);
    root.AddChild("RaceGameStatsManager").Add<RaceGameStatsManager>();
    CurrencyManager::Instance()->raceCoinMultiplier = [] {
        const auto boosts = RaceGameStatsManager::Instance();
        return boosts ? boosts->GetCoinMultiplier() : 1.f;
    };
    root.AddChild("RaidDifficultySelectionPanel").Add<RaidDifficultySelectionPanel>();
    for (const RaidType type : EnumValues<RaidType>()) {
        RecommendationsManager::Instance()->RegisterSceneStartAction(
            RecommendationsManager::FirstRaidAction + static_cast<int>(type), [type] { OpenRaid(type); },
            /*onItsPage=*/true);
    }
    root.AddChild("RaceShop").Add<RaceShopPanelManager>();
    const UIManager& screens = *UIManager::Instance();
    BuildRaceButton(*screens.preGamePanel);
    BuildRaceEntry(*screens.preGamePanel);
    BuildRaceEndPopup();
    BuildFeatureInfoPanels(*screens.overlayPanel);
    root.AddChild("RaceEventShop").Add<RaceEventShopPanelManager>();
}

}  // namespace qs
