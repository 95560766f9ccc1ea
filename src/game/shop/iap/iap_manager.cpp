#include "game/shop/iap/iap_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/kit/controls.h"
#include "services/store/store.h"

namespace qs {

std::string_view PriceText(IAPProduct product) {
    switch (product) {
        using enum IAPProduct;
        case RaceEnergySmall: return "$0.99";
        case RaceEnergyMedium: return "$2.99";
        case RaceEnergyLarge: return "$4.99";
        case RacePackSmall: return "$1.99";
        case RacePackMedium: return "$4.99";
        case RacePackLarge: return "$9.99";
        case LastSprint: return "$2.99";
    }
    return "";
}

namespace IAPManager {

void Purchase(IAPProduct product, const std::string& placement, Callback<> onSuccess) {
    Store& store = Slot<Store>();
    const std::string name(EnumName(product));
    store.Purchase(name, {store, [name, placement, onSuccess](bool bought) {
                              if (!bought) return Log::Info("The purchase of {} at {} failed", name, placement);
                              onSuccess();
                          }});
}

}  // namespace IAPManager

void IAPButtonBehaviour::SetProduct(IAPProduct product) {
    iapProduct = product;
    if (priceText) priceText->SetText(std::string(PriceText(product)));
}

IAPButtonBehaviour& MakeIAPButton(kit::TileButton& button, IAPProduct product) {
    auto& iap = button.node().Add<IAPButtonBehaviour>();
    iap.button = button;
    iap.priceText = button.label;
    iap.SetProduct(product);
    return iap;
}

}  // namespace qs
