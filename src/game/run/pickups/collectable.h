#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/core/currency/currency_type.h"

namespace qs {

class ParticleSystem;

enum class PickupKind { Money, BlueMoney, RaceCoin, Coin, Diamond, DuplicateDiamond, Gem, Scroll };

/// A pickup on its way up to the currency bar. It pays nothing: whoever drops it has paid.
class Collectable : public Component {
public:
    static constexpr float COLLECT_DURATION = 0.5f;

    PickupKind kind = PickupKind::Money;
    CurrencyType currencyType = CurrencyType::Money;

    virtual void SendToUI();
    /// Tumbles to a place in the air, and flies to the counter from there.
    void Scatter(Vec3 to, float seconds);

private:
    void Arrive();
};

/// A piece that sparkles until it is collected.
class Diamond : public Collectable {
public:
    Ref<ParticleSystem> diamondParticle;

    void SendToUI() override;
};

}  // namespace qs
