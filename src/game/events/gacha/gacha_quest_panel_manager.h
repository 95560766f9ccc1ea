#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/events/gacha/gacha_quests.h"
#include "game/events/gacha/gacha_week_panel.h"
#include "game/events/growth/growth_layout.h"

namespace qs {

/// The quests of the event's week, over the draw panel.
struct GachaQuestView {
    GachaSideView side;
    Ref<ScrollView> quests;
};
GachaQuestView BuildGachaQuestView(Node& layer);

/// One quest: its text and bar, its rewards, and a claim or a go button.
class GachaQuestItemController final : public Component {
public:
    explicit GachaQuestItemController(const GrowthMissionRowView& view) : view_(view) {}

    void Init(const std::string& missionTextStr, const std::vector<std::pair<CurrencyType, int>>& rewards,
              bool isMissionCompleted, bool isCanCompletable, bool isMissionClaimed, Callback<> itemButtonAction,
              int progress, int target, Callback<> goQuestButtonAction);
    void PlayItemBoxesAnimation();

private:
    GrowthMissionRowView view_;
};

/// The quest window: claimable quests first, then those in progress, then the claimed ones.
class GachaQuestPanelManager final : public MonoSingleton<GachaQuestPanelManager> {
public:
    static constexpr const char* QuestRewardSource = "gacha_quest_reward";

    /// The event to show when none is given.
    ConfigRow<GachaEventConfig> eventConfig;

    explicit GachaQuestPanelManager(const GachaQuestView& view);

    void Init(ConfigRow<GachaEventConfig> config, int weekIndex, ConfigRow<GachaQuestConfig> questConfigOverride = {});
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return week_.IsOpen(); }
    /// Shows the store's state again, bound to this panel's week.
    void Refresh();
    void TryClaimMission(int missionIndex);
    void HandleGoQuestRequested(GachaQuestGoTarget target, int missionIndex);
    /// Where a quest shows in the list; nothing in the game asks yet.
    int GetDisplayIndexForMission(int missionIndex) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<GachaQuestDataManager> Store();
    void RefreshItems();
    void ApplyLayout();
    void HandleOnSecondsTick();

    GachaQuestView view_;
    std::vector<Ref<GachaQuestItemController>> _items;
    std::vector<Ref<Node>> _itemNodes;
    GachaWeekPanel week_;
    ConfigRow<GachaQuestConfig> _questConfig;
    std::vector<int> _displayIndexByMission;
};

}  // namespace qs
