#pragma once

#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/race/shops/race_page.h"
#include "game/shop/iap/iap_product.h"
#include "game/ui/kit/panels.h"

namespace qs {

class Button;
class IAPButtonBehaviour;
class ScrollView;
class Text;

/// A cell of the shop whose rays turn while the shop is open.
class RaceShopItemController : public Component {
public:
    static constexpr float ShineDuration = 3;

    std::vector<Ref<Node>> shineTransforms;

    void StartShine();
    void StopShine();
};

/// Sells race energy, as often as the player likes.
class IAPRaceEnergyOfferButton : public Component {
public:
    Ref<Text> packNameText;
    Ref<Text> quantityText;
    Ref<IAPButtonBehaviour> iapButtonBehaviour;
    std::string source = "race_shop";

    void SetQuantityText();
    void HandleOnButtonClick();
};

/// Sells a pack, a few times in each race cycle.
class IAPRaceShopPackOfferButton : public Component {
public:
    Ref<Text> packNameText;
    Ref<Text> raceEnergyAmountText;
    Ref<Text> raceCoinAmountText;
    Ref<IAPButtonBehaviour> iapButtonBehaviour;
    /// The sold-out cover.
    Ref<Node> interactableGo;
    std::string source = "race_shop";

    void SetQuantityTexts();
    void RefreshPurchaseLimit();
    void HandleOnButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseTracked(IAPProduct product);
};

/// The root of the loaded shop.
class RaceShopPanelObjectController : public Component {
public:
    kit::PanelView view;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<RaceShopItemController>> shopItemControllers;

    void OnPanelOpened();
    void OnPanelClosed();
};

/// The paid shop of a race, loaded when it is first opened: race energy, and packs with coin boosts.
class RaceShopPanelManager : public MonoSingleton<RaceShopPanelManager> {
public:
    static constexpr const char* PanelKey = "RaceShop/Panel";

    bool IsPanelOpen() const { return _page.IsOpen(); }
    void OpenPanel();
    void ClosePanel() { _page.Close(); }

private:
    void Init();

    RacePage _page;
    Ref<RaceShopPanelObjectController> _panelObjectController;
};

/// The shop's page, with its offers from assets/data/race_shop.json.
Node& BuildRaceShopPage(Node& layer);

}  // namespace qs
