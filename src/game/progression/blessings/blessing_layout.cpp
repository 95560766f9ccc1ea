/*
 * Builds the blessings popup and the rows that go into its list. Both builders only place things
 * and return references; most texts start empty and are written later through the returned view. A
 * row stacks its badge and two buttons in the same spot, and leaves it to the row's logic to show
 * the right one. The popup fixes its countdown and discount cards to the bottom and gives the list
 * the room in between.
 */
#include "game/progression/blessings/blessing_layout.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

// Both keep 14 units clear of their neighbours: the icon tile ends at 16 + 120 = 136, and the
// action spot takes 168 + 16 = 184 from the right.
constexpr float TextLeft = 150, ActionRoom = 198;

/// A privilege card with what it takes off the gem prices.
struct DiscountView {
    Ref<Image> card;
    Ref<Image> picture;
    Ref<Text> percent;
};

// The percent starts empty, as the discount is not known here.
DiscountView Discount(Node& parent, Sprite picture, std::string name, At at) {
    Image& card = kit::Card(parent, Theme::Navy, at);
    kit::Label(card, std::move(name), 24, At::TopStrip(30, 10, 92, 10), Align::Left);
    return {.card = card,
            .picture = kit::Icon(card, std::move(picture), At::Left(76, 76, 10)),
            .percent = kit::Label(card, "", 36, At::BottomLeft(80, 48, 92, 20), Align::Left)};
}

}  // namespace

Color BlessingColor(BlessingType type) {
    switch (type) {
        case BlessingType::AddDamage: return Theme::Orange;
        case BlessingType::AddTroop: return Theme::Blue;
        // Income takes the green below, which also answers for a value outside the listed ones, so
        // the function always returns a colour.
        case BlessingType::AddIncome: break;
    }
    return Theme::Green;
}

BlessingLabelView BuildBlessingLabelView(Node& list, const BlessingData& data) {
    Image& card = kit::Named(std::string(EnumName(data.blessingType)), kit::Card(list, Theme::White, At::Strip(184)));
    const auto tile =
        kit::IconTile(card, data.blessingIcon, BlessingColor(data.blessingType), At::TopLeft(120, 120, 16, 16));
    kit::InkLabel(card, data.blessingName, 32, At::TopStrip(40, 12, TextLeft, ActionRoom), Align::Left);

    // The badge, the advert button and the activate button all use this place and would overlap if
    // shown together. BlessingLabel::HandleButtons keeps one of them visible at a time.
    const At action = At::Right(168, 88, 16);
    Image& badge = kit::Card(card, Theme::Gold, action);
    kit::Icon(badge, "check", At::Top(40, 40, 0, 6));
    auto& rewarded = kit::Named("WatchAd", kit::Button(card, "Activate", Theme::Blue, action));
    // The button's own daily limit is turned off, as the row decides through its offer when the
    // advert button appears.
    MakeRewardedAdButton(rewarded, RewardedAdType::BlessingActivation).hasDailyLimit = false;

    // The next bonus starts 90 units after the next level's text, which is 86 wide, so a longer
    // level text would run into it.
    return {.backgroundImage = card,
            .givenBonusText = kit::InkLabel(card, "", 36, At::TopStrip(44, 50, TextLeft, ActionRoom), Align::Left),
            .nextGivenBonusText = kit::Note(card, "", 24, At::TopStrip(30, 96, TextLeft + 90, ActionRoom), Align::Left),
            .levelText = tile.count,
            .nextLevelText = kit::Note(card, "", 24, At::TopLeft(86, 30, TextLeft, 96), Align::Left),
            .activeStateText = kit::InkLabel(card, "", 26, At::BottomLeft(120, 32, 16, 12)),
            .remainingLevelsText = kit::Label(badge, "", 30, At::BottomStrip(36, 8, 8, 8)),
            .levelSlider = kit::Bar(card, Theme::Gold, At::BottomStrip(36, 16, TextLeft, ActionRoom)),
            .activateButton = kit::Named("Activate", kit::Button(card, "", Theme::Green, action)),
            .rewardedActivateButton = rewarded,
            .activeLabelImage = badge.node()};
}

BlessingsView BuildBlessingsView(Node& layer) {
    const kit::PanelView popup = kit::Popup(layer, "Blessings", Theme::Gold, {672, 940});
    kit::Note(popup.body, fmt::format("A blessing lasts {} levels and grows with every use.", LevelsPerActivation), 26,
              At::TopStrip(34));

    // The bottom block is stacked by hand: cards up to 116, the note from 122 to 154, the
    // countdown from 168 to 208. The list below keeps 214 free for it, so a taller block needs a
    // larger margin there.
    Node& clock = kit::Area(popup.body, "Countdown", At::BottomStrip(40, 168));
    // The two texts meet near the middle: this one ends at -80 + 130 = 50 and the time starts at
    // 140 - 80 = 60, which leaves a gap of 10 whatever their lengths.
    kit::InkLabel(clock, SpriteTag(TextSprite::Clock) + " Prices reset in", 28, At::Center(260, 40, -80), Align::Right);
    kit::Note(popup.body, "Cards take gems off the price", 24, At::BottomStrip(32, 122));
    const DiscountView blessing = Discount(*popup.body, "blessing_card", "Blessing Card", At::BottomLeft(290, 116));
    // This card brings a complete offer of its own, while the Skarvens card gets a plain button
    // that the view hands out for its user to connect.
    PreviligeCardOffer& blessingOffer =
        BuildCompactCardOffer(blessing.card->node(), PreviligeCardType::Blessing, PreviligeCardRarity::Basic,
                              At::BottomRight(104, 56, 10, 10));
    const DiscountView skarvens = Discount(*popup.body, "skarvens_card", "Skarvens Card", At::BottomRight(320, 116));

    // The list is returned empty; BuildBlessingLabelView adds a row to it for each blessing it is
    // called with.
    return {.popup = popup,
            .list = kit::Column(popup.body, Theme::Gap, At::Fill(0, 0, 46, 214)),
            .priceRefreshCountdownText = kit::InkLabel(clock, "", 28, At::Center(160, 40, 140), Align::Left),
            .blessingCardGemCostDiscountText = blessing.percent,
            .skarvensCardGemCostDiscountText = skarvens.percent,
            .skarvensCardDiscountImage = skarvens.picture,
            .blessingPreviligeCardOffer = blessingOffer,
            .skarvensCardActivationButton = kit::Named(
                "GetSkarvensCard", kit::Button(skarvens.card, "Get", Theme::Gold, At::BottomRight(124, 64, 10, 10)))};
}

}  // namespace qs
