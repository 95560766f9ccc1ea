/*
 * Drives the patrol panel: it shows the rates and the waiting loot, pays a claim, and grants fast
 * patrols for gems or for an ad. The view is built at the first opening and kept, so methods that
 * can run earlier check for it. Earned amounts and the clock live in PatrolManager, and the daily
 * uses in DailyLimitedButtonManager. After a change, the panel and the exclamation mark on the
 * pre-run button are refreshed from those managers.
 */
#include "game/progression/patrol/patrol_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/number_text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/daily_limited_button_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/patrol/patrol_button_controller.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr const char* FAST_PATROL_REASON = "spend_fast_patrol";
constexpr const char* PATROL_REASON_PREFIX = "patrol_";
constexpr const char* FAST_PATROL_REASON_PREFIX = "fast_patrol_";
constexpr auto FastPatrol = DailyLimitedButtonManager::ButtonType::FastPatrol;

// Credits each currency, then shows them together in one rewards panel. It neither checks nor
// clears what was earned, so a caller paying out waiting loot has to clear it afterwards.
void Pay(const PatrolRewards& rewards, const char* reasonPrefix, const char* analyticsEvent) {
    for (const auto& [type, amount] : rewards) {
        CurrencyManager::Instance()->AddCurrency(type, amount, fmt::format("{}{}", reasonPrefix, EnumName(type)));
    }
    RewardsPanel::Instance()->DisplayRewards(GrantedCurrencies(rewards));
    Analytics::Event(analyticsEvent, AnalyticsLevel());
}

// The base rate is found by type but the era bonus by row position, so the rows passed by
// ShowRates must match the order of the configured currencies. A missing row gives an empty text.
std::string RateText(int rowIndex, CurrencyType type) {
    if (!HasIndex(Config().currencies, rowIndex)) return "";
    const float eraBonus = EraIncomeBonus(Config().currencies[rowIndex], PatrolManager::GetBonuses().erasSinceUnlock);
    return fmt::format("{}+<color=green>{}</color>/h", NumberText(PatrolController::GetHourlyIncome(type), "0.##"),
                       NumberText(eraBonus, "0.##"));
}

}  // namespace

void PatrolController::Init() {
    // Added before the unlock check, so it is in place in every era. It hides the popup's root
    // directly and does nothing if the panel was never built.
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, [this] {
        if (view_) view_->popup.root->SetActive(false);
    });
    // Before the unlocking era no income is calculated and the refresh handlers are not added.
    if (ChapterManager::Instance()->CurrentChapterIndex() < Config().patrolUnlockTimeLineIndex) return;
    InitializeSettings();
    TheEvents<AppEvents>().OnDayChanged.Add(this, &PatrolController::RefreshFastPatrol);
    TheEvents<AppEvents>().OnRewardedAdWatched.Add(this, &PatrolController::RefreshFastPatrol);
}

void PatrolController::BuildView() {
    const BuildScope scope;
    view_ = BuildPatrolView(*UIManager::Instance()->panelsPanel, Config().fastPatrolDailyMaxHour);
    view_->claimButton->onClickBound.Add(this, &PatrolController::HandleOnClaim);
    view_->fastPatrolButton->onClickBound.Add(this, &PatrolController::OnFastPatrolButtonClicked);
    view_->adButton->onClickBound.Add(this, &PatrolController::OnAdButtonClicked);
    view_->popup.close->onClickBound.Add(this, &PatrolController::ClosePanel);
    // A view built late has missed earlier refreshes, so everything is filled in here. ShowRates
    // sets the elapsed bar's maximum before ShowWaitingRewards gives it a value.
    ShowRates();
    ShowWaitingRewards();
    RefreshFastPatrol();
}

void PatrolController::OpenPanel() {
    if (!view_) BuildView();
    view_->popup.Show();
    modal_.Enter({CurrencyType::Diamonds, CurrencyType::Gems});
}

void PatrolController::ClosePanel() {
    if (view_) view_->popup.Hide();
    modal_.Leave();
}

// The income must be calculated first, since the loot and the exclamation mark are read from its
// result. Without a view, the mark alone is updated.
void PatrolController::InitializeSettings() {
    PatrolManager::Instance()->CalculateAllPatrolIncome();
    if (view_) ShowWaitingRewards();
    RefreshFastPatrol();
}

// A rate of 0.5 per second gives 1800 per hour. A currency without a configured row gives 0.
float PatrolController::GetHourlyIncome(CurrencyType type) {
    constexpr float SecondsPerHour = 3600;
    const auto& rows = Config().currencies;
    const auto row = std::ranges::find(rows, type, &CurrencyData::currencyType);
    return row == rows.end() ? 0 : row->incomePerSecond * SecondsPerHour;
}

void PatrolController::ShowRates() {
    view_->incomePerHourTMPOne->SetText(RateText(0, CurrencyType::Diamonds));
    view_->incomePerHourTMPTwo->SetText(RateText(1, CurrencyType::PrestigeToken));
    view_->fastPatrolButton->SetText(fmt::format("{} x{}", SpriteTag(TextSprite::Gems), Config().fastPatrolAmount));
    // Without configured currencies, the limit text and the bar's maximum stay as they were built.
    if (Config().currencies.empty()) return;
    const CurrencyData& first = Config().currencies.front();
    view_->maxPatrolHourTMP->SetText(fmt::format("Max Patrol: {}h", first.maxIncomeDuration.at(0)));
    view_->elapsedBar->SetMaxValue(static_cast<float>(MaxIncomeDuration(first).TotalHours()));
}

void PatrolController::ShowWaitingRewards() {
    const TimeSpan elapsed = PatrolManager::GetOfflineDuration();
    // Total hours run past a day while the minutes are the remainder: one day, two hours and five
    // minutes reads 26h 5m.
    view_->elapsedTimeTMP->SetText(fmt::format("{}h {}m", SaturateToInt(elapsed.TotalHours()), elapsed.Minutes()));
    view_->elapsedBar->SetValue(static_cast<float>(elapsed.TotalHours()));

    const PatrolRewards waiting = PatrolManager::Instance()->GetCollectableCurrencies();
    // The boxes are rebuilt from scratch, so repeated calls do not pile them up.
    view_->inventoryItemsGroup->DestroyChildren();
    for (const auto& [type, amount] : waiting) {
        const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(type);
        // A currency without an inventory item gets no box, but a claim still pays it.
        if (item) BuildInventoryItemBox(*view_->inventoryItemsGroup).Setup(item, static_cast<float>(amount));
    }
    view_->emptyNote->SetActive(waiting.empty());
    view_->claimButton->interactable = !waiting.empty();
}

// The mark on the pre-run button is updated even when the panel has never been opened. The panel's
// own badge also carries the number of uses left.
void PatrolController::RefreshFastPatrol() {
    SetExclamationAfterCheck();
    if (!view_) return;
    const int remaining = DailyLimitedButtonManager::Instance()->GetRemainingUses(FastPatrol);
    view_->fastPatrolButton->interactable = remaining > 0;
    view_->exclamationMark->ToggleExlamation(remaining > 0, remaining);
}

// One of three reasons is enough: loot waiting, a fast patrol left today, or an ad left. The gem
// balance is not considered, so the mark can show for a fast patrol the player cannot yet afford.
bool PatrolController::CanAnyPatrolButtonBeClicked() {
    return PatrolManager::Instance()->HasCollectableCurrency() ||
           DailyLimitedButtonManager::Instance()->CanUse(FastPatrol) ||
           AdManager::Instance()->GetRemainingAdCount(RewardedAdType::PatrolClaim) > 0;
}

void PatrolController::SetExclamationAfterCheck() {
    PatrolButtonController::Instance()->GetExclamationMark()->ToggleExlamation(CanAnyPatrolButtonBeClicked());
}

// The loot is paid while the manager still holds it, then cleared, then the clock is saved.
// Clearing first would pay nothing. A repeated tap finds nothing to collect and returns.
void PatrolController::HandleOnClaim() {
    PatrolManager& patrol = *PatrolManager::Instance();
    if (!patrol.HasCollectableCurrency()) return;
    Pay(patrol.GetCollectableCurrencies(), PATROL_REASON_PREFIX, "patrol_collected");
    patrol.ClearEarnedCurrencies();
    PatrolManager::SaveLastQuitTime();
    if (view_) ShowWaitingRewards();
    SetExclamationAfterCheck();
}

void PatrolController::OnFastPatrolButtonClicked() {
    DailyLimitedButtonManager& uses = *DailyLimitedButtonManager::Instance();
    if (!uses.CanUse(FastPatrol)) return;
    CurrencyManager& currencies = *CurrencyManager::Instance();
    // Too few gems lead to the shop before anything is charged, so the day's use is kept.
    if (currencies.GetCurrencyCount(CurrencyType::Gems) < Config().fastPatrolAmount) {
        ClosePanel();
        return GoToShop(ShopSectionType::GemsSection);
    }
    currencies.SpendCurrency(CurrencyType::Gems, Config().fastPatrolAmount, FAST_PATROL_REASON);
    uses.RegisterUse(FastPatrol);
    CollectFastPatrol();
    // The clock is saved here, but the loot already waiting is not cleared and can still be
    // claimed.
    PatrolManager::SaveLastQuitTime();
    RefreshFastPatrol();
}

// The ad's reward goes straight to CollectFastPatrol, so it costs no gems, registers no daily use
// and leaves the clock alone. The counts are refreshed through OnRewardedAdWatched.
void PatrolController::OnAdButtonClicked() {
    AdManager::Instance()->ShowRewarded({this, &PatrolController::CollectFastPatrol}, {}, RewardedAdType::PatrolClaim);
}

// Grants the loot without checking gems, uses or ads; the callers settle that beforehand. The
// amount depends on the configured hours and the current era.
void PatrolController::CollectFastPatrol() {
    const int era = ChapterManager::Instance()->CurrentChapterIndex();
    Pay(FastPatrolRewards(Config().currencies, Config().fastPatrolDailyMaxHour, era), FAST_PATROL_REASON_PREFIX,
        "fast_patrol_collected");
}

}  // namespace qs
