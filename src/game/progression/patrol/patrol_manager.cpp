/*
 * Turns the time since a stored start into idle income and runs the tutorial that introduces it.
 * Clock::LocalNow() minus the stored time gives the elapsed span, GetBonuses adds eras and cards,
 * and PatrolIncome turns both into amounts kept in earnedCurrencies. Readers see the amounts of
 * the last calculation, so CalculateAllPatrolIncome must run again before newer time counts. The
 * claimable list is filtered on reading, while the raw amounts stay in the vector. BuildPatrol
 * creates the components; Init then fills the amounts and may subscribe the tutorial.
 */
#include "game/progression/patrol/patrol_manager.h"

#include "engine/async/wait.h"
#include "engine/base/clock.h"
#include "engine/storage/prefs.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/patrol/patrol_button_controller.h"
#include "game/progression/patrol/patrol_controller.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

/// The same everywhere, since the time travels in the cloud save.
constexpr const char* TimePattern = "MM/dd/yyyy HH:mm:ss";
constexpr int TutorialDialogue = 7;
constexpr int TutorialGiftHours = 3;

// Empty when no stored text matches the pattern; GetLastQuitTime then falls back to now, and
// OnApplicationQuit takes it as the cue to store a start.
std::optional<DateTime> StoredQuitTime() {
    return DateTime::ParseExact(Prefs::GetString(PatrolManager::QuitTimeKey), TimePattern);
}

int CurrentEra() { return ChapterManager::Instance()->CurrentChapterIndex(); }

}  // namespace

void PatrolManager::Init() {
    CalculateAllPatrolIncome();
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Patrol);
    // The tutorial is hooked up just in the era that unlocks the patrol; in a later era the
    // comparison fails and nothing subscribes.
    if (unlock && unlock->unlockedEraIndex == CurrentEra()) {
        TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.Add(this, &PatrolManager::OnboardMechanic);
    }
}

PatrolBonuses PatrolManager::GetBonuses() {
    using Cards = PrivelageCardsManager;
    const GameConfig& config = Config();
    // The floor of 0 keeps an era before the unlock from lowering the rates: era 2 with an unlock
    // at 4 gives 0, era 6 gives 2.
    PatrolBonuses bonuses{.erasSinceUnlock = std::max(CurrentEra() - config.patrolUnlockTimeLineIndex, 0)};
    if (Cards::IsCardActive(PreviligeCardType::Skarvens, PreviligeCardRarity::Premium)) {
        bonuses.skarvensCardPercent = config.premiumSkarvensCardData.patrolRewardsBonusPercent;
    } else if (Cards::IsCardActive(PreviligeCardType::Skarvens)) {
        bonuses.skarvensCardPercent = config.basicSkarvensCardData.patrolRewardsBonusPercent;
    }
    if (Cards::IsCardActive(PreviligeCardType::Prestige)) {
        bonuses.prestigeCardPercent = config.basicPrestigeCardData.patrolPrestigeRewardsPercent;
    }
    return bonuses;
}

void PatrolManager::CalculateAllPatrolIncome() {
    const TimeSpan elapsed = GetOfflineDuration();
    const PatrolBonuses bonuses = GetBonuses();
    earnedCurrencies.clear();
    for (const CurrencyData& row : Config().currencies)
        earnedCurrencies.emplace_back(row.currencyType, PatrolIncome(row, elapsed, bonuses));
}

DateTime PatrolManager::GetLastQuitTime() { return StoredQuitTime().value_or(Clock::LocalNow()); }

void PatrolManager::SetLastQuitTime(DateTime time) {
    Prefs::SetString(QuitTimeKey, time.Format(TimePattern));
    Prefs::Flush();
}

void PatrolManager::SaveLastQuitTime() { SetLastQuitTime(Clock::LocalNow()); }

// A device clock set back before the stored time would give a negative span; the maximum turns
// that into zero.
TimeSpan PatrolManager::GetOfflineDuration() { return std::max(Clock::LocalNow() - GetLastQuitTime(), TimeSpan{}); }

PatrolRewards PatrolManager::GetCollectableCurrencies() const {
    PatrolRewards rewards;
    for (const auto& [type, amount] : earnedCurrencies) {
        if (amount >= 1 && IsPaidInEra(type, CurrentEra())) rewards.emplace_back(type, SaturateToInt(amount));
    }
    return rewards;
}

double PatrolManager::GetEarnedCurrency(CurrencyType type) const {
    const auto earned = std::ranges::find(earnedCurrencies, type, &std::pair<CurrencyType, double>::first);
    return earned == earnedCurrencies.end() ? 0 : earned->second;
}

void PatrolManager::OnApplicationQuit() {
    // A start already stored is left alone, since overwriting it at each quit would drop the hours
    // gathered so far.
    if (!StoredQuitTime()) SaveLastQuitTime();
}

void PatrolManager::OnboardMechanic() {
    if (Prefs::GetInt(OnboardingSaveKey) != 1) StartRoutine(Onboard());
}

Task PatrolManager::Onboard() {
    co_await DialogueManager::Instance()->Play(TutorialDialogue);
    const Ref<PatrolController> panel = PatrolController::Instance();
    // The flag is written after the dialogue, so quitting during it lets the tutorial start again;
    // the flush in SetLastQuitTime follows both writes.
    Prefs::SetInt(OnboardingSaveKey, 1);
    // Backdating the start by three hours gives the panel something to show: at 12:00 the stored
    // time becomes 09:00.
    SetLastQuitTime(Clock::LocalNow().AddHours(-TutorialGiftHours));
    panel->InitializeSettings();

    co_await GuideTo(PatrolButtonController::Instance()->patrolButton);
    co_await Seconds(0.5f);
    if (HasCollectableCurrency()) co_await GuideTo(panel->ClaimButton());
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    co_await Until([] { return !RewardsPanel::Instance()->isPanelOpen; });
    co_await GuideTo(panel->CloseButton(), [panel] { return !panel->IsPanelOpen(); });
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
}

void BuildPatrol(Node& root) {
    Node& patrol = root.AddChild("Patrol");
    patrol.Add<PatrolManager>();
    patrol.Add<PatrolController>();
    BuildPatrolButton(patrol, *UIManager::Instance()->leftPreGameStack);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"LastQuitTime", PatrolManager::QuitTimeKey, "", CloudWritePolicy::ExistingOnly}),
    SavedKey::Carried({"PatrolMechanicOnboarded", PatrolManager::OnboardingSaveKey, 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
