/*
 * Fills the shop's energy pack buttons with their amounts and grants a pack when its button is
 * tapped. Init copies the settings from the config and has to run before Bind, which writes the
 * amounts into the texts. Label and grant both go through EnergyOf, so they agree.
 */
#include "game/shop/offers/energy_offers_manager.h"

#include <fmt/format.h>

#include "game/core/game_config.h"
#include "game/shop/panel/shop_layout.h"
#include "game/shop/shop_hooks.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {

void EnergyOffersManager::Init() { energyOfferSettings = Config().energyOfferSettings; }

void EnergyOffersManager::Bind(const ShopView& view) {
    for (const PackSize size : {PackSize::Small, PackSize::Medium, PackSize::Large}) {
        // The enum value is the index: Small is 0, Medium 1 and Large 2, so energyPacks must keep
        // that order.
        const PackView& pack = view.energyPacks[static_cast<int>(size)];
        pack.quantityText->SetText(
            fmt::format("{} {}", SpriteTag(TextSprite::Energy), EnergyOf(energyOfferSettings, size)));
        pack.button->onClickBound.Add(this, [this, size] { GivePack(size); });
    }
}

// The energy is added through the shop's hook, with the pack's source name, before the rewards
// panel displays it.
void EnergyOffersManager::GivePack(PackSize size) {
    const int energy = EnergyOf(energyOfferSettings, size);
    ShopAnswers().addEnergy(energy, EnergyPackSource(size));
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::Energy, energy));
}

}  // namespace qs
