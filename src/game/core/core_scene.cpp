/*
 * Registers the currency and scene records with the data handler, then hangs a "Core" node under
 * the given root and adds the core managers to it as components.
 */
#include "game/core/core_scene.h"

#include "game/core/analytics/data_sdk_wrapper.h"
#include "game/core/analytics/gameplay_stats_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/data_assets.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/data_handler.h"

namespace qs {

void BuildCore(Node& root) {
    // Registration comes first, so both records are known before any manager exists.
    DataHandler::RegisterData<CurrencyDataSO>();
    DataHandler::RegisterData<SceneDataSO>();

    Node& managers = root.AddChild("Core");
    managers.Add<GameplayStatsManager>();
    managers.Add<TimeManager>();
    managers.Add<SceneController>();
    managers.Add<LevelManager>();
    managers.Add<CurrencyManager>();
    managers.Add<DataSDKWrapper>();
}

}  // namespace qs
