#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"
#include "game/shop/pass/pass_layout.h"
#include "game/shop/pass/pass_rules.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class QuestLabel;
class RewardsRow;

/// The monthly season pass: its experience and levels, the free, premium and exclusive tracks, the quests of the day
/// and of the season, and the page that shows them. A new server month starts a new season; a new day new quests.
class BattlePassPanel : public MonoSingleton<BattlePassPanel> {
public:
    static constexpr const char* SaveKey = "BattlePassData";
    static constexpr const char* OnboardingSaveKey = "SkarvensPassOnboarded";
    static constexpr const char* NewSeasonShownKey = "SkarvensPassNewSeasonShown";
    static constexpr int RewardsTab = 0, QuestsTab = 1;

    void Init();

    /// Nothing in a race.
    void OpenPanel(int tabIndex);
    void ClosePanel();
    void ActivateTab(int tabIndex);
    bool IsPanelOpen() const { return isPanelOpen; }

    void AddXP(int amount);
    /// Buys the experience that the next level lacks, a gem a point.
    void HandleOnUnlockNextRowButtonClick();
    /// Claims every reached cell of the tracks owned.
    void ClaimAllClaimable();

    bool IsBattlePassPurchased() const { return saveData.isBattlePassPurchased; }
    const BattlePassSaveData& GetBattlePassSaveData() const { return saveData; }
    /// For tests; nothing in the game asks.
    int Level() const;
    /// The pass's tables.
    static const PassContent& Content();

    // The offers: a tap on a button queues the offer's popup, and the popup's take button grants it.
    void OpenBattlePassPurchasePanel();
    void OpenExclusiveBattlePassPurchasePanel();
    void OpenBothPassesPurchasePanel();
    void TryMakePurchaseForPremiumPass() { ActivateBattlePass(); }
    void TryMakePurchaseForExclusivePass() { ActivateExclusiveBattlePass(); }
    void TryMakePurchaseForBothPasses() { ActivateBothPasses(); }
    void OpenPanelAndShowNewSeasonOffer();

    /// What each offer holds over the whole season, by kind in the order met.
    std::vector<RewardData> GetTotalPaidRewardsCount() const;
    std::vector<RewardData> GetTotalExclusivePaidRewardsCount() const;
    std::vector<RewardData> GetTotalExclusiveAndPaidRewardsCount() const;

    int GetClaimableRewardCount() const;
    int GetClaimableQuestCount() const;

    // Quests
    void ApplyProgressForQuestType(QuestType questType, int progressAmount = 1);
    /// The event that advances quests of that type, with or without an amount; none for a type that nothing
    /// advances, and none when the scene has no game manager.
    Event<>* GetEventForQuestType(QuestType questType) const;
    Event<int>* GetIntEventForQuestType(QuestType questType) const;
    /// -1 when it is not a quest of the season.
    /// Nothing in the game asks yet.
    int GetSeasonalQuestIndex(const QuestData& quest) const;
    /// None when the slot holds no quest today.
    const QuestData* QuestAt(QuestSlot slot) const;
    /// Records the claim and adds its experience; false when it cannot be claimed.
    bool ClaimQuestReward(QuestSlot slot);
    /// Whether another daily quest is there to swap for.
    bool CanRerollDailyQuest() const;
    void RerollDailyQuest(int position);
    /// Redraws every quest label, here and on the tracked quests' panel.
    void RefreshQuestLabels();
    /// Sends pass experience flying from there to the bar.
    void LaunchXPImages(const Node& from);

    const std::optional<BattlePassView>& View() const { return view_; }
    const std::vector<Ref<RewardsRow>>& Rows() const { return rewardsRows; }
    const std::vector<Ref<QuestLabel>>& DailyQuestLabels() const { return dailyQuestLabels; }
    const std::vector<Ref<QuestLabel>>& SeasonalQuestLabels() const { return seasonalQuestLabels; }

private:
    void LateUpdate() override;
    void OnDestroy() override;

    void LoadData();
    void SaveData() const;
    /// Stores progress that no quest completed, which comes from every block that a run breaks.
    void StoreProgress();
    void EnsureBuilt();
    void PopulateRewardsRow();
    void PopulateQuestLabels();
    void ReorderQuestLabels();
    void SetLevel();
    void HandleAffordability();
    void HandlePurchaseButtons();
    void HandleTabExclaimations();
    void ShowTab(int tabIndex);
    void ResetScrollRects();
    void HandleTimerTexts();
    void GiveReward(RewardType item, int quantity);
    void ListenForQuestEvents();
    void ActivateBattlePass();
    void ActivateExclusiveBattlePass();
    void ActivateBothPasses();
    void TakeTracks(bool premium, bool exclusive);
    Task OnboardBattlePass();

    BattlePassSaveData saveData;
    bool isExclusiveRewardsEnabled = false;
    bool isPanelOpen = false;
    int activeTabIndex = RewardsTab;
    int heroesUnlockEra = 0;

    /// Built on the first opening.
    std::optional<BattlePassView> view_;
    /// Row i shows row i of the pass's table.
    std::vector<Ref<RewardsRow>> rewardsRows;
    /// In the order of their slots; only their places on screen change.
    std::vector<Ref<QuestLabel>> dailyQuestLabels;
    std::vector<Ref<QuestLabel>> seasonalQuestLabels;
    bool areQuestLabelsPopulated = false;
    /// Stored at the end of the frame, once for all of its progress.
    bool progressUnstored_ = false;
    ModalScope modal_;
};

/// Builds the pass and the buttons that lead to it.
void BuildSeasonPass(Node& root);

}  // namespace qs
