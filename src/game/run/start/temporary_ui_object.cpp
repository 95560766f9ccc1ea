#include "game/run/start/temporary_ui_object.h"

#include "engine/ui/canvas_group.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/util/ui_tools.h"
#include "game/energy/energy_manager.h"
#include "game/energy/out_of_energy_panel.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/player/linear_character_controller.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr float FadeSeconds = 0.2f;

/// Sends a player who cannot pay for the level to where energy is had, and tells whether it did.
bool RedirectForEnergy(GameMode mode) {
    if (mode == GameMode::Normal && EnergyManager::Instance()->currentEnergy <= 0 &&
        LevelManager::Instance()->levelNo > 0) {
        Analytics::Event("player_without_energy_redirected_to_out_of_energy_panel", AnalyticsLevel());
        OutOfEnergyPanel::Instance()->OpenPanel();
        return true;
    }
    if (const auto raceEnergy = RaceEnergyManager::Instance();
        mode == GameMode::Race && raceEnergy && !raceEnergy->CanAffordRace()) {
        Analytics::Event("player_without_race_energy_redirected_to_panel", AnalyticsLevel());
        if (const auto shop = RaceShopPanelManager::Instance()) shop->OpenPanel();
        return true;
    }
    return false;
}

}  // namespace

void TemporaryUIObject::OnPointerDown(const PointerEvent&) {
    GameManager& game = *GameManager::Instance();
    if (GameManager::GetGameState() != GameState::StandBy || RedirectForEnergy(game.gameMode)) return;

    game.StartLevel();
    if (GameManager::GetGameState() == GameState::StandBy) return;

    if (auto* group = node().Require<CanvasGroup>()) {
        Extentions::FadeCanvasOut(*group, FadeSeconds, {this, [this] { node().SetActive(false); }});
    }
    CameraManager::Instance()->ActivateVirtualCamera(CameraIndex::Run);
    // In the tower the crowd stands its ground.
    if (const auto steering = LinearCharacterController::Instance(); steering && game.gameMode != GameMode::Tower) {
        steering->SetEnabled(true);
        steering->ActivateController();
    }
}

}  // namespace qs
