#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace qs {

class Animator;
class Damagable;
class PeriodicMover;
class SkillPurchaseArea;
struct HeroData;
struct SkillData;

/// The parts of a hero's figure.
struct HeroRig {
    int heroID = 0;
    /// Takes the punches; the hero's own node is left to the moves that hide and show it.
    Ref<Node> body;
    Ref<Animator> animator;
    Ref<PeriodicMover> periodicMover;
};

/// An equipped hero in the run. It follows the crowd, adds its cards, jumps into skill areas and shrinks away at the
/// wall. Each variant adds one ability.
class Hero : public Component {
public:
    explicit Hero(const HeroRig& rig) : rig_(rig) {}

    bool isSecondHero = false;
    bool isInSkillPurchaseArea = false;

    const HeroData& Data() const;
    /// Takes where it stands as its place.
    virtual void Init();

protected:
    /// The place to `Listen`.
    virtual void HandleOnEnable() {}
    /// Called once the hero's cards are in.
    virtual void HandleOnLevelStarded() {}
    virtual void HandleOnSkillActivated(const SkillData& /*skill*/) {}
    virtual void HandleOnJumpedIntoSkillPurchaseArea() {}
    virtual void HandleOnExitedSkillPurchaseArea() {}

    /// Subscribes a method until the hero is switched off.
    template <class Self, class... Args>
    void Listen(Event<Args...>& event, void (Self::*handler)(Args...)) {
        event.Add(*listener_, [self = static_cast<Self*>(this), handler](Args... args) { (self->*handler)(args...); });
    }

    int PerkValue() const;
    /// The perk value, read as a percentage.
    float PerkShare() const { return static_cast<float>(PerkValue()) / 100; }

    /// Swings the weapon with a punch of the whole figure.
    void Strike(float punch = 1, float seconds = 0.6f);
    /// A strike with a burst of stars.
    void Celebrate(float effectScale);
    void FloatText(std::string text, Color color, float height = 0) const;
    /// Holds what leaves the hero and stays on the road. It goes with the hero.
    Node& LooseObjects();
    /// Holds the hero's labels, in canvas units: over its head until the level starts, and from then at its feet.
    Node& Labels();

    /// What the crowd is aiming at, or none.
    static Ref<Damagable> CurrentTarget();
    static bool CanBeHit(const Ref<Damagable>& target);

private:
    void OnEnable() final;
    void OnDisable() final { listener_.reset(); }
    void OnDestroy() final;

    void StartLevel(int levelNo);
    void JumpIntoSkillPurchaseArea(SkillPurchaseArea& area);
    Task Jump(Ref<SkillPurchaseArea> area);
    void GrowBackHero();
    void KillHero();

    HeroRig rig_;
    Vec3 defautlPosition;
    Vec3 defaultRotation;
    /// Owns the subscriptions.
    std::unique_ptr<Object> listener_;
    Ref<Node> looseObjects_;
    Ref<Node> labels_;
};

}  // namespace qs
