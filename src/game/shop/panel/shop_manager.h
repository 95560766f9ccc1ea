#pragma once

#include <optional>

#include "game/core/config/shop_section_type.h"
#include "game/core/mono_singleton.h"
#include "game/shop/panel/shop_layout.h"

namespace qs {

/// The shop page: its offers and cards tabs, the sections that shortcuts lead to, and its three badges.
class ShopManager : public MonoSingleton<ShopManager> {
public:
    static constexpr int OffersTab = 0, CardsTab = 1;

    bool isPanelOpen = false;
    int activeTabIndex = OffersTab;

    void Init();

    /// From the tab bar: on the offers tab.
    void OpenPanel() { OpenPanel(OffersTab); }
    void OpenPanel(int tabIndex);
    void OpenPanel(ShopSectionType section);
    void ClosePanel();

    /// A tap on a tab. The cards wait for the second era.
    void ActivateTab(int tabIndex);
    /// At once, and without asking the era.
    void InitActivateTab(int tabIndex);
    void HandleExclamation();
    /// Shows or hides the badge of the shop's tab alone.
    /// Nothing in the game calls it yet: `HandleExclamation` decides the badge.
    void SetActiveExclamation(bool isActive);
    /// Scrolls the offers to `-yPos` from the top at the shop's steady pace.
    /// Nothing in the game calls it yet: the shop scrolls to a section with `OpenPanel`.
    void OverrideSetContentHegiht(float yPos);
    /// The no-ads popup in place of the shop, which comes back when it closes.
    void OpenNoAdsDeal();

    /// Null until the page is first opened.
    const ShopView* View() const { return view_ ? &*view_ : nullptr; }

private:
    void EnsureBuilt();
    void BuildCards();
    void Show();
    void ShowTab(int tabIndex);
    void SlideToTab(int tabIndex);
    void SizeTabButtons(int tabIndex, bool animate);
    bool HasOffersToClaim() const;
    void InitNoAdsButton();
    void BindFreeDiamonds();

    std::optional<ShopView> view_;
    int currentChapterIndex = 0;
};

}  // namespace qs
