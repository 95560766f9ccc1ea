#pragma once

#include "game/ui/kit/panels.h"

namespace qs {

class InventoryItemBox;
class ExclamationMark;
class ScrollView;

/// The fund's page: the event above, its track below.
struct TimedEventsView {
    kit::PanelView page;
    Ref<Image> thumbnail;
    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> countdownText;
    Ref<Text> progressText;
    Ref<Node> topSection;
    Ref<Node> rewardsSection;
    /// Where the two sections rest once they have moved in.
    Vec2 topRest, rewardsRest;
    Ref<ScrollView> rows;
    /// The icon of the event over the track's goals.
    Ref<Image> fundIcon;
    /// Activates the paid track; shown until it is active. Nothing here costs money.
    Ref<kit::TileButton> premiumPassButton;
};
TimedEventsView BuildTimedEventsView(Node& layer);

/// The fund's tile in the row of events on the pre-run screen.
struct TimedEventLabelView {
    Ref<kit::TileButton> button;
    Ref<Image> liveIcon;
    Ref<Image> thumbnail;
    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Text> timerText;
    Ref<kit::ProgressBar> progressSlider;
    Ref<Node> jumpingIndicator;
    Ref<Image> jumpingIndicatorImage;
    Ref<Text> jumpingIndicatorText;
    Ref<InventoryItemBox> freeRewardBox;
    Ref<InventoryItemBox> paidRewardBox;
    Ref<ExclamationMark> exclamationMark;
};
TimedEventLabelView BuildTimedEventLabelView(Node& row);

}  // namespace qs
