#pragma once

#include <array>
#include <map>

#include "engine/ui/scroll_view.h"
#include "game/core/config/shop_section_type.h"
#include "game/equipment/chests/chest_section.h"
#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;

/// A pack of gems or energy.
struct PackView {
    Ref<Text> quantityText;
    Ref<kit::TileButton> button;
};

/// Three packs side by side, small to large.
std::array<PackView, 3> BuildPackRow(Node& parent, const std::string& kind, Sprite icon, Color color);

/// The daily gems: free once a day, then for videos, then a countdown to the next day.
struct FreeGemsView {
    Ref<kit::TileButton> freeGemButton;
    Ref<ExclamationMark> freeGemClaimExclamationMark;
    Ref<kit::TileButton> rewardedGemButton;
    Ref<Node> remainingTimeUntilRefreshTextBackground;
    Ref<Text> remainingTimeUntilRefreshText;
};

struct ShopView {
    kit::PanelView page;
    Ref<kit::TabBar> tabs;
    Ref<ExclamationMark> offersExclamation;
    Ref<ExclamationMark> cardsExclamation;
    /// The scrolling content of each tab, in the order of the tabs.
    std::array<Ref<ScrollView>, 2> tabContents;
    /// Where a section begins in its tab.
    std::map<ShopSectionType, Ref<Node>> sections;

    ChestSectionView chests;
    FreeGemsView freeGems;
    /// The no-ads offer, and what stands in its place once ads are off.
    Ref<kit::TileButton> noAdsButton;
    Ref<Node> noAdsActiveLabel;
    std::array<PackView, 3> gemPacks;
    /// Diamonds for a video, once a day.
    Ref<kit::TileButton> freeDiamondsButton;
    Ref<ExclamationMark> freeDiamondsExclamation;
    Ref<Node> freeDiamondsAdIcon;
    std::array<PackView, 3> energyPacks;
};
ShopView BuildShopView(Node& layer);

}  // namespace qs
