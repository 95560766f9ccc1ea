/*
 * Turns a touch into the start of a level. It counts only in standby, and only if no registered
 * cost check sends the player elsewhere. Once the level has really started, the area fades out,
 * the run camera takes over and, outside the tower, steering comes on.
 */
#include "game/run/start/temporary_ui_object.h"

#include <algorithm>
#include <vector>

#include "engine/base/context.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/core/util/ui_tools.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/player/linear_character_controller.h"

namespace qs {
namespace {

constexpr float FadeSeconds = 0.2f;

struct LevelCostRedirects {
    std::vector<LevelCostRedirect> redirects;
};

/// Sends a player who cannot pay for the level to where its cost is had, and tells whether it did.
bool RedirectForCost(GameMode mode) {
    // Stops at the first check that returns true, so at most one sends the player away. With none
    // registered the result is false.
    return std::ranges::any_of(Slot<LevelCostRedirects>().redirects,
                               [mode](LevelCostRedirect redirect) { return redirect(mode); });
}

}  // namespace

void RegisterLevelCostRedirect(LevelCostRedirect redirect) {
    std::vector<LevelCostRedirect>& redirects = Slot<LevelCostRedirects>().redirects;
    // A builder that runs again may register the same function without having it asked twice.
    if (std::ranges::find(redirects, redirect) == redirects.end()) redirects.push_back(redirect);
}

void TemporaryUIObject::OnPointerDown(const PointerEvent&) {
    GameManager& game = *GameManager::Instance();
    if (GameManager::GetGameState() != GameState::StandBy || RedirectForCost(game.gameMode)) return;

    game.StartLevel();
    // If the start did not take, the area stays up to be touched again.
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
