/*
 * Runs the shop page: builds it on first use, opens it at a tab or a section, switches tabs and
 * works out the badges. Init subscribes to events early, while view_ is still empty, so the badge
 * on the navigation bar works before the page exists. Both OpenPanel paths go through EnsureBuilt,
 * settle activeTabIndex and the scroll position, and end in Show. Tabs change in two ways:
 * ActivateTab checks the era and slides, InitActivateTab does neither. Listeners learn of opening
 * and closing through OnShopPanelOpenStateChanged.
 */
#include "game/shop/panel/shop_manager.h"

#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ad_manager.h"
#include "game/core/cards/card_state.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/cards/card_texts.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/shop/cards/previlige_cards_ui_position_controller.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/offers/energy_offers_manager.h"
#include "game/shop/offers/gem_offers_manager.h"
#include "game/shop/offers/shop_diamond_offer_button.h"
#include "game/shop/popups/popup_offer.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

// Without an AdManager no videos count as left. Init listens to OnAdManagerInitialized, so the
// badges are worked out again once there is one.
int VideosLeft(RewardedAdType type) {
    const auto ads = AdManager::Instance();
    return ads ? ads->GetRemainingAdCount(type) : 0;
}

}  // namespace

void ShopManager::Init() {
    currentChapterIndex = CurrentEraIndex();
    for (Event<>* event : {&TheEvents<CurrencyEvents>().OnCurrencyCountChanged,
                           &TheEvents<AppEvents>().OnAdManagerInitialized, &TheEvents<AppEvents>().OnRewardedAdWatched})
        event->Add(this, &ShopManager::HandleExclamation);
    // This event carries an int that HandleExclamation doesn't take, hence the lambda.
    TheEvents<EquipmentEvents>().OnRareChestOpened.Add(this, [this](int) { HandleExclamation(); });
    // Comes before HandleExclamation, which asks GemOffersManager whether the free gem can be
    // claimed.
    GemOffersManager::Instance()->Init();
    HandleExclamation();
}

// Safe to repeat: once view_ is set it returns at once, so handlers are added a single time. view_
// has to be set first, because the steps after it all work on its widgets.
void ShopManager::EnsureBuilt() {
    if (view_) return;
    view_ = Instantiate(BuildShopView, *UIManager::Instance()->panelsPanel);
    view_->tabs->onSelected.Add(this, [this](int tab) {
        // Puts the highlight back on the current tab before asking for the new one. If ActivateTab
        // refuses, as it does for the cards in the first era, the highlight is then still right;
        // if it accepts, SlideToTab moves it.
        view_->tabs->Select(activeTabIndex);
        ActivateTab(tab);
    });
    BuildCards();
    view_->noAdsButton->onClickBound.Add(this, &ShopManager::OpenNoAdsDeal);
    // Subscribed here and not in Init, because InitNoAdsButton uses view_ without checking it.
    TheEvents<AppEvents>().OnAdsDisabled.Add(this, &ShopManager::InitNoAdsButton);
    InitNoAdsButton();
    GemOffersManager::Instance()->Bind(*view_);
    EnergyOffersManager::Instance()->Bind(*view_);
    ChestManager::Instance()->BindSection(view_->chests);
    BindFreeDiamonds();
    // Both lists are created active, so one must be hidden now. activeTabIndex may already differ
    // from the default, since InitActivateTab records it even without a page.
    ShowTab(activeTabIndex);
    // Earlier calls stopped at the missing view, so the two tab badges get their first state here.
    HandleExclamation();
}

void ShopManager::BuildCards() {
    using enum PreviligeCardType;
    using enum PreviligeCardRarity;
    const std::pair<PreviligeCardType, ShopSectionType> sections[] = {{Skarvens, ShopSectionType::SkarvensCard},
                                                                      {Prestige, ShopSectionType::PrestigeCard},
                                                                      {Diamond, ShopSectionType::DiamondCard},
                                                                      {Energy, ShopSectionType::EnergyCard},
                                                                      {Raid, ShopSectionType::RaidCard}};
    ScrollView& list = *view_->tabContents[CardsTab];
    // The order matters: the first two entries must stay the two Skarvens cards, because the
    // position controller below receives them by index.
    const std::pair<PreviligeCardType, PreviligeCardRarity> cards[] = {
        {Skarvens, Basic}, {Skarvens, Premium}, {Prestige, Basic}, {Diamond, Basic}, {Energy, Basic},
        {Raid, Basic},     {Blessing, Basic},   {Mine, Basic},     {Pets, Basic}};
    std::vector<Ref<Node>> built;
    for (const auto& [type, rarity] : cards) {
        const PreviligeCardOffer& offer = BuildCardOffer(*list.content, type, rarity);
        built.push_back(offer.node());
        for (const auto& [cardType, section] : sections) {
            // The first card of a type wins, so the Skarvens shortcut leads to Basic and not to
            // Premium. Blessing, Mine and Pets have no entry in sections and get no shortcut.
            if (cardType == type && !view_->sections.contains(section)) view_->sections[section] = offer.node();
        }
    }
    kit::Spacer(list.content, 24);
    // Of the nine cards, 0 and 1 go in by themselves and the other seven, from index 2 on, as a
    // list.
    if (const auto slots = PreviligeCardsUIPositionController::Instance())
        slots->Bind(*built[0], *built[1], {built.begin() + 2, built.end()});
}

void ShopManager::BindFreeDiamonds() {
    auto& offer = view_->freeDiamondsButton->node().Add<ShopDiamondOfferButton>();
    offer.isFreeButton = true;
    offer.diamondAmount = FreeDiamondAmount;
    offer._button = view_->freeDiamondsButton;
    offer.rvImage = view_->freeDiamondsAdIcon;
    offer.exclamation = view_->freeDiamondsExclamation;
    // Comes last, once the fields above are filled in.
    offer.Init();
}

void ShopManager::InitNoAdsButton() {
    const bool disabled = AdManager::AdsDisable();
    view_->noAdsButton->node().SetActive(!disabled);
    view_->noAdsActiveLabel->SetActive(disabled);
}

void ShopManager::OpenNoAdsDeal() {
    if (AdManager::AdsDisable()) return Toast("Ads are already disabled");
    // The shop makes way for the popup, and the handler added below brings it back on the offers
    // tab.
    ClosePanel();
    PopupOfferManager& popups = *PopupOfferManager::Instance();
    if (!popups.AddPopupToQueue(PopupOfferType::NoAds) || !popups.currentPopup) return;
    popups.currentPopup->OnPopupClosed.Add(this, [this] { OpenPanel(); });
}

void ShopManager::Show() {
    view_->page.Show();
    isPanelOpen = true;
    TheEvents<CurrencyEvents>().OnShopPanelOpenStateChanged.Invoke(true);
}

void ShopManager::OpenPanel(int tabIndex) {
    EnsureBuilt();
    // Does nothing when the tab is already active, and may refuse the cards, in which case the
    // page opens on the tab it had. The explicit scroll to the top below covers both cases.
    ActivateTab(tabIndex);
    view_->tabContents[activeTabIndex]->ScrollToTop();
    Show();
}

void ShopManager::OpenPanel(ShopSectionType section) {
    EnsureBuilt();
    const auto found = view_->sections.find(section);
    // A section that was never recorded, or whose node is gone, falls back to the top of the
    // offers.
    if (found == view_->sections.end() || !found->second) return OpenPanel(OffersTab);
    // The tab is found from where the node sits in the tree, so sections needn't record which tab
    // they belong to.
    const bool onCards = found->second->IsWithin(view_->tabContents[CardsTab]->node());
    InitActivateTab(onCards ? CardsTab : OffersTab);
    ScrollView& list = *view_->tabContents[activeTabIndex];
    list.ScrollToTop();
    list.StopMovement();
    // From the top, at a steady pace whatever the distance.
    constexpr float PointsASecond = 3200;
    Node& content = *list.content;
    // Stops an earlier scroll that is still running, which would otherwise pull the content
    // against the new one.
    Tween::KillAll(content);
    const Vec2 to = list.PositionCentering(*found->second);
    // A section 1600 points away takes 0.5 seconds, one 3200 away a full second.
    const float seconds = std::abs(to.y - content.AnchoredPosition().y) / PointsASecond;
    Tween::AnchoredMove(content, to, seconds).SetEase(Ease::OutSine);
    Show();
}

void ShopManager::ClosePanel() {
    // The check on isPanelOpen keeps the closed event from being sent for a page that isn't open.
    if (!view_ || !isPanelOpen) return;
    view_->page.Hide();
    isPanelOpen = false;
    TheEvents<CurrencyEvents>().OnShopPanelOpenStateChanged.Invoke(false);
}

void ShopManager::ActivateTab(int tabIndex) {
    if (tabIndex == activeTabIndex) return;
    TheEvents<CurrencyEvents>().OnShopTabChanged.Invoke(tabIndex);
    // Era indices start at 0, so index 0 is Era 1 and the cards open from index 1. activeTabIndex
    // is still untouched here, so a refusal leaves the page as it is.
    if (tabIndex == CardsTab && CurrentEraIndex() <= 0) return Toast("Cards Tab unlocks at Era 2");
    activeTabIndex = tabIndex;
    if (view_) {
        SlideToTab(tabIndex);
        view_->tabContents[tabIndex]->ScrollToTop();
    }
}

// The cards lie to the right of the offers: the tab asked for slides in from its side, the other away to the far one.
void ShopManager::SlideToTab(int tabIndex) {
    constexpr float InFrom = 400, OutTo = 800, Seconds = 0.4f;
    view_->tabs->Select(tabIndex);
    SizeTabButtons(tabIndex, true);
    // For the cards side is 1: they start at x 400 and the offers leave towards -800. For the
    // offers it is -1: they start at -400 and the cards leave towards 800.
    const float side = tabIndex == CardsTab ? 1.f : -1.f;
    for (int tab = 0; tab < Count(view_->tabContents); ++tab) {
        Node& content = view_->tabContents[tab]->node();
        // Finishes a slide still under way after quick taps, so that y is read and the new slide
        // starts from a settled position.
        Tween::CompleteAll(content);
        const float y = content.AnchoredPosition().y;
        if (tab == tabIndex) {
            content.SetActive(true);
            content.SetAnchoredPosition({side * InFrom, y});
            Tween::AnchoredMoveX(content, 0, Seconds).SetEase(Ease::OutBack);
        } else if (content.IsActiveSelf()) {
            Tween::AnchoredMoveX(content, -side * OutTo, Seconds)
                .SetEase(Ease::OutBack)
                .OnComplete(content, [&content, y] {
                    content.SetActive(false);
                    // Back to x 0 once hidden, because ShowTab only activates a list and doesn't
                    // move it.
                    content.SetAnchoredPosition({0, y});
                });
        }
    }
}

void ShopManager::InitActivateTab(int tabIndex) {
    if (tabIndex == activeTabIndex) return;
    activeTabIndex = tabIndex;
    if (view_) ShowTab(tabIndex);
}

// The chosen tab's button is the wider of the two, in the proportion of 340 to 230.
void ShopManager::SizeTabButtons(int tabIndex, bool animate) {
    constexpr float Chosen = 340, Other = 230, Seconds = 0.25f;
    const kit::TabBar& tabs = *view_->tabs;
    const StackLayout* row = tabs.node().Require<StackLayout>();
    if (!row) return;
    // The width left for buttons after the gaps between them. With 570 the buttons get exactly 340
    // and 230; with 855 they get 510 and 345.
    const float room = tabs.node().Size().x - row->spacing * (Count(tabs.buttons) - 1);
    for (int tab = 0; tab < Count(tabs.buttons); ++tab) {
        Node& button = tabs.buttons[tab]->node();
        // Sized by hand, no longer by a share of the row.
        if (LayoutElement* element = button.Get<LayoutElement>()) element->flexibleSize.x = 0;
        const Vec2 size{room * (tab == tabIndex ? Chosen : Other) / (Chosen + Other), button.Size().y};
        // A resize still running would go on changing the size set below.
        Tween::KillAll(button);
        if (animate) {
            Tween::SizeDelta(button, size, Seconds).SetEase(Ease::OutBack);
        } else {
            button.SetSizeDelta(size);
        }
    }
}

void ShopManager::ShowTab(int tabIndex) {
    view_->tabs->Select(tabIndex);
    SizeTabButtons(tabIndex, false);
    for (int tab = 0; tab < Count(view_->tabContents); ++tab) {
        Node& content = view_->tabContents[tab]->node();
        // Must come before SetActive: a slide left running would hide its list when it ended, even
        // if that list had just been chosen.
        Tween::CompleteAll(content);
        content.SetActive(tab == tabIndex);
    }
}

bool ShopManager::HasOffersToClaim() const {
    const FeaureUnlockData* gear = Config().FindFeatureUnlock(FeatureType::Gear);
    // If the config has no Gear entry, chests count as locked, and neither keys nor chest videos
    // light the badge.
    const bool chestsOpen = gear && currentChapterIndex >= gear->unlockedEraIndex;
    const auto chests = ChestManager::Instance();
    const bool freeChest = chestsOpen && chests && !chests->chestSaveData.freeClaimed;
    const bool chestOffers =
        chestsOpen && (VideosLeft(RewardedAdType::OpenEpicChest) > 0 || VideosLeft(RewardedAdType::OpenRareChest) > 0 ||
                       Balance(CurrencyType::RareChestKey) > 0 || Balance(CurrencyType::EpicChestKey) > 0);
    return VideosLeft(RewardedAdType::GemClaim) > 0 || GemOffersManager::Instance()->CanClaimFreeGem() || chestOffers ||
           freeChest;
}

// Lasts until the next HandleExclamation, which sets the same badge from the offers and cards.
void ShopManager::SetActiveExclamation(bool isActive) {
    if (const auto bar = NavigationBar::Instance()) {
        if (const auto tab = bar->GetTab(NavigationBar::ShopPage)) tab->exclamationMark->ToggleExlamation(isActive);
    }
}

void ShopManager::OverrideSetContentHegiht(float yPos) {
    // Builds the page if needed but doesn't show it.
    EnsureBuilt();
    Node& content = *view_->tabContents[OffersTab]->content;
    Tween::KillAll(content);
    const Vec2 at = content.AnchoredPosition();
    // The time is counted from the top of the list: a yPos of -1600 moves the content to y 1600 in
    // 0.5 seconds.
    Tween::AnchoredMove(content, {at.x, -yPos}, std::abs(yPos) / 3200).SetEase(Ease::OutSine);
}

void ShopManager::HandleExclamation() {
    const bool offers = HasOffersToClaim();
    const bool cards = PrivelageCardsManager::Instance()->CanClaimDailyRewards();
    if (const auto bar = NavigationBar::Instance()) {
        if (const auto tab = bar->GetTab(NavigationBar::ShopPage))
            tab->exclamationMark->ToggleExlamation(offers || cards);
    }
    // The navigation bar's badge is set by now; the other two exist only with the page.
    if (!view_) return;
    view_->offersExclamation->ToggleExlamation(offers);
    view_->cardsExclamation->ToggleExlamation(cards);
}

}  // namespace qs
