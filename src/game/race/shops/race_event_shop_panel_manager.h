#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/race/shops/race_event_shop_rules.h"
#include "game/race/shops/race_page.h"
#include "game/ui/kit/panels.h"

namespace qs {

class CanvasGroup;
class ScrollView;

/// One cell of the race event shop.
class RaceEventShopItemController : public Component {
public:
    Ref<Text> itemNameText;
    Ref<Image> itemBGImage;
    Ref<Text> itemAmountText;
    Ref<kit::TileButton> buyButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> lockGo;
    Ref<Text> lockText;
    /// Holds the item's box.
    Ref<Node> boxParent;
    Ref<Node> purchaseLimitGo;
    Ref<Text> purchaseLimitText;
    Ref<Node> soldOutGo;
    float panelAnimationDuration = 0.5f;
    float canvasGroupAnimationDuration = 0.5f;
    float startOffsetY = -100;

    void SetItemName(std::string name);
    void SetItemAmount(std::string amount);
    void SetPriceText(std::string price);
    void SetLockText(std::string text);
    void SetPurchaseLimitText(std::string text);
    void SetActiveLockGo(bool active);
    void SetPurchaseLimitVisible(bool visible);
    /// Sold out also disables the buy button.
    void SetSoldOut(bool soldOut);
    /// The only action of the buy button; none leaves it without.
    void SetBuyButtonAction(std::function<void()> action);
    void SetBuyButtonEnabled(bool enabled);
    void SetItemBGImageColor(Color color);
    /// Destroys the box shown before, and makes a new one that `build` puts under `boxParent`; `build` may make none.
    void SetBox(const std::function<void(Node& parent)>& build);
    /// Rises into place as it fades in.
    void PlayIntroAnimation();

private:
    std::function<void()> buyAction_;
};

/// The root of the loaded shop: its list, built from the authored items into cells that are kept for later opens.
class RaceEventShopPanelObjectController : public Component {
public:
    kit::PanelView view;
    Ref<ScrollView> scrollRect;

    int GetItemCount() const;
    void RebuildUI();
    /// Buys the item of that cell (`RaceEventShopPurchases::Buy`) and shows what is left of its limit.
    void TryBuy(int index);
    /// The limits, the sold-out covers and the buy buttons, which take taps while their item is open to the player,
    /// not sold out, affordable and can be handed over.
    void RefreshPurchaseLimits();
    void SetScrollActive(bool active);
    void ResetScrollRect();

private:
    void OnDestroy() override;
    void RefreshCell(int index);
    void RefreshState(int index);

    std::vector<Ref<RaceEventShopItemController>> _pooledControllers;
    bool _isRebuilding = false;
    int _activeCount = 0;
};

/// The race's item shop, paid in tickets: mount and pet cards, gear, gems and race energy, each within its limit in a
/// race cycle. Tab 3 of the race's tab bar opens it; its close button or another tab closes it.
class RaceEventShopPanelManager : public MonoSingleton<RaceEventShopPanelManager> {
public:
    static constexpr const char* PanelKey = "RaceEventShop/Panel";

    bool IsPanelOpen() const { return _page.IsOpen(); }
    void OpenPanel();
    void ClosePanel() { _page.Close(); }

private:
    void Init();
    void OnShown();
    void OnHidden();
    void OnCurrencyChanged();

    RacePage _page;
    Ref<RaceEventShopPanelObjectController> _panelObjectController;
};

/// The shop's page, with its items from assets/data/race_event_shop.json.
Node& BuildRaceEventShopPage(Node& layer);
/// An empty cell at the end of the shop's grid.
RaceEventShopItemController& BuildRaceEventShopCell(Node& grid);

}  // namespace qs
