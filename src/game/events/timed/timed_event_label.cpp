/*
 * Shows the current timed event on its tile and plays the progress gained in the last level. Start
 * hides the tile when there is nothing to show; otherwise it takes the event from the panel,
 * subscribes its handlers and calls SetupProgression. That method first gets the whole course of
 * the gain from PlanLabelGain and then chains the tweens stretch by stretch, so the animation
 * decides nothing about progress. The fund is read here and not changed; the stored gain is what
 * gets cleared.
 */
#include "game/events/timed/timed_event_label.h"

#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_mode.h"
#include "game/events/timed/timed_event_rules.h"
#include "game/events/timed/timed_events_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

// A stretch takes SegmentSeconds however much progress it covers, so a gain over three stretches
// fills the bar in 1.5 seconds.
constexpr float SegmentSeconds = 0.5f, JumpSeconds = 0.42f, JumpHeight = 100;

// The slider works on absolute progress while the text counts from min: min 10, max 25 and value
// 14 read "4/15".
void ShowBar(kit::ProgressBar& bar, const TrackBar& state) {
    bar.SetRange(static_cast<float>(state.min), static_cast<float>(state.max));
    bar.SetValueWithoutNotify(static_cast<float>(state.value));
    bar.label->SetText(state.Text());
}

}  // namespace

void TimedEventLabel::Start() {
    const Ref<TimedEventsPanel> panel = TimedEventsPanel::Instance();
    if (InRaceMode() || !panel || !panel->GetCurrentTimedEventConfig()) return node().SetActive(false);
    // Set before the handlers are added, because the countdown and SetupProgression read it.
    currentEventConfig = panel->GetCurrentTimedEventConfig();
    view_.nameText->SetText(currentEventConfig->EventName);
    view_.thumbnail->sprite = currentEventConfig->EventThumbnail;
    view_.icon->sprite = currentEventConfig->Icon;

    Tween::PunchScale(view_.liveIcon, 0.12f, 2, 0, 0).SetLoops(-1);
    view_.thumbnail->node().SetScale(3);
    Tween::Scale(view_.thumbnail, 1, 1).SetDelay(0.2f).SetEase(Ease::OutCubic);

    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &TimedEventLabel::HandleOnLevelStarted);
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &TimedEventLabel::OnSecondsTick);
    TheEvents<QuestEvents>().OnFundRewardClaimed.Add(this, &TimedEventLabel::HandleExclamationMark);
    HandleExclamationMark();
    SetupProgression();
    OnSecondsTick();
}

void TimedEventLabel::HandleExclamationMark() {
    const Ref<TimedEventsPanel> panel = TimedEventsPanel::Instance();
    view_.exclamationMark->ToggleExlamation(panel && panel->GetClaimableRewardCount() > 0);
}

void TimedEventLabel::HandleOnButtonClick() {
    if (const Ref<TimedEventsPanel> panel = TimedEventsPanel::Instance()) panel->OpenPanel();
}

void TimedEventLabel::OnSecondsTick() {
    if (CurrentGameState() != GameState::StandBy || !currentEventConfig) return;
    view_.timerText->SetText(FundCountdownText(TimedEventsPanel::Instance()->RemainingSeconds(),
                                               currentEventConfig->Schedule.RepearDayFrequency));
}

// The live icon's pulse loops without end, so it has to be stopped explicitly.
void TimedEventLabel::HandleOnLevelStarted(int /*level*/) { Tween::KillAll(view_.liveIcon); }

// Takes the index from TrackBar::nextRow, which is -1 once no row is left; the boxes then stay as
// they are. Of several paid rewards the first is shown.
void TimedEventLabel::ShowNextRewards(int row) {
    const auto& rows = currentEventConfig->fundRewardsData.rowRewardsDatas;
    if (!HasIndex(rows, row)) return;
    const RowRewardsData& next = rows[row];
    view_.freeRewardBox->Setup(ClaimableRewardLabel::GetInventoryItemByRewardType(next.freeReward.rewardType),
                               static_cast<float>(next.freeReward.quantity));
    if (next.paidRewards.empty()) return;
    view_.paidRewardBox->Setup(ClaimableRewardLabel::GetInventoryItemByRewardType(next.paidRewards[0].rewardType),
                               static_cast<float>(next.paidRewards[0].quantity));
}

void TimedEventLabel::SetupProgression() {
    const FundRewardsData& track = currentEventConfig->fundRewardsData;
    const int stored = Prefs::GetInt(TimedEventKeys::LastLevelGain);
    // A gain left from an event that has ended counts only up to the progress of this one.
    const LabelGain plan = PlanLabelGain(track, TimedEventsPanel::Instance()->GetFundLevel(), stored);
    ShowBar(*view_.progressSlider, plan.start);
    view_.jumpingIndicator->SetScale(0);
    ShowNextRewards(plan.start.nextRow);
    // Cleared before the animation starts, so leaving the screen midway does not play the same
    // gain again.
    if (stored != 0) Prefs::SetInt(TimedEventKeys::LastLevelGain, 0);
    if (plan.gain <= 0) return;

    view_.jumpingIndicatorText->SetText("+" + std::to_string(plan.gain));
    view_.jumpingIndicatorImage->sprite = currentEventConfig->Icon;
    Image& fill = *view_.progressSlider->fill;
    // Read before a tween touches the fill, since the flash to white has to return to this colour.
    const Color fillColor = fill.color;
    Node& indicator = *view_.jumpingIndicator;
    const Vec3 iconAt = view_.icon->node().Position();
    Sequence sequence(this);
    // The indicator waits 0.65 s, grows for 0.5 s, rests 0.2 s and jumps for 0.42 s, so the bar
    // starts to fill after 1.77 s.
    sequence.AppendInterval(0.65f)
        .Append(Tween::Scale(indicator, 1, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(Tween::Jump(indicator, iconAt, JumpHeight, 1, JumpSeconds).SetEase(Ease::Linear))
        .Join(Tween::Scale(indicator, 0.5f, JumpSeconds).SetEase(Ease::InBack))
        .AppendCallback(this, [this] { view_.jumpingIndicator->SetScale(0); });

    TrackBar bar = plan.start;
    for (const GainSegment& segment : plan.segments) {
        // Copied for the tween's callback, which runs after this loop has moved bar on to later
        // stretches.
        const TrackBar range = bar;
        sequence
            .Append(Tween::Value(
                        this, static_cast<float>(static_cast<int>(bar.value)), static_cast<float>(segment.target),
                        SegmentSeconds,
                        [this, range](float value) {
                            kit::ProgressBar& slider = *view_.progressSlider;
                            slider.SetValueWithoutNotify(value);
                            slider.label->SetText(
                                TrackBar{.min = range.min, .max = range.max, .value = static_cast<int>(value)}.Text());
                        })
                        .SetEase(Ease::OutBack))
            .Join(Sequence(this)
                      .Append(Tween::Tint(fill, Color::White, SegmentSeconds / 2))
                      .Append(Tween::Tint(fill, fillColor, SegmentSeconds / 2)))
            .Join(Tween::PunchScale(this, 0.2f, SegmentSeconds, 0, 0).SetEase(Ease::OutCubic));
        // A stretch that ends short of the next row needs no callback, as the range stays the
        // same. At a reached row the rewards fly off and the bar changes range: with rows at 10
        // and 25, "10/10" becomes "0/15".
        if (segment.reachedRow >= 0) {
            const RowRewardsData& reached = currentEventConfig->fundRewardsData.rowRewardsDatas[segment.reachedRow];
            const TrackBar after = segment.after;
            sequence.AppendCallback(this, [this, reached, after] {
                FlyReward(*view_.freeRewardBox, reached.freeReward);
                if (!reached.paidRewards.empty()) FlyReward(*view_.paidRewardBox, reached.paidRewards[0]);
                ShowNextRewards(after.nextRow);
                ShowBar(*view_.progressSlider, after);
            });
        }
        bar = segment.after;
    }
}

// Flies a copy, so the box itself can already show the next row's reward. The copy shares the
// box's parent, size and anchored position and thus starts right over it. This is display alone:
// no reward is granted here.
void TimedEventLabel::FlyReward(InventoryItemBox& box, const RewardData& reward) {
    InventoryItemBox& copy = Instantiate(BuildInventoryItemBox, *box.node().Parent(), InventoryItemBox::DefaultSize);
    copy.node().SetSizeDelta(box.node().SizeDelta());
    copy.node().SetAnchoredPosition(box.node().AnchoredPosition());
    copy.Setup(ClaimableRewardLabel::GetInventoryItemByRewardType(reward.rewardType),
               static_cast<float>(reward.quantity));
    copy.node().SetScale(0);
    // The sequence is bound to the copy and its last step destroys the copy's node, so no flown
    // box is left behind.
    Sequence(copy)
        .Append(Tween::Scale(copy, 1, 0.3f).SetEase(Ease::OutBack))
        .Append(Tween::Jump(copy, view_.icon->node().Position(), JumpHeight, 1, JumpSeconds).SetEase(Ease::Linear))
        .Join(Tween::Scale(copy, 0.5f, JumpSeconds).SetEase(Ease::InBack))
        .AppendCallback(copy, [&copy] { copy.node().Destroy(); });
}

// The label sits on the button's own node, so Start hides the whole button when it switches that
// node off. UIManager must exist by now, because its list is extended here.
void BuildTimedEventLabel(Node& row) {
    const TimedEventLabelView view = BuildTimedEventLabelView(row);
    auto& label = view.button->node().Add<TimedEventLabel>(view);
    view.button->onClickBound.Add(label, &TimedEventLabel::HandleOnButtonClick);
    UIManager::Instance()->hideRaceUIs.push_back(view.button->node());
}

}  // namespace qs
