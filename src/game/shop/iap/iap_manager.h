#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "game/shop/iap/iap_product.h"

namespace qs {

class Button;
class Text;
namespace kit {
class TileButton;
}

/// Buys products from the store.
namespace IAPManager {

/// `onSuccess` runs once the store has sold it, a frame or more later, and never for a failed purchase. A second
/// purchase of a product under way is ignored. `placement` says where it was bought.
void Purchase(IAPProduct product, const std::string& placement, Callback<> onSuccess);

}  // namespace IAPManager

/// A button that sells one product: it shows the price, and a tap starts the purchase.
class IAPButtonBehaviour : public Component {
public:
    IAPProduct iapProduct{};
    Ref<Button> button;
    Ref<Text> priceText;
    std::string placement;
    /// What a completed purchase grants.
    Callback<> onPurchased;

    void SetProduct(IAPProduct product);

private:
    void Awake() override;
    void HandleOnClick();
};

/// Makes a kit button one that sells the product, with its price for its text.
IAPButtonBehaviour& MakeIAPButton(kit::TileButton& button, IAPProduct product, std::string placement);

}  // namespace qs
