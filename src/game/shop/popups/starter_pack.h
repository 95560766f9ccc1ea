#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/ui/sprite.h"
#include "game/core/mono_singleton.h"

namespace qs {

class ExclamationMark;
class PopupOffer;
class Text;

/// What the starter pack of one era holds. A row of assets/data/starter_pack.json, in era order.
struct StarterPackEraAttributes {
    Sprite heroSprite;
    int moneyAmount = 0;
    int diamondAmount = 0;
};
BOOST_DESCRIBE_STRUCT(StarterPackEraAttributes, (), (heroSprite, moneyAmount, diamondAmount))

const std::vector<StarterPackEraAttributes>& AllStarterPacks();
/// The era's own, or the nearest there is; null when there are none.
const StarterPackEraAttributes* StarterPackOfEra(int eraIndex);

/// The offer of money and diamonds for the first eras, once.
PopupOffer& BuildStarterPackPopup(Node& layer);

/// The pre-run shortcut to the starter pack, from the fifth level until it is taken. It hides by its scale, so that it
/// can always be found.
class StoneAgeOfferButton final : public MonoSingleton<StoneAgeOfferButton> {
public:
    static constexpr const char* PurchasedSaveKey = "StarterPackPurchased";

    Ref<ExclamationMark> exclamationMark;
    Ref<Text> offerNameText;

    void HandleOnClick();
    /// The pack is taken.
    void DisableButton();

private:
    void Start() override;
};

void BuildStoneAgeOfferButton(Node& stack);

}  // namespace qs
