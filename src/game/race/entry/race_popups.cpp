/*
 * Builds the race's popups and the roadside tiles that lead to them and to the race's fund.
 * `BuildRaceEntry` registers one builder per popup type with the offer manager and creates the
 * tiles, whose components decide in Start whether they stay visible. The last sprint runs from its
 * tile through the popup queue to a store purchase, whose callback grants the rewards and makes
 * the tile record the cycle as bought. The fund's tile shares its badge with the fund manager and
 * leaves the opening of the page to it.
 */
#include "game/race/entry/race_popups.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/entry/race_button.h"
#include "game/race/entry/race_fund_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/iap/iap_manager.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/screen_layers.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

// The cloud copy has no member for it.
const SavedKey PurchasedCycleKey = SavedKey::DeviceOnly(LastSprintOfferButton::PurchasedCycleKey);

std::int64_t GetSecondsUntilWindowEnd(const RaceEventWindow& window) {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    // An ended window gives 0 rather than a negative count, and part of a second is dropped.
    return window.EndLocal <= now ? 0 : (window.EndLocal - now).ticks / TimeSpan::TicksPerSecond;
}

/// The race's current cycle on its last day, from 00:00:00 on.
std::optional<RaceEventWindow> LastDayOfRace() {
    RaceEventWindow window;
    bool isActiveNow = false;
    if (!TryGetLeaderboardRaceWindow(window, isActiveNow) || !isActiveNow) return std::nullopt;
    // 86,399 seconds are 23:59:59, so a full 24 hours left is not yet the last day. The next
    // window is turned away above, because its end says nothing about a race that is running.
    if (GetSecondsUntilWindowEnd(window) > 86'399) return std::nullopt;
    return window;
}

// `Offer` must be a `PopupOffer` that can be made from the panel's view. The close button is wired
// here, so a builder adds just its body and its take button.
template <class Offer>
Offer& NewPopup(Node& layer, const char* name, const char* title, Color color, Vec2 size) {
    const kit::PanelView view = kit::Popup(layer, title, color, size);
    view.root->name = name;
    auto& popup = view.root->Add<Offer>(view);
    view.close->onClickBound.Add(popup, &PopupOffer::ClosePopup);
    return popup;
}

/// What the last sprint gives, also when its popup has gone before the store answered.
void GrantLastSprint() {
    // Works through the managers and never touches the popup, which may be gone by now. The
    // overflow is allowed because this energy was paid for: with a nearly full tank, a capped
    // grant would lose part of it.
    if (const auto energy = RaceEnergyManager::Instance()) {
        energy->AddEnergy(LastSprintOffer::EnergyAmount, "last_sprint_offer", /*allowOverflow=*/true);
    }
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Gems, LastSprintOffer::GemAmount, "last_sprint_offer");
    RewardsPanel::Instance()->DisplayRewards({GrantedItem::Of(CurrencyType::RaceEnergy, LastSprintOffer::EnergyAmount),
                                              GrantedItem::Of(CurrencyType::Gems, LastSprintOffer::GemAmount)});
    // The tile may not exist in the scene where the store's answer arrives, so it is looked up at
    // that moment instead of being held from the purchase's start.
    if (const auto button = LastSprintOfferButton::Instance()) button->DisableButton();
}

PopupOffer& RaceJoinPopup(Node& layer) {
    auto& popup = NewPopup<RaceJoinPopupOffer>(layer, "RaceJoinPopup", "Race", Theme::Blue, {620, 640});
    Node& body = *popup.view.body;
    kit::Rays(body, Theme::Gold.WithAlpha(0.5f), At::Top(300, 300, 0, -20));
    kit::Icon(body, "race_coin", At::Top(150, 150, 0, 40));
    kit::Paragraph(body,
                   "A race is on! Run its eras on race energy, climb the board against other players and win "
                   "prizes when it ends.",
                   Theme::BodySize, At::Fill(24, 24, 200, 130));
    auto& join = kit::Named("Join", kit::Button(body, "Join", Theme::Green, At::Bottom(300, 96, 0, 16)));
    popup.BindTake(join, [&popup] { popup.OnJoinButtonClicked(); });
    return popup;
}

PopupOffer& LastSprintPopup(Node& layer) {
    auto& popup = NewPopup<LastSprintOffer>(layer, "LastSprintPopup", "Last Sprint", Theme::Orange, {620, 620});
    Node& body = *popup.view.body;
    kit::Paragraph(body, "The race ends today. Sprint to the finish!", Theme::BodySize, At::TopStrip(90, 10, 20, 20));
    Node& row = kit::Row(body, 40, At::Top(300, 150, 0, 130));
    // The boxes stay empty here; `LastSprintOffer::Start` fills them from the same constants that
    // the grant uses, so what is shown and what is given agree.
    popup.energyBox = BuildInventoryItemBox(row, 140);
    popup.gemBox = BuildInventoryItemBox(row, 140);
    auto& buy = kit::Named("Buy", kit::Button(body, "", Theme::Green, At::Bottom(300, 96, 0, 16)));
    MakeIAPButton(buy, IAPProduct::LastSprint);
    // The purchase is tied to the persistent root because the store may answer after the popup has
    // gone. The popup is held as a `Ref` and tested before closing, while the grant runs either
    // way.
    popup.BindTake(buy, [self = Ref<LastSprintOffer>(popup)] {
        IAPManager::Purchase(IAPProduct::LastSprint, "last_sprint_offer", {Scene::PersistentRoot(), [self] {
                                                                               GrantLastSprint();
                                                                               if (self) self->ClosePopup();
                                                                           }});
    });
    return popup;
}

void HideButton(Node& button) { button.SetActive(false); }

}  // namespace

// The join popup

void RaceJoinPopupOffer::OpenPopup() {
    PopupOffer::OpenPopup();
    Analytics::Event("race_join_popup_opened", AnalyticsLevel());
}

void RaceJoinPopupOffer::OnJoinButtonClicked() {
    // No tournament call is made here: the button takes the player into race mode and the popup
    // then closes.
    GameManager::Instance()->EnterRace();
    ClosePopup();
}

// The last sprint

void LastSprintOffer::Start() {
    energyBox->Setup(CurrencyType::RaceEnergy, EnergyAmount);
    gemBox->Setup(CurrencyType::Gems, GemAmount);
}

void LastSprintOfferButton::Start() {
    // Turned off first, so that both early returns below leave no badge behind; it comes back on
    // when the offer stands.
    exclamationMark->ToggleExlamation(false);
    if (!InRaceMode()) return HideButton(node());
    const auto lastDay = LastDayOfRace();
    // Remembered for `DisableButton`, which has no window of its own. A purchase that completes
    // after midnight is thus recorded for the cycle in which it was offered.
    if (lastDay) currentRaceCycleIndex = lastDay->CycleIndex;
    // -1 stands for no purchase yet. After buying in cycle 7 the saved 7 hides the tile for the
    // rest of that cycle, and in cycle 8 the two differ and the offer returns.
    if (!lastDay || Prefs::GetInt(PurchasedCycleKey, -1) == lastDay->CycleIndex) return HideButton(node());
    exclamationMark->ToggleExlamation(true);
}

void LastSprintOfferButton::HandleOnButtonClick() {
    Analytics::Event("last_sprint_offer_popup_open_button_clicked", AnalyticsLevel());
    PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::LastSprint);
}

void LastSprintOfferButton::DisableButton() {
    // Saves one cycle index, not a flag, so nothing has to be reset when a new race begins. The
    // flush follows at once so that the record of a paid offer does not wait for a later save.
    Prefs::SetInt(PurchasedCycleKey, currentRaceCycleIndex);
    Prefs::Flush();
    HideButton(node());
}

// The race's fund

void RaceFundButton::Start() {
    GameManager& game = *GameManager::Instance();
    if (!game.IsRaceGameMode()) return HideButton(node());
    // Must come before `HandleExclamation`, which ends by calling the fund manager's own badge
    // update; that one needs the reference to be there.
    if (const auto fund = RaceFundManager::Instance()) fund->fundExclamationMark = exclamationMark;
    HandleExclamation();
    // Reached in race mode alone, so a hidden tile never listens for claims. Each claim recounts
    // the rewards, which turns the badge off after the last one.
    game.OnFundRewardClaimed.Add(this, &RaceFundButton::HandleExclamation);
}

void RaceFundButton::HandleExclamation() {
    const auto funds = FundsManager::Instance();
    // Without a funds manager the count is skipped and the badge is turned off.
    exclamationMark->ToggleExlamation(funds && funds->GetClaimableRewardCountOfAFundType(FundType::Race, false) > 0);
    if (const auto fund = RaceFundManager::Instance()) fund->HandleFundButtonExclamation();
}

void RaceFundButton::OnButtonClicked() {
    if (const auto fund = RaceFundManager::Instance()) fund->OnClickFundPanelButton();
}

void BuildRaceEntry(Node& layer) {
    PopupOfferManager& popups = *PopupOfferManager::Instance();
    popups.AddPopupType(PopupOfferType::RaceJoin, RaceJoinPopup);
    popups.AddPopupType(PopupOfferType::LastSprint, LastSprintPopup);

    // Where the events' tiles stand outside a race, on either side of the road.
    const auto column = [&](std::string name, bool right) -> Node& {
        Node& column = kit::Named(name, kit::Column(layer, 0, RoadsideTilePlace(right)));
        // Both columns are listed with the UI manager, so it can hide them together with the
        // race's other interface parts; a tile added outside this helper would be left out.
        UIManager::Instance()->hideRaceUIs.push_back(column);
        return column;
    };
    kit::TileButton& fundTile = kit::SideButton(column("RaceFundColumn", false), "race_coin", "Fund");
    auto& fund = fundTile.node().Add<RaceFundButton>();
    // The badge is assigned right after the component is added, because Start uses it without a
    // null check. The same holds for the sprint tile below.
    fund.exclamationMark = kit::Badge(fundTile);
    fundTile.onClickBound.Add(fund, &RaceFundButton::OnButtonClicked);

    kit::TileButton& sprintTile = kit::SideButton(column("LastSprintColumn", true), "race_energy", "Sprint");
    auto& sprint = kit::Named("LastSprint", sprintTile).node().Add<LastSprintOfferButton>();
    sprint.exclamationMark = kit::Badge(sprintTile);
    sprintTile.onClickBound.Add(sprint, &LastSprintOfferButton::HandleOnButtonClick);
}

}  // namespace qs
