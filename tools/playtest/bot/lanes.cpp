#include "playtest/bot/lanes.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/currency/currency_manager.h"
#include "game/run/gates/coin_harvester.h"
#include "game/run/gates/craft_gate.h"
#include "game/run/gates/upgrade_gate.h"
#include "game/run/obstacles/obstacle.h"
#include "game/run/pickups/drop_source.h"
#include "game/run/raids/giant.h"
#include "game/run/troops/troop.h"
#include "game/run/troops/troop_manager.h"

namespace qs::bot {
namespace {

constexpr float LookAhead = 60;
constexpr float LastMoment = 5;
constexpr float LaneStep = 0.5f;
/// The room that it leaves to an obstacle, and to the edge of a target.
constexpr float Margin = 0.9f;
/// A giant never comes closer, so it counts as about this near: the bot leaves it only for what it is about to pass.
constexpr float QuarryDistance = 5;

/// Something ahead, and how good it is to be in line with it.
struct Sighting {
    float x;
    float halfWidth;
    float worth;
    bool isWall;
};

template <class T>
bool Is(const Interactable& thing) {
    return dynamic_cast<const T*>(&thing) != nullptr;
}

float WorthOf(const UpgradeGate& gate, float distance) {
    // Shots mend a red or a locked gate, so it gives up on one only at the last moment.
    const bool isMendable = distance > LastMoment && gate.incrementerValue >= 0;
    if ((gate.value < 0 || gate.IsLocked()) && !isMendable) return -5;
    if (gate.isTypeHidden) return 3;
    if (gate.gateType == GateType::Range) return 2;
    return TroopManager::Instance()->baseFireRate > 0 ? 3 : 7;  // the first one counts most
}

float WorthOf(const Interactable& thing, float distance) {
    if (Is<Obstacle>(thing)) return -20;
    const auto* target = dynamic_cast<const Damagable*>(&thing);
    if (!target || target->IsDestroyed) return 0;
    if (const auto* gate = dynamic_cast<const UpgradeGate*>(&thing)) return WorthOf(*gate, distance);
    if (Is<Troop>(thing)) return 6;
    if (Is<CoinHarvester>(thing)) return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Coins) ? 3 : 4.5f;
    if (Is<CraftGate>(thing)) return 4;
    return Is<DropSource>(thing) ? 3.5f : 3;
}

std::vector<Sighting> LookDownTheRoad(Vec3 player) {
    std::vector<Sighting> sightings;
    for (const auto& collider : Physics::OverlapSphere(player + Axis::Forward * (LookAhead / 2), LookAhead / 2 + 1)) {
        const auto* thing = collider->node().Get<Interactable>();
        const Vec3 center = collider->node().TransformPoint(collider->Center());
        const float distance = center.z - player.z;
        if (!thing || distance < -1) continue;

        // Near things count far more, so that it finishes one choice before it turns to the next.
        const float nearness = Is<Giant>(*thing) ? QuarryDistance + distance / 10 : std::max(distance, 0.f);
        const float worth = WorthOf(*thing, distance) / std::pow(nearness + 4, 3.f);
        const float half = collider->Size().x * collider->node().WorldScale().x / 2;
        sightings.push_back(
            {center.x, worth < 0 ? half + Margin : std::max(half - Margin, LaneStep), worth, thing->IsWallPiece()});
    }
    return sightings;
}

}  // namespace

bool IsOnlyTheWallAhead(Vec3 player) {
    return std::ranges::all_of(LookDownTheRoad(player),
                               [](const Sighting& sighting) { return sighting.isWall || sighting.worth == 0; });
}

float BestLane(Vec3 player, Vec2 bounds) {
    const std::vector<Sighting> sightings = LookDownTheRoad(player);
    float best = player.x;
    float bestScore = std::numeric_limits<float>::lowest();
    for (float x = bounds.x; x <= bounds.y; x += LaneStep) {
        constexpr float CostOfMoving = 1e-7f;
        float score = -CostOfMoving * std::abs(x - player.x);
        for (const Sighting& sighting : sightings) {
            if (std::abs(x - sighting.x) <= sighting.halfWidth) score += sighting.worth;
        }
        if (score > bestScore) std::tie(best, bestScore) = std::pair(x, score);
    }
    return best;
}

}  // namespace qs::bot
