#pragma once

#include <cstdint>
#include <vector>

#include "game/run/gates/gate.h"

namespace qs {

class CanvasGroup;
class Text;

BOOST_DEFINE_ENUM_CLASS(GateType, FireRate, Range)

/// Whether a hit adds its damage or a fixed amount.
enum class IncrementType { Damage, Incrementor };

/// The labels and the lock of an upgrade gate.
struct UpgradeGateView {
    Ref<CanvasGroup> gateElementsGroup;
    Ref<Text> typeText;
    Ref<Text> gateValueText;
    /// A child of its background.
    Ref<Text> valueIncrementerText;
    Ref<Text> unlockValueText;
    Ref<Node> arrows;
    Ref<Node> wallPiecesParrent;
};

/// Carries a number that shots raise, and adds it to the crowd's fire rate or range when the player runs through.
class UpgradeGate : public Gate {
public:
    GateType gateType = GateType::FireRate;
    /// Authored without the era's damage multiplier, as is `unlockValue`.
    int value = 0;
    IncrementType incrementType = IncrementType::Damage;
    int incrementerValue = 0;
    /// The gate is locked while this is above 0, and hits go to it instead of the number.
    int unlockValue = 0;
    bool isValueHidden = false;
    bool isTypeHidden = false;
    /// Switched off when this one is passed.
    Ref<UpgradeGate> pairGate;
    UpgradeGateView view;

    void HandleOnDamageReceived(float damage, Projectile& projectile) override;
    void Interact(Node& interactor) override;
    void AddValue(int valueToAdd);
    void DeactivateGate();
    bool IsLocked() const { return unlockValue > 0; }

private:
    void Start() override { InitGate(); }
    void InitGate();
    void HandleGateValue();
    /// The value and the colours that follow it.
    void ShowValue();
    void AssignFrameMats();
    void HandleWallPieces();
    /// Once a frame: the tweens of a second hit in the same frame would replace the first's before they begin.
    void PlayTextAnimation();

    float chapterMultiplier_ = 1;
    int wallPieceCountToFall_ = 0;
    Vec3 valueTextPlace_{};
    std::int64_t textAnimationFrame_ = -1;
};

}  // namespace qs
