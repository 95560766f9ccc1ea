#include "game/ui/widgets/close_when_level_start.h"

#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace qs {

void CloseWhenLevelStart::OnEnable() {
    GameManager::Instance()->OnLevelStarted.Add(this, &CloseWhenLevelStart::HandleOnLevelStarted);
}

void CloseWhenLevelStart::OnDisable() {
    if (const auto game = GameManager::Instance()) game->OnLevelStarted.RemoveAll(this);
}

void CloseWhenLevelStart::HandleOnLevelStarted() {
    Tween::KillAll(node());
    node().SetActive(false);
}

}  // namespace qs
