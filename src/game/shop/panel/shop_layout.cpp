/*
 * Lays out the shop page and returns, in a ShopView, the widgets that others fill and bind.
 * BuildShopView makes the page and its two tabs, then adds the offers list block by block.
 * Quantity and countdown texts start empty, and widgets that take turns in one place are all
 * created here; choosing which of them to show is left to the holder of the view.
 */
#include "game/shop/panel/shop_layout.h"

#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/kit.h"
#include "services/store/store.h"

namespace qs {
namespace {

// The tab strip takes 4 + 76 = 80 points at the top, which leaves 16 between it and the lists.
constexpr float TabsRoom = 96;
constexpr Vec2 PackSize{208, 268};

/// A heading that a shortcut scrolls to.
Node& Section(ScrollView& list, std::string title) {
    // The name has to be built here, before the next line moves title away.
    Node& section = kit::Area(list.content, title + "Section", At::Strip(56));
    kit::Label(section, std::move(title), 38, At::Fill(12, 0, 0, 0), Align::Left);
    return section;
}

}  // namespace

// One joined string, such as SmallGemPack, both names the card and asks the store for the price,
// so a change to kind or to names also changes the product asked for. The price is read once, as
// the row is built.
std::array<PackView, 3> BuildPackRow(Node& parent, const std::string& kind, Sprite icon, Color color) {
    Node& row = kit::Row(parent, Theme::Gap, At::Strip(PackSize.y));
    std::array<PackView, 3> packs;
    const char* names[] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i) {
        Image& card = kit::Named(names[i] + kind, kit::Card(row, Theme::White, At::Size(PackSize.x, PackSize.y)));
        const auto tile = kit::IconTile(card, icon, color, At::Top(120, 120, 0, 16));
        // Small gets no extra icon, Medium one at x -6, Large two at -6 and -36. Each is 48 wide
        // and the step is 30, so they overlap by 18.
        for (int more = 0; more < i; ++more) {
            kit::Icon(tile.node, icon, At::BottomRight(48, 48, -6 - 30 * more, -6));
        }
        // Its price reads as the store answers it, as on every button that sells something.
        const std::string price = Slot<Store>().PriceText(names[i] + kind);
        packs[i] = {.quantityText = kit::InkLabel(card, "", 32, At::TopStrip(40, 144)),
                    .button = kit::Named("Get", kit::Button(card, price, Theme::Green, At::Bottom(176, 76, 0, 14)))};
    }
    return packs;
}

namespace {

FreeGemsView FreeGems(ScrollView& list) {
    const kit::ListRowView row = kit::ListRow(list.content, "gems", Theme::Purple, "Daily Gems", 210);
    row.detail->SetText("A gift of gems every day");
    // The free button, the watch button and the countdown all lie in this one place, so one of
    // them at a time should be active.
    const At action = At::Right(190, 84, 16);
    auto& free = kit::Named("ClaimFreeGems", kit::FreeButton(row.card, "Free", action));
    auto& rewarded = kit::Named("WatchForGems", kit::Button(row.card, "Watch", Theme::Blue, action));
    MakeRewardedAdButton(rewarded, RewardedAdType::GemClaim);
    Image& countdown = kit::Pill(row.card, action);
    return {.freeGemButton = free,
            .freeGemClaimExclamationMark = kit::Badge(free),
            .rewardedGemButton = rewarded,
            .remainingTimeUntilRefreshTextBackground = countdown.node(),
            .remainingTimeUntilRefreshText = kit::Label(countdown, "", 28)};
}

ScrollView& TabContent(Node& body, std::string name) {
    ScrollView& list = kit::Named(std::move(name), kit::ScrollList(body, 18, At::Fill(0, 0, TabsRoom, 0)));
    kit::FadeEnds(list, Theme::Navy, 0);
    return list;
}

}  // namespace

ShopView BuildShopView(Node& layer) {
    ShopView view{.page = kit::TabPage(layer, "Shop")};
    Node& body = *view.page.body;
    view.tabs = kit::Tabs(body, {"Offers", "Cards"}, At::TopStrip(76, 4, 24, 24));
    view.offersExclamation = kit::Badge(view.tabs->buttons[0]);
    view.cardsExclamation = kit::Badge(view.tabs->buttons[1]);

    ScrollView& offers = TabContent(body, "Offers");
    // Index 0 here and 1 for the cards must match OffersTab and CardsTab in ShopManager, and the
    // order of the tab names above.
    view.tabContents[0] = offers;
    view.sections[ShopSectionType::GemsSection] = Section(offers, "Gems");
    view.freeGems = FreeGems(offers);
    view.gemPacks = BuildPackRow(*offers.content, "GemPack", "gems", Theme::Purple);
    const kit::ListRowView diamonds = kit::ListRow(offers.content, "diamonds", Theme::Blue, "Daily Diamonds", 210);
    diamonds.detail->SetText("For a video, once a day");
    view.freeDiamondsButton =
        kit::Named("ClaimFreeDiamonds", kit::FreeButton(diamonds.card, "FREE", At::Right(190, 84, 16)));
    view.freeDiamondsExclamation = kit::Badge(*view.freeDiamondsButton);
    Image& adIcon = kit::Icon(*view.freeDiamondsButton, "ad", At::TopLeft(52, 52, -16, -18));
    adIcon.node().SetLocalEuler({0, 0, 10});
    view.freeDiamondsAdIcon = adIcon.node();
    view.sections[ShopSectionType::EnergySection] = Section(offers, "Energy");
    view.energyPacks = BuildPackRow(*offers.content, "EnergyPack", "energy", Theme::Blue);
    view.sections[ShopSectionType::ChestsSection] = Section(offers, "Chests");
    view.chests = BuildChestSection(*offers.content);
    // This heading isn't kept in sections, so no shortcut can scroll to it.
    Section(offers, "No Ads");
    const kit::ListRowView noAds = kit::ListRow(offers.content, "ad", Theme::Red, "No Ads", 210);
    noAds.detail->SetText("No adverts between levels");
    view.noAdsButton = kit::Named("NoAdsDeal", kit::Button(noAds.card, "Get", Theme::Gold, At::Right(190, 84, 16)));
    // Takes the same place as the button; ShopManager::InitNoAdsButton keeps just one of the two
    // active.
    Image& active = kit::Card(noAds.card, Theme::Green, At::Right(190, 84, 16));
    kit::Label(active, "Active", 32);
    view.noAdsActiveLabel = active.node();
    kit::Spacer(offers.content, 24);

    // Left empty here: ShopManager::BuildCards fills it and adds the card sections to the map.
    view.tabContents[1] = TabContent(body, "Cards");
    return view;
}

}  // namespace qs
