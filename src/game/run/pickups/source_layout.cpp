/*
 * Turns a road object into something to shoot at: each builder adds its own component to the node,
 * and a shared helper then gives it health, a model and a target collider.
 */
#include "game/run/pickups/source_layout.h"

#include "engine/render/model.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/levels/road_object.h"
#include "game/run/levels/road_tuning.h"
#include "game/run/pickups/diamond_crystal.h"
#include "game/run/pickups/money_source.h"

namespace qs {
namespace {

void Furnish(DropSource& source, float health) {
    source.health = health;
    source.model = source.node().AddChild("Stage").Add<Model>();
    // The box is 3 high and centred at 1.5, so it stands on the node's origin.
    AddTargetCollider(source.node(), {3.2f, 3, 2}, {0, 1.5f, 0});
}

}  // namespace

void BuildMoneySource(Node& node, const RoadObject& object) {
    Furnish(node.Add<MoneySource>(), RoadTuning::Get().moneyHealth * object.toughness);
}

void BuildDiamondCrystal(Node& node, const RoadObject& object) {
    Furnish(node.Add<DiamondCrystal>(), RoadTuning::Get().crystalHealth * object.toughness);
}

}  // namespace qs
