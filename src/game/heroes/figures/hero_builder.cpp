/*
 * Builds a hero's figure from its data and attaches the component for its variant. BuildRig makes
 * the nodes and hands their parts over in a HeroRig, which BuildHero passes to the variant's
 * constructor. HasFigure answers beforehand whether the model files exist. Init is not called
 * here.
 */
#include "game/heroes/figures/hero_builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/assets.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/figures/grenade_heroes.h"
#include "game/heroes/figures/hero_coin_master.h"
#include "game/heroes/figures/hero_commander.h"
#include "game/heroes/figures/hero_cowboy.h"
#include "game/heroes/figures/hero_crafter.h"
#include "game/heroes/figures/hero_cyber.h"
#include "game/heroes/figures/hero_demon.h"
#include "game/heroes/figures/hero_pirate.h"
#include "game/heroes/figures/hero_viking.h"
#include "game/heroes/figures/hero_wizard.h"
#include "game/run/obstacles/movers.h"

namespace qs {
namespace {

/// A head taller than the troops.
constexpr float FigureScale = 1.25f;

// Nests three nodes so that movements do not overwrite each other: the outer one is moved and
// scaled by the hero, Bob by the periodic mover, and the figure takes the punches. The aura sits
// on the outer node and so does not bob.
HeroRig BuildRig(Node& node, const HeroData& data) {
    SpawnModel(node, "heroes/aura", data.figure.palette);

    Node& bob = node.AddChild("Bob");
    auto& mover = bob.Add<PeriodicMover>();
    mover.axis = 0.16f * Axis::Up;
    mover.ease = Ease::InOutSine;
    mover.periodSpeed = 1.2f;

    Node& figure = SpawnModel(bob, data.figure).node();
    figure.SetScale(FigureScale);
    // Hero::Data uses heroID as an index, so data.ID has to match the hero's position in the
    // configured list.
    return {.heroID = data.ID, .body = figure, .animator = figure.Add<Animator>("hero"), .periodicMover = mover};
}

}  // namespace

bool HasFigure(const HeroData& data) {
    const auto exists = [](const std::string& model) { return AssetExists("models/" + model + ".json"); };
    // A figure without extras needs only its main model, as all_of is true for an empty list.
    return exists(data.figure.model) && std::ranges::all_of(data.figure.extras, exists);
}

Hero& BuildHero(Node& parent, const HeroData& data) {
    Node& node = parent.AddChild("Hero");
    const HeroRig rig = BuildRig(node, data);
    // A new variant needs a case here. Those with orbiters also get a ring, built on the same node
    // before the component is added.
    switch (data.variant) {
        case HeroVariant::Viking: return node.Add<HeroViking>(rig);
        case HeroVariant::Sultan: return node.Add<HeroSultan>(rig);
        case HeroVariant::General: return node.Add<HeroGeneral>(rig);
        case HeroVariant::CoinMaster: return node.Add<HeroCoinMaster>(rig);
        case HeroVariant::Crafter: return node.Add<HeroCrafter>(rig);
        case HeroVariant::Commander: return node.Add<HeroCommander>(rig);
        case HeroVariant::Cowboy: return node.Add<HeroCowboy>(rig, OrbiterRing(node, "heroes/bullet"));
        case HeroVariant::Cyber: return node.Add<HeroCyber>(rig, OrbiterRing(node, "heroes/drone"));
        case HeroVariant::Demon: return node.Add<HeroDemon>(rig, OrbiterRing(node, "heroes/imp"));
        case HeroVariant::Pirate: return node.Add<HeroPirate>(rig, OrbiterRing(node, "heroes/keg"));
        case HeroVariant::Wizard: return node.Add<HeroWizard>(rig, OrbiterRing(node, "heroes/orb"));
    }
    // Reached when the value matches no case; the child node has been added to the parent by then.
    throw std::logic_error("unknown hero variant");
}

}  // namespace qs
