/*
 * Builds the pickaxe popup from three stacked parts: a daily card, a column of gem packs and a
 * bundle card. The builder returns references to the nodes and wires just the pack buttons; the
 * other buttons are left for the caller to bind. Each pack row carries a component that knows its
 * type and passes a tap on to the manager with it. Its numbers stay blank until Init.
 */
#include "game/mine/mine_offers_layout.h"

#include <fmt/format.h>

#include "game/mine/mine_offers_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

// The row's own detail text doubles as the pickaxe count. The price starts empty, as Init writes
// it.
PickaxeOfferLabel& BuildPack(Node& list, PickaxeOfferType type, const char* title, const char* name) {
    auto row = kit::ListRow(list, "pickaxe", Theme::Blue, title);
    auto& pack = row.node->Add<PickaxeOfferLabel>();
    pack.offerType = type;
    pack.pickaxeCountText = row.detail;
    pack.button = kit::Named(name, kit::PriceButton(row.node, "gems", "", At::Right(176, 80, 16)));
    pack.button->onClickBound.Add(pack, &PickaxeOfferLabel::HandleOnButtonClicked);
    return pack;
}

}  // namespace

MineOffersView BuildMineOffersView(Node& layer) {
    MineOffersView view;
    view.popup = kit::Popup(layer, "Pickaxes", Theme::Blue, {672, 1060});
    Node& body = *view.popup.body;

    Image& daily = kit::Card(body, Theme::White, At::TopStrip(150));
    kit::IconTile(daily, "pickaxe", Theme::Orange, At::Left(112, 112, 16));
    kit::InkLabel(daily, fmt::format("{} free pickaxes a day", FreePickaxeQuota::Pickaxes), 30,
                  At::TopStrip(40, 20, 146, 16), Align::Left);
    // The claim button, the advert button and the countdown pill all take this one place, so only
    // one of them should be active at a time.
    const At claim = At::BottomRight(230, 76, 16, 16);
    view.freePickaxeButton = kit::Named("ClaimFree", kit::Button(daily, "Claim", Theme::Green, claim));
    view.freePickaxeClaimExclamationMark = kit::Badge(*view.freePickaxeButton);
    view.rewardedGemButton = kit::Named("WatchAd", kit::PriceButton(daily, "ad", "Watch", claim));
    view.rewardedGemButton->SetColor(Theme::Blue);
    Image& countdown = kit::Pill(daily, claim);
    view.remainingTimeUntilRefreshTextBackground = countdown.node();
    view.remainingTimeUntilRefreshText = kit::Label(countdown, "", 28, At::Fill(12, 12, 0, 0));

    // The top inset of 166 clears the 150 high daily card by 16, and the bottom inset of 330
    // clears the 310 high bundle card by 20. Change them along with those heights.
    Node& packs = kit::Column(body, Theme::Gap, At::Fill(0, 0, 166, 330));
    view.packs[0] = BuildPack(packs, PickaxeOfferType::SmallPack, "Small pack", "BuySmall");
    view.packs[1] = BuildPack(packs, PickaxeOfferType::MediumPack, "Medium pack", "BuyMedium");
    view.packs[2] = BuildPack(packs, PickaxeOfferType::LargePack, "Large pack", "BuyLarge");

    Image& bundle = kit::Card(body, Theme::Gold, At::BottomStrip(310));
    kit::Label(bundle, "Super Mine Bundle", 38, At::TopStrip(50, 14));
    Node& items = kit::Row(bundle, Theme::Gap, At::Fill(24, 24, 70, 110));
    for (auto& box : view.bundleItemBoxes) box = BuildInventoryItemBox(items, 120);
    view.bundleButton = kit::Named("TakeBundle", kit::Button(bundle, "Take", Theme::Green, At::Bottom(260, 84, 0, 16)));
    return view;
}

void PickaxeOfferLabel::Init(int count, int cost) {
    pickaxeCount = count;
    gemCost = cost;
    UpdateLabel();
}

// Either reference may be unset, in which case that half is skipped.
void PickaxeOfferLabel::UpdateLabel() {
    if (pickaxeCountText) pickaxeCountText->SetText(fmt::format("{} {}", SpriteTag(TextSprite::Pickaxe), pickaxeCount));
    if (button) button->SetText(fmt::format("{}", gemCost));
}

void PickaxeOfferLabel::HandleOnButtonClicked() { MineOffersManager::Instance()->PurchasePack(offerType); }

}  // namespace qs
