/*
 * Runs the timed event's fund: Init picks the event, loads the fund's record and ties one kind of
 * level event to the progress count, and the page shows the track built from both. The shared
 * state is saveData. Play adds to it in memory and the end of a level stores it, while claiming
 * and activating change it, redraw the rows if the page exists, and store it at once. Init has to
 * run first, because without currentEventConfig the page does not open and nothing can be claimed
 * or activated.
 */
#include "game/events/timed/timed_events_panel.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/events/event_calendar.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/tracks/rewards_row.h"
#include "game/shop/tracks/track_rewards.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr const char* RewardSource = "timed_event_fund_reward";
constexpr float RowWidth = 680;
/// Enough for the longest track.
constexpr int PooledRows = 15;

// Keeps a missing key apart from a stored empty text, so the settling functions can tell a first
// run from an existing record.
std::optional<std::string> StoredText(std::string_view key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    return Prefs::GetString(key);
}

// With no event this gives a shared empty track, so callers can loop over it without a check.
// Otherwise the reference points into config and is valid only as long as that config is.
const FundRewardsData& TrackOf(const std::optional<TimedEventConfig>& config) {
    static const FundRewardsData None;
    return config ? config->fundRewardsData : None;
}

}  // namespace

// The introduction record is settled before the event is chosen, because the choice reads it, and
// it is written back only if settling changed it. If the Gear feature is still locked or no event
// is chosen, the method stops early with no fund loaded and no listener added.
void TimedEventsPanel::Init() {
    if (!Extentions::IsFeatureUnlocked(FeatureType::Gear)) return;
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const auto [introduction, changed] = SettleIntroduction(StoredText(TimedEventKeys::Introduction), now);
    manualEventSaveData = introduction;
    if (changed) SaveRecord(TimedEventKeys::Introduction, manualEventSaveData);

    const auto& configs = Config().timedEventConfigs.Rows();
    const std::vector<const TimedEventConfig*> live = Extentions::GetLiveTimedEventConfigs();
    currentEventConfig = ChooseTimedEvent(configs, manualEventSaveData, live.empty() ? nullptr : live.front());
    if (!currentEventConfig) return;

    const TimedEventSchedule& schedule = currentEventConfig->Schedule;
    Log::Info("Current Timed Event Config: {}", currentEventConfig->EventName);
    Log::Info("{} - {} days", schedule.StartDayIndex, schedule.DurationDays);
    Log::Info("Event End Date: {}", DateText(Extentions::GetEventEndDateTime(schedule)));
    LoadData();

    // The fund is already loaded at this point, so in other modes the page can still be shown and
    // rewards claimed. Only the gain of progress is limited to modes with the normal meta systems.
    if (!UsesNormalMetaSystems(CurrentGameMode())) return;
    switch (currentEventConfig->EventType) {
        case FundType::BreakeObstacles:
            TheEvents<LevelEvents>().OnBreakaleObstacleBroken.Add(this, [this] { IncrementFundProgress(); });
            break;
        case FundType::CollectCoins:
            // Coins count by their number, so a pickup of 5 adds 5, while obstacles and skills add
            // 1 per event.
            TheEvents<LevelEvents>().OnCoinsCollectedInLevel.Add(this,
                                                                 [this](int coins) { IncrementFundProgress(coins); });
            break;
        case FundType::DrawSkills:
            TheEvents<LevelEvents>().OnSkillDrawn.Add(this, [this] { IncrementFundProgress(); });
            break;
        default: break;
    }
    TheEvents<LevelEvents>().OnLevelFinished.Add(this, &TimedEventsPanel::SaveFundProgressEndOfTheLevel);
}

// Needs a chosen event, since it reads the schedule unchecked. The track's row count and the
// event's end are handed to SettleFund with the stored text, and its second result decides whether
// the settled record is written back. Setting hasSaveData_ is what lets SaveData and
// ClaimAllClaimable work.
void TimedEventsPanel::LoadData() {
    const int rows = Count(TrackOf(currentEventConfig).rowRewardsDatas);
    const DateTime end = Extentions::GetEventEndDateTime(currentEventConfig->Schedule);
    auto [fund, clean] =
        SettleFund(StoredText(TimedEventKeys::Fund), rows, end, TimeManager::GetCurrentServerDateTime());
    saveData = std::move(fund);
    hasSaveData_ = true;
    if (clean) SaveRecord(TimedEventKeys::Fund, saveData);
}

// Changes memory only; the stored record follows when the level finishes. Both sums saturate, so a
// huge gain stops at the limit of int instead of wrapping round. With progressLevel at 10 and
// inLevelProgress at 0, a gain of 3 leaves 13 and 3.
void TimedEventsPanel::IncrementFundProgress(int amount) {
    saveData.progressLevel = SaturatingAdd(saveData.progressLevel, amount);
    inLevelProgress = SaturatingAdd(inLevelProgress, amount);
}

// Stores the fund's total and the gain separately, and does so even when the gain is 0, which
// replaces the gain left by an earlier level.
void TimedEventsPanel::SaveFundProgressEndOfTheLevel() {
    Prefs::SetString(TimedEventKeys::Fund, ToJsonText(saveData));
    Prefs::SetInt(TimedEventKeys::LastLevelGain, inLevelProgress);
}

int TimedEventsPanel::RemainingSeconds() const {
    return currentEventConfig ? Extentions::GetRemainingSecondToTheEventEnd(currentEventConfig->Schedule) : 0;
}

// The isPanelOpen check keeps the modal scope and the tick listener to one entry per opening,
// which ClosePanel undoes. The view, its button listeners and the row pool are made once and
// reused by later openings.
void TimedEventsPanel::OpenPanel() {
    if (!currentEventConfig || InRaceMode() || isPanelOpen) return;
    if (!view_) {
        view_ = BuildTimedEventsView(*UIManager::Instance()->panelsPanel);
        view_->page.close->onClickBound.Add(this, &TimedEventsPanel::ClosePanel);
        view_->premiumPassButton->onClickBound.Add(this, &TimedEventsPanel::ActivateFund);
        rewardsRowPool = BasicPool<RewardsRow>(
            [](Node& parent) -> RewardsRow& {
                return Instantiate(BuildRewardsRow, parent, RewardLabelType::TimedEvent, RowWidth);
            },
            *view_->rows->content, PooledRows);
    }
    view_->page.Show();
    OpenFund();
    isPanelOpen = true;
    modal_.Enter({});
    // Called by hand so the countdown is right at once instead of staying blank or stale until the
    // next tick.
    OnSecondsTick();
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &TimedEventsPanel::OnSecondsTick);
}

// Fills the page from the current event and record on each opening, since the view is reused and
// progress may have grown in between. It reads view_ and currentEventConfig unchecked, relying on
// OpenPanel.
void TimedEventsPanel::OpenFund() {
    const TimedEventConfig& event = *currentEventConfig;
    view_->rows->ScrollToTop();
    view_->thumbnail->sprite = event.EventThumbnail;
    view_->icon->sprite = event.Icon;
    view_->fundIcon->sprite = event.Icon;
    view_->nameText->SetText(event.EventName + " Event");
    view_->descriptionText->SetText(event.EventDescription);
    view_->progressText->SetText(std::to_string(saveData.progressLevel));

    Node& pass = view_->premiumPassButton->node();
    pass.SetActive(!saveData.isFundPurchased);
    if (!saveData.isFundPurchased) {
        // Starting from 0 on each opening lets the button pop in again after 0.2 seconds; a view
        // used before would still have it at full size.
        pass.SetScale(0);
        Tween::Scale(pass, 1, 0.4f).SetDelay(0.2f).SetEase(Ease::OutBack);
    }
    MoveTrackSectionsIn(*view_->topSection, view_->topRest, *view_->rewardsSection, view_->rewardsRest);

    // The rows have to be taken from the pool before SetLevel, which writes progress and cell
    // states onto them by index.
    PopulateRewardsRow();
    SetLevel();
}

void TimedEventsPanel::PopulateRewardsRow() {
    const auto& track = TrackOf(currentEventConfig).rowRewardsDatas;
    Node& content = *view_->rows->content;
    // Returning all rows first makes the pool hand them out from the start again, which keeps row
    // i of the track on pool row i as SetLevel expects.
    rewardsRowPool.CloseAll();
    for (int i = 0; i < Count(track); ++i) {
        RewardsRow& row = rewardsRowPool.GetInstance();
        row.SetRewardsData(track[i], currentEventConfig->EventType);
        // Rows are placed by their middle, downwards from the top of the content: row 0 at half a
        // Height, row 1 at one and a half. The content is then made as tall as all rows together
        // so that the last can be scrolled to.
        row.node().SetAnchoredPosition({0, -(static_cast<float>(i) + 0.5f) * RewardsRow::Height});
    }
    content.SetSizeDelta({content.SizeDelta().x, RewardsRow::Height * static_cast<float>(Count(track))});
}

// Redraws the rows from saveData without moving them, so it also serves after a claim or an
// activation. The loop stops at the shorter of track and pool, because the pool can hold more rows
// than this track uses.
void TimedEventsPanel::SetLevel() {
    const auto& track = TrackOf(currentEventConfig).rowRewardsDatas;
    const std::vector<Ref<RewardsRow>>& rows = rewardsRowPool.Objects;
    for (int i = 0; i < Count(track) && i < Count(rows); ++i) {
        RewardsRow& row = *rows[i];
        const RowRewardsData& data = track[i];
        // The goal itself counts as reached: a row with rowUnlockValue 20 unlocks at 20, not 21.
        row.SetState(saveData.progressLevel >= data.rowUnlockValue);
        // The fund, not the row's own kind, shows the goal.
        row.progressIndicator->SetActive(true);
        row.levelBadge->SetActive(false);
        row.progressIcon->sprite = currentEventConfig->Icon;
        row.progressText->SetText(std::to_string(data.rowUnlockValue));
        row.freeRewardLabel->rewardLabelType = RewardLabelType::TimedEvent;
        row.freeRewardLabel->SetState(FreeCellState(saveData, data, i));
        // One state covers all paid cells of a row, so they change together.
        const RewardState paid = PaidCellState(saveData, data, i);
        for (int j = 0; j < Count(row.paidRewardLabels) && j < Count(data.paidRewards); ++j) {
            row.paidRewardLabels[j]->rewardLabelType = RewardLabelType::TimedEvent;
            row.paidRewardLabels[j]->SetState(paid);
        }
    }
}

void TimedEventsPanel::ClaimAllClaimable() {
    if (!currentEventConfig || !hasSaveData_) return;
    const FundRewardsData& track = TrackOf(currentEventConfig);
    // The qs:: prefix is needed, as the bare name would find this member, which takes no
    // arguments.
    const std::vector<RewardData> claimed = qs::ClaimAllClaimable(track, saveData);
    PayTrackRewards(claimed, FundRewardPays, RewardSource, "timed_event_fund_reward_claimed");
    SaveData();
    // Claiming works without the page ever having been opened, so there may be no rows to redraw.
    if (view_) SetLevel();
    if (!claimed.empty()) TheEvents<QuestEvents>().OnFundRewardClaimed.Invoke();
}

// The check keeps a default, never loaded record from overwriting the stored one.
void TimedEventsPanel::SaveData() {
    if (!hasSaveData_) return;
    SaveRecord(TimedEventKeys::Fund, saveData);
}

// A second call returns at the flag, so the analytics event and OnFundPurchased are sent once per
// fund. The flag is set before SetLevel, which reads it for the paid cells, and the record is
// stored before listeners hear of it.
void TimedEventsPanel::ActivateFund() {
    if (!currentEventConfig || saveData.isFundPurchased) return;
    saveData.isFundPurchased = true;
    if (view_) view_->premiumPassButton->node().SetActive(false);
    Analytics::Event("timed_event_mini_pass_purchased", AnalyticsLevel(),
                     {{"event_type", std::string(EnumName(currentEventConfig->EventType))}});
    if (view_) SetLevel();
    SaveData();
    TheEvents<CurrencyEvents>().OnFundPurchased.Invoke();
}

int TimedEventsPanel::GetClaimableRewardCount() const {
    return currentEventConfig ? ClaimableRewardCount(TrackOf(currentEventConfig), saveData) : 0;
}

std::map<RewardType, int> TimedEventsPanel::GetTotalPaidRewardsCount() const {
    return TotalPaidRewardsCount(TrackOf(currentEventConfig));
}

void TimedEventsPanel::OnSecondsTick() {
    if (!view_ || !currentEventConfig) return;
    view_->countdownText->SetText(
        FundCountdownText(RemainingSeconds(), currentEventConfig->Schedule.RepearDayFrequency));
}

void TimedEventsPanel::ClosePanel() {
    if (!isPanelOpen) return;
    view_->page.Hide();
    isPanelOpen = false;
    modal_.Leave();
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &TimedEventsPanel::OnSecondsTick);
}

namespace {

// LastLevelGain has the number 0 as its default where the others have text, matching the SetInt
// that writes it.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"TimedEventFundSaveData", std::string(TimedEventKeys::Fund), ""}),
    SavedKey::Carried({"TimedEventManualEventsSaveData", std::string(TimedEventKeys::Introduction), ""}),
    SavedKey::Carried({"TimedEventLastLevelGainedProgress", std::string(TimedEventKeys::LastLevelGain), 0,
                       CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
