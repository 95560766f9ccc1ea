/*
 * Gives the crowd tests a launched game on an empty road, a target that logs its hits and short
 * ways to the crowd's managers. LaunchOnEmptyRoad has to come first, as the other helpers use the
 * scene and the instances it creates.
 */
#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/core/flow/level.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/combat/destroyable.h"
#include "game/run/combat/projectile.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "support/game_test.h"

namespace qs {

class GameManager;

/// A target that keeps a list of the damage it takes.
class Dummy : public Destroyable {
public:
    std::vector<float> shots;
    std::vector<float> plainDamage;
    int finishes = 0;

    void HandleOnDamageReceived(float damage, Projectile& /*projectile*/) override { shots.push_back(damage); }
    void HandleOnDamageReceived(float damage) override { plainDamage.push_back(damage); }
    // The base class still handles the end of health; the count shows whether that happened more
    // than once.
    void HandleOnHealthFinished() override {
        Destroyable::HandleOnHealthFinished();
        ++finishes;
    }
    void MultiplyBaseHealth(float factor) override { health *= factor; }
};

/// The game before the tap, on a road that has been cleared.
class CrowdFixture : public GameTest {
protected:
    void LaunchOnEmptyRoad() {
        game.Set("IsChapterNew", 0);
        game.Launch();
        // Removes what the level placed on the road, so that the crowd meets nothing but what a
        // test adds.
        Scene::Find<Level>()->node().DestroyChildren();
        SetCrowdSize(3);
    }

    // The default health is high enough that a dummy outlasts a test's shots; pass a small one to
    // have it destroyed.
    static Dummy& AddDummy(float x, float z, float health = 1e6f) {
        Node& node = Scene::Root().AddChild("Dummy", {x, 0, z});
        AddTargetCollider(node, {2, 2, 1}, Axis::Up);
        auto& dummy = node.Add<Dummy>();
        // Both are set, since the current health would not follow a change of the initial one.
        dummy.initialHealth = dummy.health = health;
        return dummy;
    }

    static void SetCrowdSize(int count) {
        Crowd().eraUpgradeTroopCount = count;
        Crowd().InitializeInitialTroops();
    }

    static GameManager& Game();
    static TroopManager& Crowd() { return *TroopManager::Instance(); }
    static WeaponStack& Stack() { return *WeaponStack::Instance(); }
};

}  // namespace qs
