#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;
class InventoryItemBox;
class ScrollView;

/// A row of a list, kept in the list's pool with the view it was built with.
template <class View>
class GrowthRow final : public Component {
public:
    explicit GrowthRow(const View& view) : view(view) {}
    View view;
};

/// A running event in the list.
struct GrowthEventRowView {
    Ref<Node> node;
    Ref<Image> growthEventImage;
    Ref<Text> eventNameText;
    Ref<Text> endTimeText;
    Ref<Text> durationText;
    Ref<Text> roundText;
    /// One marker for each round a table may hold; those past the event's rounds are hidden.
    std::vector<Ref<Image>> roundImages;
    /// The tickets that the event pays in all.
    Ref<InventoryItemBox> itemBox;
    Ref<kit::TileButton> goEventContentButton;
    Ref<ExclamationMark> exclamationMark;
};
GrowthEventRowView BuildGrowthEventRowView(Node& list);

/// A mission of the current round.
struct GrowthMissionRowView {
    Ref<Node> node;
    Ref<Text> missionText;
    Ref<kit::ProgressBar> fillSlider;
    std::vector<Ref<InventoryItemBox>> inventoryItemBoxes;
    Ref<kit::TileButton> itemButton;
    Ref<kit::TileButton> goButton;
    Ref<Node> completeStampGo;
    Ref<ExclamationMark> exclamationMark;
};
GrowthMissionRowView BuildGrowthMissionRowView(Node& list);

/// The missions of one event, with its round's reward above them.
struct GrowthTasksView {
    Ref<Node> root;
    Ref<Image> eventImage;
    Ref<Text> titleText;
    Ref<Text> endTimeText;
    Ref<Text> roundHeaderText;
    std::vector<Ref<InventoryItemBox>> middleBoxes;
    Ref<Text> completedText;
    Ref<kit::TileButton> roundClaimButton;
    Ref<ExclamationMark> roundClaimExclamation;
    Ref<Node> completedStamp;
    Ref<Node> allRoundsComplete;
    Ref<ScrollView> missions;
};

/// A pack, offered the way its row is set up.
struct GrowthPackRowView {
    Ref<Node> node;
    Ref<Text> titleText;
    std::vector<Ref<InventoryItemBox>> inventoryItemBoxes;
    Ref<kit::TileButton> freeButton;
    Ref<kit::TileButton> rvButton;
    Ref<kit::TileButton> iapButton;
    Ref<Text> limitText;
};
GrowthPackRowView BuildGrowthPackRowView(Node& list);

/// The reward packs of one event.
struct GrowthPacksView {
    Ref<Node> root;
    Ref<Image> growthImage;
    Ref<Text> headerText;
    Ref<Text> endTimeText;
    Ref<ScrollView> packs;
};

/// An offer of the ticket shop.
struct GrowthShopRowView {
    Ref<Node> node;
    Ref<Text> nameText;
    Ref<Image> background;
    Ref<Text> amountText;
    Ref<kit::TileButton> buyButton;
    /// Holds the offer's box.
    Ref<Node> boxParent;
    Ref<Node> lockGo;
    Ref<Text> lockText;
};
GrowthShopRowView BuildGrowthShopRowView(Node& grid);
/// Lets the shop's rows fill its page; after the offers shown have changed.
void FitGrowthShopRows(ScrollView& shop);
/// Lets a few running events share the height of their list.
void FitGrowthEventRows(ScrollView& events);

struct GrowthView {
    kit::PanelView page;
    /// The list of running events.
    Ref<Node> eventsRoot;
    Ref<ScrollView> events;
    Ref<Text> emptyText;
    /// The Event/Shop switch over the list and the shop.
    Ref<Node> buttonsParent;
    Ref<kit::TileButton> eventButton;
    Ref<ExclamationMark> eventExclamation;
    Ref<kit::TileButton> shopButton;
    /// The tickets held, between the two tabs.
    Ref<Text> ticketText;
    Ref<Node> shopRoot;
    Ref<ScrollView> shop;
    /// Holds the Tasks/Pack switch over both views of an event.
    Ref<Node> eventRoot;
    Ref<kit::TileButton> tasksButton;
    Ref<ExclamationMark> tasksExclamation;
    Ref<kit::TileButton> packButton;
    Ref<ExclamationMark> packExclamation;
    GrowthTasksView tasks;
    GrowthPacksView packs;
};
GrowthView BuildGrowthView(Node& layer);

/// The pre-run button of the growth events.
struct GrowthButtonView {
    Ref<kit::TileButton> button;
    Ref<ExclamationMark> exclamationMark;
};
GrowthButtonView BuildGrowthButtonView(Node& stack);

}  // namespace qs
