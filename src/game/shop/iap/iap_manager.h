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

/// The button of one product, which shows its price as the store answers it. What a tap buys is its owner's to bind.
class IAPButtonBehaviour : public Component {
public:
    IAPProduct iapProduct{};
    Ref<Button> button;
    Ref<Text> priceText;

    void SetProduct(IAPProduct product);
};

/// Makes a kit button one that sells the product, with its price for its text.
IAPButtonBehaviour& MakeIAPButton(kit::TileButton& button, IAPProduct product);

}  // namespace qs
