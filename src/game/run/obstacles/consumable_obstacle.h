#pragma once

#include <vector>

#include "engine/base/math.h"
#include "game/run/combat/interactable.h"

namespace qs {

class Collectable;
class MeshRenderer;
class Text;

/// A stack that shots fly through. Each of them takes one off its count and lowers it; at 0 it bursts and
/// leaves the money that lay on top.
class ConsumableObstacle : public Interactable {
public:
    /// The layer of its collider, which no shooter aims at.
    static constexpr int Layer = 9;

    int health = 1;
    Ref<Text> healthText;
    /// One unit tall at scale 1.
    Ref<MeshRenderer> body;
    /// One for each count, in rotation.
    std::vector<Color> mats;

    /// Hits the first stack on a shot's way, at the moment when the shot gets there.
    static void HitAlong(Vec3 from, Vec3 to, float secondsPerUnit);
    void TakeDamage();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void HandleShape(float seconds);
    void Explode();

    Ref<Collectable> money_;
};

/// Money that lies on the road until the player runs over it.
class LooseMoney : public Interactable {
public:
    Ref<Collectable> piece;

    void Interact(Node& interactor) override;
};

}  // namespace qs
