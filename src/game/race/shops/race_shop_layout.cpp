/*
 * Builds the race shop's page as a tree of nodes from RaceShopConfig: a scrolling list with the
 * energy offers side by side in one row, then a strip for each pack. Each offer registers a
 * shining cell with the page's controller and gets a component that holds its texts and its buy
 * button. The texts start empty and are filled by that component's setters once its fields are
 * set. The returned root carries RaceShopPanelObjectController, which RaceShopPanelManager looks
 * up after loading.
 */
#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/race/shops/race_shop_rules.h"
#include "game/shop/iap/iap_manager.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr Vec2 OfferSize = {216, 316};
constexpr float PackHeight = 176;

Node& Section(ScrollView& list, std::string title) {
    // Copies the title into the node's name, so this has to come before the next line moves the
    // title away.
    Node& section = kit::Area(list.content, title + "Section", At::Strip(56));
    kit::Label(section, std::move(title), 38, At::Fill(12, 0, 0, 0), Align::Left);
    return section;
}

// The cell component goes on one node and its rays on another: an energy card holds its own rays,
// while a pack's rays belong to its icon tile. They stay inactive until StartShine.
RaceShopItemController& Shining(Node& cell, Node& behind, At at) {
    auto& item = cell.Add<RaceShopItemController>();
    Image& rays = kit::Rays(behind, Theme::Gold.WithAlpha(0.45f), at);
    rays.node().SetActive(false);
    item.shineTransforms = {rays.node()};
    return item;
}

void EnergyOffer(RaceShopPanelObjectController& controller, Node& row, const RaceShopPackData& pack) {
    Image& card = kit::Named(std::string(EnumName(pack.iapProduct)),
                             kit::Card(row, Theme::White, At::Size(OfferSize.x, OfferSize.y)));
    controller.shopItemControllers.push_back(Shining(card.node(), card.node(), At::Top(200, 200, 0, 4)));
    kit::IconTile(card, "race_energy", Theme::Blue, At::Top(112, 112, 0, 48));

    auto& offer = card.node().Add<IAPRaceEnergyOfferButton>();
    offer.packNameText = kit::InkLabel(card, "", Theme::SmallSize, At::TopStrip(32, 10, 8, 8));
    offer.quantityText = kit::InkLabel(card, "", 32, At::TopStrip(40, 172, 8, 8));
    auto& buy = kit::Named("Buy", kit::Button(card, "", Theme::Green, At::Bottom(176, 76, 0, 14)));
    // Has to be set before SetQuantityText, which finds the pack through the product held here.
    offer.iapButtonBehaviour = MakeIAPButton(buy, pack.iapProduct);
    buy.onClickBound.Add(offer, &IAPRaceEnergyOfferButton::HandleOnButtonClick);
    offer.SetQuantityText();
}

void PackOffer(RaceShopPanelObjectController& controller, ScrollView& list, const RaceShopPackData& pack) {
    const kit::ListRowView row = kit::ListRow(list.content, "race_coin", Theme::Orange, "", 200, At::Strip(PackHeight));
    row.node->name = EnumName(pack.iapProduct);
    // The negative inset lets the rays reach 14 units past the tile's edges.
    controller.shopItemControllers.push_back(Shining(*row.node, *row.tile.node, At::Fill(-14)));

    auto& offer = row.node->Add<IAPRaceShopPackOfferButton>();
    offer.packNameText = row.title;
    offer.raceEnergyAmountText = row.detail;
    offer.raceCoinAmountText = kit::Note(row.card, "", Theme::SmallSize, At::BottomStrip(30, 20, 186, 200));
    offer.raceCoinAmountText->color = Theme::Gain;
    offer.raceCoinAmountText->alignment = Align::Left;

    auto& buy = kit::Named("Buy", kit::Button(row.card, "", Theme::Green, At::Right(176, 84, 16)));
    offer.iapButtonBehaviour = MakeIAPButton(buy, pack.iapProduct);
    buy.onClickBound.Add(offer, &IAPRaceShopPackOfferButton::HandleOnButtonClick);

    // The cover has the buy button's size and place and is added after it, so it lies on top; as a
    // raycast target it takes the clicks meant for the button.
    Image& soldOut = kit::Named("SoldOut", kit::Card(row.card, Theme::Faded, At::Right(176, 84, 16)));
    soldOut.raycastTarget = true;
    kit::InkLabel(soldOut, "Sold Out", Theme::BodySize);
    // Active means sold out, the reverse of what the field's name suggests.
    offer.interactableGo = soldOut.node();
    offer.SetQuantityTexts();
    // Comes last because it needs both the product and the cover, and returns early without the
    // cover.
    offer.RefreshPurchaseLimit();
}

}  // namespace

Node& BuildRaceShopPage(Node& layer) {
    kit::PanelView view = kit::ClosableTabPage(layer, "Race Shop", Theme::Blue);
    view.root->name = "RaceShopPage";
    auto& controller = view.root->Add<RaceShopPanelObjectController>();
    // RacePage receives this copy through onLoaded and uses it to show, hide and close the page.
    controller.view = view;
    ScrollView& list = kit::ScrollList(view.body, Theme::Gap);
    controller.scrollRect = list;

    const RaceShopConfigData& config = RaceShopConfig();
    Section(list, "Race Energy");
    Node& row = kit::Row(list.content, Theme::Gap, At::Strip(OfferSize.y));
    for (const RaceShopPackData& pack : config.energyOffers) EnergyOffer(controller, row, pack);
    Section(list, "Packs");
    for (const RaceShopPackData& pack : config.packOffers) PackOffer(controller, list, pack);
    kit::Spacer(list.content, 24);
    return *view.root;
}

}  // namespace qs
