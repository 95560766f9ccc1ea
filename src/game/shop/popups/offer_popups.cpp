/*
 * Builds the shop's interrupting popups and registers a builder for each type with
 * `PopupOfferManager`. A builder runs only when its popup is about to open, so prices, amounts and
 * held cards are read at that moment and do not change while it is on screen. `NewPopup` makes the
 * shared frame, and `CardPopup` and `NewCardNotice` add the two layouts for privilege cards.
 * Buttons that take something go through `BindTake`, which ignores taps once the popup is closing.
 */
#include "game/shop/popups/offer_popups.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/cards/card_state.h"
#include "game/core/game_config.h"
#include "game/shop/cards/card_texts.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/shop/offers/gem_offers_manager.h"
#include "game/shop/panel/shop_layout.h"
#include "game/shop/popups/fortune_wheel.h"
#include "game/shop/popups/popup_offer.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/shop/popups/starter_pack.h"
#include "game/shop/shop_hooks.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

// The `PopupOffer` sits on the root node because closing destroys the node it sits on: from the
// root, that takes the whole popup away. It also keeps its own copy of the view, which the
// builders read back for the body.
PopupOffer& NewPopup(Node& layer, const char* name, const char* title, Color color, Vec2 size) {
    const kit::PanelView view = kit::Popup(layer, title, color, size);
    view.root->name = name;
    return view.root->Add<PopupOffer>(view);
}

/// Takes the interstitials and the banner away for good.
PopupOffer& NoAdsPopup(Node& layer) {
    PopupOffer& popup = NewPopup(layer, "NoAdsPopup", "No Ads", Theme::Red, {620, 560});
    Node& body = *popup.view.body;
    kit::IconTile(body, "ad", Theme::Red, At::Top(140, 140, 0, 10));
    kit::Paragraph(body, "No more adverts between levels, and no banner. The videos that you choose to watch stay.",
                   Theme::BodySize, At::Fill(20, 20, 170, 120));
    auto& take = kit::Named("TakeNoAds", kit::Button(body, "Get", Theme::Gold, At::Bottom(300, 96, 0, 10)));
    popup.BindTake(take, [&popup] {
        // Closing first makes further taps count for nothing. The popup's node outlives the call
        // by a short delay, so the rest of this function still runs. A popup waiting in the queue
        // opens within this call, before the adverts are turned off.
        popup.ClosePopup();
        AdManager::Instance()->DeactivateAds();
    });
    return popup;
}

/// The gem packs, and gems for a video, for a player who is short of them.
PopupOffer& GemDealsPopup(Node& layer) {
    PopupOffer& popup = NewPopup(layer, "GemDealsPopup", "Get Gems", Theme::Purple, {680, 600});
    Node& body = *popup.view.body;
    const auto packs = BuildPackRow(body, "GemPack", "gems", Theme::Purple);
    // Lifts the row to make room for the note and the video button below. It reaches the row as
    // the grandparent of the first pack's button, so a change in how `BuildPackRow` nests its
    // nodes would move something else.
    packs[0].button->node().Parent()->Parent()->SetAnchoredPosition({0, 90});
    kit::Note(body, "Or watch a video:", Theme::BodySize, At::BottomStrip(44, 118));
    GemOffersManager& gems = *GemOffersManager::Instance();
    // The index doubles as the `PackSize`, so the row must hold at least three packs in the order
    // of that enum. The label asks `GemsOf` for the same size that the tap hands to `GivePack`.
    // These takes do not close the popup: a player may take another pack, and only the close
    // button ends it.
    for (int i = 0; i < 3; ++i) {
        const auto size = static_cast<PackSize>(i);
        packs[i].quantityText->SetText(fmt::format("{} {}", SpriteTag(TextSprite::Gems), gems.GemsOf(size)));
        popup.BindTake(*packs[i].button, [size] { GemOffersManager::Instance()->GivePack(size); });
    }
    auto& free =
        kit::Named("WatchForGems", kit::Button(body, fmt::format("{} {}", SpriteTag(TextSprite::Gems), FreeGemAmount),
                                               Theme::Blue, At::Bottom(300, 96, 0, 10)));
    MakeRewardedAdButton(free, RewardedAdType::GemClaim);
    // Leaves the popup open as well, so the packs are still there after the video.
    popup.BindTake(free, [] { GemOffersManager::Instance()->WatchRewardedForGems(); });
    return popup;
}

/// Sends a player short of coal or rubies to the mine.
PopupOffer& GoToMinePopup(Node& layer) {
    PopupOffer& popup = NewPopup(layer, "GoToMinePopup", "The Mine", Theme::Orange, {620, 560});
    Node& body = *popup.view.body;
    kit::IconTile(body, "pickaxe", Theme::Orange, At::Top(140, 140, 0, 10));
    kit::Paragraph(body, "Coal and rubies are dug up in the mine.", Theme::BodySize, At::Fill(20, 20, 170, 120));
    auto& go = kit::Named("GoToMine", kit::Button(body, "Go", Theme::Green, At::Bottom(300, 96, 0, 10)));
    // The close comes before the mine opens, so a second tap during the fade cannot open it again.
    popup.BindTake(go, [&popup] {
        popup.ClosePopup();
        ShopAnswers().openMine();
    });
    return popup;
}

// Holds a Basic card's own offer, which brings its button with it; nothing is bound with
// `BindTake` here. The particles wait for `OnPopupOpened`, because the builder runs before the
// popup is shown and a burst played here would start too early.
PopupOffer& CardPopup(Node& layer, const char* name, PreviligeCardType type, bool withParticles = false) {
    PopupOffer& popup = NewPopup(layer, name, "Privilege Card", Theme::Indigo, {680, 560});
    PreviligeCardOffer& offer = BuildCardOffer(kit::Column(popup.view.body, 0, At::Fill(0, 0, 20, 0)), type,
                                               PreviligeCardRarity::Basic, withParticles);
    if (withParticles) popup.OnPopupOpened.Add(offer, [&offer] { offer.PlayParticles(); });
    return popup;
}

/// The Mine card, whose second research queue the talents wait for.
PopupOffer& MineCardPopup(Node& layer) { return CardPopup(layer, "MineCardPopup", PreviligeCardType::Mine); }

/// The Pets card, which sparkles as it opens.
PopupOffer& PetCardPopup(Node& layer) { return CardPopup(layer, "PetCardPopup", PreviligeCardType::Pets, true); }

/// A card's picture and title over its benefits, one line each, for the two popups that only tell about a card.
struct CardNotice {
    // Being a reference, this ties the notice to one popup: a notice can be copied but not
    // assigned. It is only a handle for filling in the texts, and is dropped when the builder
    // returns.
    PopupOffer& popup;
    Ref<Image> picture;
    Ref<Text> title;
    std::vector<Ref<Text>> lines;
};

// The height follows the lines: four of them make 300 + 4 * 56 = 524, with the lines themselves
// from 206 down to 430 in the body. They start empty, and the caller must fill exactly `lineCount`
// of them; a higher index would run past the vector.
CardNotice NewCardNotice(Node& layer, const char* name, PreviligeCardType type, PreviligeCardRarity rarity,
                         int lineCount) {
    PopupOffer& popup = NewPopup(layer, name, "Privilege Card", Theme::Indigo, {660, 300 + 56.0f * lineCount});
    Node& body = *popup.view.body;
    CardNotice notice{
        .popup = popup,
        .picture = kit::IconTile(body, CardIcon(type, rarity), Theme::Purple, At::Top(140, 140, 0, 0)).icon,
        .title = kit::InkLabel(body, CardTitle(type, rarity), 34, At::TopStrip(48, 150, 20, 20))};
    Node& lines = kit::Column(body, 0, At::TopStrip(56.0f * lineCount, 206, 20, 20));
    for (int i = 0; i < lineCount; ++i) notice.lines.push_back(kit::InkLabel(lines, "", 28, At::Strip(56)));
    return notice;
}

/// What the next Skarvens card to take gives: the Basic one, or the Premium once the Basic is held. With the Premium
/// held it tells of that one.
PopupOffer& SkarvensCardPopup(Node& layer) {
    using enum PreviligeCardRarity;
    // The rarity given here is provisional: the picture and the title are both set again below,
    // once it is known which card to show.
    CardNotice notice = NewCardNotice(layer, "SkarvensCardPopup", PreviligeCardType::Skarvens, Premium, 4);
    const bool basic = IsPrivilegeCardActive(PreviligeCardType::Skarvens, Basic);
    const bool premium = IsPrivilegeCardActive(PreviligeCardType::Skarvens, Premium);
    // Both cards are checked because the Premium may be held without the Basic. Only a player with
    // neither is shown the Basic.
    const PreviligeCardRarity shown = !basic && !premium ? Basic : Premium;
    const SkarvensCardData& data = SkarvensData(Config(), shown);
    notice.picture->sprite = CardIcon(PreviligeCardType::Skarvens, shown);
    notice.title->SetText(CardTitle(PreviligeCardType::Skarvens, shown));
    const std::string gems = SpriteTag(TextSprite::Gems), energy = SpriteTag(TextSprite::Energy);
    notice.lines[0]->SetText(fmt::format("On purchase: {} {}", gems, data.receiveOnPurchaseGemsCount));
    notice.lines[1]->SetText(fmt::format("Patrol Rewards: <color=green>+{}%</color>", data.patrolRewardsBonusPercent));
    notice.lines[2]->SetText(fmt::format("Claim {} <color=yellow>{}</color> Daily", gems, data.claimDailyGemsCount));
    notice.lines[3]->SetText(
        fmt::format("Claim {}<color=#00DDFF>{}</color> Daily", energy, data.claimDailyEnergyCount));
    return notice.popup;
}

/// What the Basic Prestige card gives.
PopupOffer& PrestigeCardPopup(Node& layer) {
    CardNotice notice =
        NewCardNotice(layer, "PrestigeCardPopup", PreviligeCardType::Prestige, PreviligeCardRarity::Basic, 4);
    const GameConfig& config = Config();
    const PrestigeCardData& data = config.basicPrestigeCardData;
    // The levels a prestige needs without the card, which the configuration has taken off while it is held.
    const int withoutCard =
        config.neededLevelsPerPrestige +
        (IsPrivilegeCardActive(PreviligeCardType::Prestige) ? data.neededLevelsPerPrestigeReduction : 0);
    notice.lines[0]->SetText(fmt::format("Earn <color=green>+{}% {} </color>More on <color=yellow>EachPrestige</color>",
                                         data.prestigeRewardsBonusPercent, SpriteTag(TextSprite::PrestigeToken)));
    notice.lines[1]->SetText(fmt::format("Earn {}<color=#00DDFF>{}</color> After Prestige",
                                         SpriteTag(TextSprite::Energy), data.energyBonusPerPrestige));
    // The same figure shows whether or not the card is held. Say a prestige needs 40 levels and
    // the card takes off 10: without the card the configuration says 40, and 40 - 10 is 30; with
    // it the configuration says 30 already, the 10 is added back, and the line again says 30.
    // Without that step the reduction would be counted twice.
    notice.lines[2]->SetText(fmt::format("Prestige after <color=green>{}</color> levels",
                                         withoutCard - data.neededLevelsPerPrestigeReduction));
    notice.lines[3]->SetText(
        fmt::format("Patrol Prestige Rewards: <color=green>+{}%</color>", data.patrolPrestigeRewardsPercent));
    return notice.popup;
}

}  // namespace

// Must run after the manager exists and before the first request, since a request for an
// unregistered type is refused and not kept for later. Register a type once: the lookup stops at
// the first match, so a second builder for it would never be used.
void AddOfferPopups() {
    PopupOfferManager& popups = *PopupOfferManager::Instance();
    using enum PopupOfferType;
    popups.AddPopupType(StarterPack, BuildStarterPackPopup);
    popups.AddPopupType(NoAds, NoAdsPopup);
    popups.AddPopupType(FortuneWheel, BuildFortuneWheelPopup);
    popups.AddPopupType(GemTopUpOffers, GemDealsPopup);
    popups.AddPopupType(SkarvenCardsOffer, SkarvensCardPopup);
    popups.AddPopupType(PrestigeCardsOffer, PrestigeCardPopup);
    // The `qs::` is needed here and for the pets: `using enum` brings in an enumerator of the same
    // name, which hides the function.
    popups.AddPopupType(GoToMinePopup, qs::GoToMinePopup);
    popups.AddPopupType(TalentQueueUnlockPopup, MineCardPopup);
    popups.AddPopupType(PetCardPopup, qs::PetCardPopup);
}

}  // namespace qs
