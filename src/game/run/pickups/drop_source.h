#pragma once

#include <string>
#include <vector>

#include "game/run/combat/destroyable.h"
#include "game/run/pickups/collectable.h"

namespace qs {

class Model;
struct Curve;
enum class UpgradeType;

/// The damage at which each of `count` steps is reached. The last lies just short of the whole health.
std::vector<float> DamageThresholds(const Curve& curve, int count, float health);

/// A target that drops pieces and crumbles in stages as it loses health. Prestige upgrades set how much it holds.
class DropSource : public Destroyable {
public:
    static constexpr int StageCount = 4;

    Ref<Model> model;

    void HandleOnDamageReceived(float damage, Projectile& projectile) override;
    void MultiplyBaseHealth(float factor) override;
    /// Multiplies the number of its drops.
    void MultiplyCreatedDiamond(float factor);

protected:
    /// The prestige upgrades that feed one kind of source.
    struct Upgrades {
        UpgradeType capacity;
        UpgradeType breakReward;
        UpgradeType duplicateChance;
    };

    explicit DropSource(Upgrades upgrades) : upgrades_(upgrades) {}

    void Start() override;
    void SetDuplicateChance();

    /// Throws a piece up into the air, from where it flies to its counter.
    void Scatter(PickupKind kind) const;
    void ShowText(const std::string& text, Color color, float fadeDelay) const;
    /// The counted drops so far; duplicates are not counted.
    int DroppedCount() const { return droppedCount_; }

private:
    virtual std::string StageModel(int stage) const = 0;
    virtual void DropDiamond(bool isDuplicate) = 0;
    virtual void GiveBreakReward(int breakReward) = 0;

    void HandleOnSpecialUpgradeEffectApplied(UpgradeType upgradeType);
    void GenerateThresholds();
    void HandleDiamondDrop(float damageTaken);
    void HandleModel(float damageTaken);
    void Break();

    Upgrades upgrades_;
    int totalDiamonds_ = 0;
    int breakReward_ = 0;
    float duplicateChance_ = 0;
    int droppedCount_ = 0;
    int stagesPassed_ = 0;
    std::vector<float> dropThresholds_;
    std::vector<float> stageThresholds_;
    Ref<Node> enchantedParticles_;
};

}  // namespace qs
