/*
 * Builds the pass's popups, three offers and the new-season notice, and registers a builder for
 * each with the popup manager. The offers differ only in the data of a PassOffer, which one shared
 * function turns into a popup. Rewards and purchases go through the pass panel: totals are read
 * once while the popup is built, and the purchase runs on whichever panel exists when the button
 * is pressed. The popup manager must exist before the registration, and the pass panel before an
 * offer is built.
 */
#include "game/shop/pass/pass_popups.h"

#include "engine/storage/prefs.h"
#include "game/core/flow/level_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/persistence/data_handler.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/popups/popup_offer.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/shop/tracks/claimable_reward_label.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

using Totals = std::vector<RewardData> (BattlePassPanel::*)() const;
using Take = void (BattlePassPanel::*)();

/// One of the pass's offers: what its tracks hold over the season, a box for each kind, and a button that takes it.
struct PassOffer {
    const char* name;
    const char* title;
    const char* text;
    Color color;
    // Also tells the offers apart: the popup compares this pointer with the exclusive totals to
    // decide whether to mention the hero.
    Totals totals;
    // The distance between the centres of the outermost boxes in the first row, not the width of
    // the popup.
    float width;
    Take take;
    const char* openedEvent;
};

// False too when there is nothing to show: no card data, no card at the hero's index, or no such
// hero in the roster. The index is checked before the card is read.
bool IsPassHeroLocked() {
    const auto* cards = DataHandler::GetData<HeroCardDataSO>();
    constexpr int Hero = HeroesPanel::PassHeroIndex;
    return cards && HasIndex(cards->HeroCards, Hero) && !cards->HeroCards[Hero].isUnlocked && GetRosterHero(Hero);
}

PopupOffer& OfferPopup(Node& layer, const PassOffer& offer) {
    const HeroData* hero = GetRosterHero(HeroesPanel::PassHeroIndex);
    // The hero comes with the premium track, so the offer of the exclusive track alone leaves him
    // out. With no hero in the roster there is no name to print either.
    const bool namesHero = offer.totals != &BattlePassPanel::GetTotalExclusivePaidRewardsCount && hero;
    // As tall as what it holds: the rewards, the hero that comes with them while locked, and the button.
    const bool showsHero = namesHero && IsPassHeroLocked();
    const kit::PanelView view = kit::Popup(layer, offer.title, offer.color, {660, showsHero ? 700.f : 630.f});
    view.root->name = offer.name;
    auto& popup = view.root->Add<PopupOffer>(view);
    Node& body = *view.body;
    kit::InkLabel(body, offer.text, Theme::BodySize, At::TopStrip(70, 10, 10, 10));

    // The boxes' centres span the offer's width, and the extra 100 holds the half box of 96 that
    // sticks out at each end.
    Node& boxes = kit::Area(body, "Totals", At::Top(offer.width + 100, 230, 0, 130));
    const BattlePassPanel& pass = *BattlePassPanel::Instance();
    const std::vector<RewardData> totals = (pass.*offer.totals)();
    for (int i = 0; i < Count(totals); ++i) {
        InventoryItemBox& box = BuildTotalsBox(boxes);
        // The layout puts its rows at 0 and -110. Raising both by 55 centres the pair at +55 and
        // -55.
        box.node().SetAnchoredPosition(TotalsBoxPosition(i, Count(totals), offer.width) + Vec2(0, 55));
        box.Setup(ClaimableRewardLabel::GetInventoryItemByRewardType(totals[i].rewardType),
                  static_cast<float>(totals[i].quantity));
    }

    if (namesHero) {
        // Its bottom margin of 126 clears the button, which reaches 10 + 96 = 106. The card is
        // built even for an unlocked hero but then left inactive.
        Image& label = kit::Named("UnlockHero", kit::Card(body, Theme::Gold, At::BottomStrip(60, 126, 60, 60)));
        kit::InkLabel(label, "Unlocks " + hero->Name + " and a second hero slot", Theme::SmallSize, At::Fill(8));
        label.node().SetActive(showsHero);
    }

    auto& take = kit::Named("TakePass", kit::Button(body, "Get", Theme::Gold, At::Bottom(300, 96, 0, 10)));
    // The member pointer is copied because the offer is a temporary that is gone once the popup
    // has been built. The panel is looked up again on the press, and with none the press does
    // nothing.
    popup.BindTake(take, [take = offer.take] {
        if (const auto pass = BattlePassPanel::Instance()) (*pass.*take)();
    });
    const char* event = offer.openedEvent;
    // The level is read when the popup opens, not when it is built.
    popup.OnPopupOpened.Add(popup, [event] { Analytics::Event(event, AnalyticsLevel()); });
    return popup;
}

PopupOffer& PremiumPopup(Node& layer) {
    return OfferPopup(layer, {"PremiumPassPopup", "Premium Pass", "Every level pays a premium reward too.", Theme::Gold,
                              &BattlePassPanel::GetTotalPaidRewardsCount, 400,
                              &BattlePassPanel::TryMakePurchaseForPremiumPass, "skarvens_pass_popup_opened"});
}

PopupOffer& ExclusivePopup(Node& layer) {
    return OfferPopup(layer, {"ExclusivePassPopup", "Exclusive Pass", "Every level pays an exclusive reward too.",
                              Theme::Purple, &BattlePassPanel::GetTotalExclusivePaidRewardsCount, 400,
                              &BattlePassPanel::TryMakePurchaseForExclusivePass, "skarvens_pass_popup_opened"});
}

PopupOffer& BundlePopup(Node& layer) {
    // Two tracks can hold more kinds of reward, so the row is wider: with 7 kinds, four stand in
    // the first row, 480 / 3 = 160 apart.
    return OfferPopup(layer, {"BothPassesPopup", "Both Passes", "The premium and the exclusive rewards together.",
                              Theme::Orange, &BattlePassPanel::GetTotalExclusiveAndPaidRewardsCount, 480,
                              &BattlePassPanel::TryMakePurchaseForBothPasses, "skarvens_pass_bundle_popup_opened"});
}

PopupOffer& NewSeasonPopup(Node& layer) {
    const kit::PanelView view = kit::Popup(layer, "New Season", Theme::Purple, {620, 600});
    view.root->name = "NewSeasonPopup";
    auto& popup = view.root->Add<PopupOffer>(view);
    Node& body = *view.body;
    kit::IconTile(body, "season_pass", Theme::Purple, At::Top(140, 140, 0, 10));
    kit::Paragraph(body, "A new season of the pass has begun, with new quests and new rewards.", Theme::BodySize,
                   At::Fill(20, 20, 170, 120));
    auto& open = kit::Named("OpenSeasonPass", kit::Button(body, "Open", Theme::Green, At::Bottom(300, 96, 0, 10)));
    // The page is opened first and the notice closed after it. The notice closes even if there is
    // no panel to open.
    popup.BindTake(open, [&popup] {
        if (const auto pass = BattlePassPanel::Instance()) pass->OpenPanelAndShowNewSeasonOffer();
        popup.ClosePopup();
    });
    popup.OnPopupOpened.Add(popup, [] {
        Analytics::Event("skarvens_pass_new_season_started_popup_opened", AnalyticsLevel());
        // Marked on opening rather than on the press, so a player who dismisses the notice has
        // still been shown it.
        Prefs::SetInt(BattlePassPanel::NewSeasonShownKey, 1);
    });
    return popup;
}

}  // namespace

// Hands over functions, not finished popups, so no popup is built here.
void AddPassPopups() {
    PopupOfferManager& popups = *PopupOfferManager::Instance();
    using enum PopupOfferType;
    popups.AddPopupType(BattlePassPremium, PremiumPopup);
    popups.AddPopupType(SkarvensPassExclusive, ExclusivePopup);
    popups.AddPopupType(SkarvensPassBundle, BundlePopup);
    popups.AddPopupType(SkarvensPassNewSeason, NewSeasonPopup);
}

}  // namespace qs
