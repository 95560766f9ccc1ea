#pragma once

#include <optional>

#include "game/core/mono_singleton.h"
#include "game/events/timed/timed_event_config.h"
#include "game/events/timed/timed_events_layout.h"

namespace qs {

struct InventoryItem;
struct RewardData;

/// The fund's tile on the pre-run screen: the event, its countdown, the bar towards the next row with that row's
/// rewards, and a badge. It plays the last level's gain once.
class TimedEventLabel final : public MonoSingleton<TimedEventLabel> {
public:
    explicit TimedEventLabel(const TimedEventLabelView& view) : view_(view) {}

    void HandleExclamationMark();
    void HandleOnButtonClick();
    const TimedEventLabelView& View() const { return view_; }

private:
    void Start() override;
    void OnSecondsTick();
    void HandleOnLevelStarted(int level);
    void SetupProgression();
    void ShowNextRewards(int row);
    void FlyReward(InventoryItemBox& box, const RewardData& reward);

    TimedEventLabelView view_;
    std::optional<TimedEventConfig> currentEventConfig;
};

void BuildTimedEventLabel(Node& row);

}  // namespace qs
