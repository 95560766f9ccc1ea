/*
 * Holds models on a slowly turning parent so that they circle a hero. Each has a pivot at the
 * centre, whose turn sets its place, and a visible node pushed out from it.
 */
#include "game/heroes/figures/orbiter_ring.h"

#include "engine/render/model.h"
#include "game/core/util/extentions.h"
#include "game/run/obstacles/movers.h"

namespace qs {
namespace {

constexpr float Height = 2;
constexpr float Radius = 1.25f;
constexpr float DegreesPerSecond = 110;

}  // namespace

OrbiterRing::OrbiterRing(Node& hero, std::string model)
    : orbitParent(hero.AddChild("Orbit", Height * Axis::Up)), model_(std::move(model)) {
    orbitParent->Add<Rotator>().rotationAxis = DegreesPerSecond * Axis::Up;
}

void OrbiterRing::Add(int count) {
    // Creating comes first, because the angles depend on the new total; the older orbiters move to
    // new places too.
    Create(count);
    for (int i = 0; i < Size(); ++i) {
        orbiters_[i].orbiterPivotTransform->SetLocalEuler(Extentions::CalculateOrderedAngle(Size(), i) * Axis::Up);
    }
}

void OrbiterRing::Create(int count) {
    for (int i = 0; i < count; ++i) {
        Node& pivot = orbitParent->AddChild("Orbiter");
        Node& seen = SpawnModel(pivot, model_).node();
        // Pushed out along the pivot's forward axis, so turning the pivot carries it round the
        // circle.
        seen.SetLocalPosition(Radius * Axis::Forward);
        seen.SetScale(OrbiterScale);
        orbiters_.push_back({pivot, seen});
    }
}

void OrbiterRing::Clear() {
    // The list goes with the nodes, so no entry refers to a destroyed one. The parent stays, and
    // the ring can be filled again.
    orbiters_.clear();
    orbitParent->DestroyChildren();
}

}  // namespace qs
