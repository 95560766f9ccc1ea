#pragma once

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level.h"
#include "game/core/flow/level_manager.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/projectile.h"
#include "game/run/levels/level_template.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/troops/troop_manager.h"
#include "support/game_test.h"

namespace qs {

/// The game on an empty road, where a test places what it needs and deals every hit itself.
class RoadTest : public GameTest {
protected:
    /// `save` is playtest commands that prepare it.
    void Launch(std::string_view save = "", int levelNo = 3) {
        Play(fmt::format("set LevelNo int {}\nset IsChapterNew int 0\n{}\nlaunch", levelNo, save));
        LevelManager::Instance()->GetCurrentLevel()->node().DestroyChildren();
    }

    /// The first `T` among the objects.
    template <class T>
    Ref<T> Place(std::vector<RoadObject> objects) {
        const Ref<T> placed = PlaceLevel(LevelTemplate{std::move(objects)}).GetInChildren<T>();
        game.Step(2);
        return placed;
    }

    /// Sets the crowd running from `z`, holding its fire.
    void RunFrom(float z);

    void Shoot(Damagable& target, float damage, int times = 1) {
        auto& projectile = Scene::Root().AddChild("Shot", target.node().Position()).Add<Projectile>();
        for (int i = 0; i < times; ++i) target.DealDamage(damage, projectile);
    }

    static void Touch(Interactable& object) { object.Interact(GMPlayer::Instance()->node()); }
    static LinearCharacterController& Runner() { return *LinearCharacterController::Instance(); }
};

}  // namespace qs
