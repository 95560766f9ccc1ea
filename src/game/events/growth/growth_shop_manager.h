#pragma once

#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/events/growth/growth_layout.h"
#include "game/events/growth/growth_shop.h"

namespace qs {

/// The ticket shop: offers bought with growth tickets as often as the player likes. Pets, mounts and gear stay locked
/// until their feature opens.
class GrowthShopManager final : public MonoSingleton<GrowthShopManager> {
public:
    static constexpr const char* PurchaseSource = "growth_shop_purchase";

    explicit GrowthShopManager(const GrowthView& view) : view_(view) {}

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return _isPanelOpen; }
    void TryBuy(int index);
    static bool CanAfford(const GrowthShopItemStruct& offer);
    /// Whether this game can hand the offer over; one that cannot is refused before anything is spent.
    static bool CanGrant(const GrowthShopItemStruct& offer);
    void RefreshAffordability();
    int GetItemCount() const { return Count(AllGrowthShopItems()); }
    /// The offer's own name, else that of what it grants; "Unknown" for a mount, pet or gear that the tables lack.
    static std::string ItemName(const GrowthShopItemStruct& offer);

private:
    void Rebuild();
    static bool IsUnlocked(const GrowthShopItemStruct& offer);

    GrowthView view_;
    std::vector<GrowthShopRowView> rows_;
    bool _isPanelOpen = false;
};

/// The Event/Shop switch of the growth page.
class GrowthEventShopSwitcher final : public MonoSingleton<GrowthEventShopSwitcher> {
public:
    enum class GrowthEventShopPanelType { Event, Shop };

    explicit GrowthEventShopSwitcher(const GrowthView& view) : view_(view) {}

    /// At every opening of the page: the Event tab.
    void SetOnEnable();
    void SwitchPanel(GrowthEventShopPanelType type);
    void SetButtonsParentActive(bool active) { view_.buttonsParent->SetActive(active); }
    void RefreshExclamations();
    GrowthEventShopPanelType Current() const { return currentPanelType; }

private:
    GrowthView view_;
    GrowthEventShopPanelType currentPanelType = GrowthEventShopPanelType::Event;
};

}  // namespace qs
