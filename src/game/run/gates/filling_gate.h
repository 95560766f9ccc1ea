#pragma once

#include "engine/tween/tween.h"
#include "game/run/gates/gate.h"

namespace qs {

/// A gate whose bar fills with the damage that it takes, and that makes something at each full bar.
class FillingGate : public Gate {
public:
    /// Seconds of filling for a whole bar's worth of damage.
    static constexpr float BASE_FILL_TIME = 0.15f;

    Ref<Image> fillImage;

    void HandleOnDamageReceived(float damage, Projectile& projectile) override;
    void MultiplyBaseHealth(float factor) override;
    void FillGate(float damage);

    int GateLevel() const { return gateLevel_; }
    /// The damage that the current bar takes; 0 when it cannot fill any more.
    virtual float GetBarHealth() const = 0;

protected:
    /// Sizes the bars for the era, and takes the first level.
    void InitBars(float configuredBarHealth, float firstLevelShare, int level);
    /// Takes a new level; the bar stays as full as it was.
    void ChangeLevel(int level);
    /// After the pass: it turns grey, and neither fills nor pays any more.
    void DisableGate();

    float baseBarHealth_ = 0;
    /// All the damage accepted, and how much of it the bar has caught up with.
    float currentValue_ = 0;
    float catchupDamage_ = 0;
    int fillCount_ = 0;

private:
    /// Works out the bars anew, after the level or the base health has changed.
    virtual void SetBarHealth() = 0;
    virtual void ShowLevel() = 0;
    /// Pays for every bar that `catchupDamage_` has passed, and shows the rest in the bar.
    virtual void CatchUp() = 0;

    void SetGateLevel(int level);

    int gateLevel_ = 0;
    Tween fillTween_;
};

}  // namespace qs
