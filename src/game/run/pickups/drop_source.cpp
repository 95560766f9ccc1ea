/*
 * Turns damage into drops, model stages and a final break. `GenerateThresholds` makes two lists of
 * damage marks from the upgrades and the health. Each hit compares the total damage taken with
 * both lists, and the subclass pays for the drops that have come due. The counts of marks already
 * passed are never reset here, so the lists can be rebuilt halfway through without repeating a
 * drop.
 */
#include "game/run/pickups/drop_source.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/run/levels/road_tuning.h"
#include "game/run/levels/run_progress.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {
namespace {

float UpgradeValue(UpgradeType type) { return Progress().prestigeUpgradeValue(type); }

}  // namespace

// With a straight curve from 0 to 1, a count of 4 and a health of 100, the marks lie at 25, 50, 75
// and 100, each less the slack. A count of 0 gives an empty list.
std::vector<float> DamageThresholds(const Curve& curve, int count, float health) {
    // Keeps rounding in the subtraction of health from leaving the last mark just out of reach.
    constexpr float Slack = 0.0001f;
    std::vector<float> thresholds;
    for (int i = 1; i <= count; ++i) {
        thresholds.push_back(curve.Evaluate(static_cast<float>(i) / count) * health - Slack);
    }
    return thresholds;
}

void DropSource::Start() {
    Destroyable::Init();
    SetDuplicateChance();
    breakReward_ = SaturateToInt(UpgradeValue(upgrades_.breakReward));
    totalDiamonds_ = SaturateToInt(UpgradeValue(upgrades_.capacity));
    // Needs `totalDiamonds_`, so the capacity has to be read first.
    GenerateThresholds();
    model->Show({.model = StageModel(0)});
    TheEvents<ProgressionEvents>().OnSpecialUpgradeEffectApplied.Add(this,
                                                                     &DropSource::HandleOnSpecialUpgradeEffectApplied);
}

// The upgrade is in percent: 25 becomes a chance of 0.25.
void DropSource::SetDuplicateChance() { duplicateChance_ = UpgradeValue(upgrades_.duplicateChance) / 100; }

void DropSource::HandleOnSpecialUpgradeEffectApplied(UpgradeType upgradeType) {
    if (upgradeType == upgrades_.capacity) {
        totalDiamonds_ = SaturateToInt(UpgradeValue(upgradeType));
        GenerateThresholds();
    } else if (upgradeType == upgrades_.breakReward) {
        breakReward_ = SaturateToInt(UpgradeValue(upgradeType));
    } else if (upgradeType == upgrades_.duplicateChance) {
        SetDuplicateChance();
    }
}

void DropSource::GenerateThresholds() {
    const Curve& curve = RoadTuning::Get().dropCurve;
    dropThresholds_ = DamageThresholds(curve, totalDiamonds_, initialHealth);
    stageThresholds_ = DamageThresholds(curve, StageCount, initialHealth);
}

// Scaling both healths keeps the progress: 60 of 100 doubled is 120 of 200, so the damage taken
// grows from 40 to 80, and the marks are rebuilt to grow with it.
void DropSource::MultiplyBaseHealth(float factor) {
    initialHealth *= factor;
    health *= factor;
    GenerateThresholds();
}

void DropSource::MultiplyCreatedDiamond(float factor) {
    totalDiamonds_ = RoundToInt(totalDiamonds_ * factor);
    GenerateThresholds();
    // A further call still multiplies the drops, but the particles are added once.
    if (enchantedParticles_) return;
    enchantedParticles_ = node().AddChild("Enchanted");
    enchantedParticles_->Add<ParticleSystem>("road/enchanted");
}

void DropSource::HandleOnDamageReceived(float /*damage*/, Projectile& /*projectile*/) {
    // The health must already be reduced by this hit. Drops and stages are worked out from the
    // total, not from the `damage` of one hit.
    const float damageTaken = initialHealth - health;
    HandleDiamondDrop(damageTaken);
    HandleModel(damageTaken);
    if (health <= 0) Break();
}

void DropSource::HandleDiamondDrop(float damageTaken) {
    // One heavy hit can pass several marks, and a raised capacity can leave some overdue; the loop
    // catches up with them all. The index check ends it when the drops run out.
    while (HasIndex(dropThresholds_, droppedCount_) && dropThresholds_[droppedCount_] <= damageTaken) {
        // Counted before the drop, so `DroppedCount()` is already 1 during the first one.
        ++droppedCount_;
        DropDiamond(false);
        if (Random::Value() <= duplicateChance_) DropDiamond(true);
    }
}

void DropSource::HandleModel(float damageTaken) {
    const int stageBefore = stagesPassed_;
    while (stagesPassed_ < StageCount && stageThresholds_[stagesPassed_] <= damageTaken) ++stagesPassed_;

    // Finishes the shake and punch of the previous hit, so that the new ones start from the
    // model's resting pose.
    Tween::CompleteAll(model);
    Tween::ShakeRotation(model, Vec3(4), 0.5f, 20);
    model->Flash();
    if (stagesPassed_ == stageBefore) return;

    Tween::PunchScale(model, 0.1f, 0.5f);
    // A hit that skips stages shows just the last one reached.
    if (stagesPassed_ < StageCount) {
        model->Show({.model = StageModel(stagesPassed_)});
    } else {
        model->node().SetActive(false);
    }
}

void DropSource::Break() {
    // Closed to further interaction before the reward is given.
    IsInteractable = false;
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
    HandleOnHealthFinished();
    node().SetScale(0);
    if (enchantedParticles_) enchantedParticles_->SetActive(false);
    if (breakReward_ > 0) GiveBreakReward(breakReward_);
}

void DropSource::Scatter(PickupKind kind) const {
    const Vec3 from = node().Position();
    const float seconds = Random::Range(0.2f, 0.7f);
    // The aim is a point 6 above the source, give or take 4, so 2 to 10 above it. The random time
    // keeps pieces thrown together from arriving together.
    PickupPool::Instance()
        ->Spawn(kind, from)
        .Scatter(from + 6.f * Axis::Up + 4.f * Random::InsideUnitSphere(), seconds);
}

void DropSource::ShowText(const std::string& text, Color color, float fadeDelay) const {
    FloatingText::Instance()->Launch(text, node().Position() + 2.f * Axis::Up, color, fadeDelay);
}

}  // namespace qs
