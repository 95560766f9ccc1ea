#pragma once

#include <optional>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/shop/pass/pass_layout.h"

namespace qs {

class QuestLabel;

/// The seasonal quests that the player follows, by their places in the season's list, in the order followed.
struct TrackedPuestsSaveData {
    std::vector<int> trackedSeasonalQuestIndices;
};
BOOST_DESCRIBE_STRUCT(TrackedPuestsSaveData, (), (trackedSeasonalQuestIndices))

/// Up to three seasonal quests that the player follows: listed on a small panel of the pre-run screen and, during a
/// run, by the trackers. Those done leave the list at the next scene.
class TrackedQuestsPanel : public MonoSingleton<TrackedQuestsPanel> {
public:
    static constexpr const char* trackedQuestsSaveKey = "TrackedSeasonalQuests";
    static constexpr int MaxTrackedQuests = 3;

    /// Where its open button and count are.
    void Bind(Ref<kit::TileButton> openButton, Ref<Text> countText);
    /// Only once the pass counts quests.
    void Init();

    /// False, with a word to the player, when three are followed already.
    bool AddTrackedQuest(int seasonalIndex);
    void RemoveTrackedQuest(int seasonalIndex);
    bool IsQuestTracked(int seasonalIndex) const;
    const std::vector<int>& GetTrackedQuests() const { return trackedQuests; }
    /// For tools and testers; nothing in the game clears the tracked quests.
    void ClearTrackedQuests();
    /// A new season follows nothing.
    static void ClearSavedTrackedQuests();

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return view_ && view_->popup.IsShown(); }
    void RefreshTrackedQuests();

private:
    void LoadTrackedQuests();
    void SaveTrackedQuests() const;
    void Changed();
    void HandleTrackedQuestsCountButton();

    std::vector<int> trackedQuests;
    bool isInitialized_ = false;
    Ref<kit::TileButton> panelOpenButton;
    Ref<Text> trackedQuestsCountText;
    /// Built on the first opening.
    std::optional<TrackedQuestsView> view_;
    BasicPool<QuestLabel> questLabelPool;
};

}  // namespace qs
