#pragma once

#include "game/core/mono_singleton.h"
#include "game/shop/offers/offer_rules.h"

namespace qs {

struct ShopView;

/// The energy packs.
class EnergyOffersManager : public MonoSingleton<EnergyOffersManager> {
public:
    void Init();
    /// Takes the shop's buttons once the page stands.
    void Bind(const ShopView& view);
    /// Energy may go above the capacity.
    void GivePack(PackSize size);

private:
    EnergyOfferSettings energyOfferSettings;
};

}  // namespace qs
