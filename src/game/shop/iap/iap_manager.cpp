/*
 * Passes purchases to the store under the product's enum name and reports back only when one
 * succeeds. The button part uses the same name to ask for the price, so the text and the purchase
 * refer to one store entry.
 */
#include "game/shop/iap/iap_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/kit/controls.h"
#include "services/store/store.h"

namespace qs {

namespace IAPManager {

void Purchase(IAPProduct product, const std::string& placement, Callback<> onSuccess) {
    Store& store = Slot<Store>();
    const std::string name(EnumName(product));
    // The answer comes after this call has returned, so name, placement and onSuccess are captured
    // by value; references would dangle by then.
    store.Purchase(name, {store, [name, placement, onSuccess](bool bought) {
                              if (!bought) return Log::Info("The purchase of {} at {} failed", name, placement);
                              onSuccess();
                          }});
}

}  // namespace IAPManager

// Asks for the price once per call, so a later price change shows only after another call. A
// button without a price text just stores the product.
void IAPButtonBehaviour::SetProduct(IAPProduct product) {
    iapProduct = product;
    if (priceText) priceText->SetText(Slot<Store>().PriceText(std::string(EnumName(product))));
}

IAPButtonBehaviour& MakeIAPButton(kit::TileButton& button, IAPProduct product) {
    auto& iap = button.node().Add<IAPButtonBehaviour>();
    iap.button = button;
    iap.priceText = button.label;
    // Must follow the binding of priceText, or SetProduct would skip the price.
    iap.SetProduct(product);
    return iap;
}

}  // namespace qs
