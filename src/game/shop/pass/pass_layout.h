#pragma once

#include <array>
#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;
class InventoryItemBox;
class ScrollView;

/// One quest: what it asks, how far it has come and what it pays, with its one action.
struct QuestLabelView {
    Ref<Node> node;
    Ref<Image> backgroundImage;
    Ref<Image> questIconImage;
    Ref<Text> descText;
    Ref<kit::ProgressBar> progressSlider;
    Ref<Text> rewardText;
    /// Claim, track or untrack.
    Ref<kit::TileButton> actionButton;
    /// A new quest for a video.
    Ref<kit::TileButton> rerollRVButton;
    Ref<Image> trackedIconImage;
    Ref<Node> completedOutlineObject;
    Ref<Node> claimedShadowImage;
    Ref<Image> tickImage;
    /// Over a premium quest while the premium track is not taken.
    Ref<Node> premiumQuestLockedSection;
};
QuestLabelView BuildQuestLabelView(Node& list);

/// The season pass's page: the level and its bar above two tabs, the reward rows and the quests.
struct BattlePassView {
    kit::PanelView page;
    Ref<Text> levelText;
    Ref<kit::ProgressBar> xpSlider;
    Ref<Text> seasonEndsInText;
    Ref<kit::TabBar> tabs;
    Ref<ExclamationMark> rewardsButtonExclamationMark;
    Ref<ExclamationMark> questsButtonExclamationMark;

    Ref<Node> rewardsTab;
    /// The premium track, the exclusive one, and both at once. Nothing here costs money.
    Ref<kit::TileButton> premiumPassButton;
    Ref<kit::TileButton> exclusivePurchasePanelOpenButton;
    Ref<kit::TileButton> bothPassesPurchasePanelOpenButton;
    /// The column titles: free, premium, exclusive.
    std::array<Ref<Node>, 3> headerSections;
    Ref<ScrollView> rewardsScrollRect;
    Ref<Node> unlockNextRowSection;
    Ref<kit::TileButton> unlockNextRowButton;

    Ref<Node> questsTab;
    Ref<ScrollView> questsScrollRect;
    Ref<Text> dailyRefreshText;
    Ref<Node> dailyQuestsHeader;
    Ref<Node> seasonalQuestsHeader;
};
BattlePassView BuildBattlePassView(Node& layer);

/// Where the row width of the reward rows and their header comes from.
inline constexpr float PassRowWidth = 660;

/// The buttons on the pre-run screen that lead to the pass.
struct PassButtonsView {
    Ref<kit::TileButton> passButton;
    Ref<ExclamationMark> passExclamationMark;
    /// Slides out of the pass button when a quest waits to be claimed.
    Ref<Node> questCompletedLabel;
    Ref<kit::TileButton> questsButton;
    Ref<ExclamationMark> questsExclamationMark;
    Ref<kit::TileButton> trackedButton;
    Ref<Text> trackedQuestsCountText;
};
PassButtonsView BuildPassButtonsView(Node& layer);

/// The small panel of the quests that the player follows.
struct TrackedQuestsView {
    kit::PanelView popup;
    Ref<Node> list;
};
TrackedQuestsView BuildTrackedQuestsView(Node& layer);

/// The banner that slides in when a quest is done.
struct QuestNotificationView {
    Ref<Node> notificationLabelRect;
    Ref<Image> questBackgroundImage;
    Ref<Image> questIconImage;
    Ref<Text> questDescriptionText;
    Ref<kit::ProgressBar> questProgressBar;
    Ref<Text> completedText;
    Ref<Image> tickImage;
};
QuestNotificationView BuildQuestNotificationView(Node& layer);

/// One followed quest during a run.
struct QuestTrackerView {
    Ref<Node> node;
    Ref<Image> questIcon;
    Ref<Image> trackedSprite;
    Ref<kit::ProgressBar> progressSlider;
    Ref<Text> progressText;
};
QuestTrackerView BuildQuestTrackerView(Node& list);

/// A reward of an offer's totals.
InventoryItemBox& BuildTotalsBox(Node& parent);

}  // namespace qs
