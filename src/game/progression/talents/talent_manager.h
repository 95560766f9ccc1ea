#pragma once

#include "game/core/mono_singleton.h"
#include "game/progression/talents/talent_save.h"

namespace qs {

class TalentResearchCompletedPanel;
class TalentResearchConfirmationPanel;
class TalentsPage;
enum class PreviligeCardRarity;
enum class PreviligeCardType;

/// Permanent upgrades, paid with the mine's coal and rubies and researched by the device's clock, also while the game
/// is closed. There is one queue, and a second with the Mine card.
class TalentManager : public MonoSingleton<TalentManager> {
public:
    static constexpr const char* TalentsSaveKey = "TalentsSaveData";

    void Init();
    /// Starts the tutorial.
    void OnboardMechanic();

    // The Gear tab's second page
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }
    bool AreAnyActionsAvailable();

    // Each is built when it is first asked for.
    TalentsPage& Page();
    TalentResearchConfirmationPanel& ConfirmationPanel();
    TalentResearchCompletedPanel& CompletedPanel();

    static const std::vector<TalentData>& AllTalents();
    /// Null when there is none of that id.
    static const TalentData* GetTalentData(int talentId) { return FindTalent(AllTalents(), talentId); }
    /// Throws for a talent that is not of the table.
    const TalentSaveData& GetTalentSaveData(const TalentData& talent);
    const TalentsSaveData& Record() const { return talentsSaveData; }
    int GetRemainingSeconds(const TalentData& talent);

    bool IsSecondQueueUnlocked() const { return isSecondQueueUnlocked; }
    bool IsQueueUsable(int queue) const { return queue == 0 || isSecondQueueUnlocked; }
    /// Null while that queue is free or locked.
    const TalentData* GetQueuedTalent(int queue);
    /// -1 when none is.
    int GetAvailableQueueIndexForResearch();
    bool IsAnyQueueAvailable() { return GetAvailableQueueIndexForResearch() >= 0; }

    bool CanAffordTalent(const TalentData& talent);
    bool CanResearchTalent(const TalentData& talent);
    /// The caller pays.
    void StartTalentResearch(const TalentData& talent);
    /// False also for a research that is stranded in the locked second queue.
    bool CanHasten(const TalentData& talent);
    /// Takes time off a research, and completes it if none is left.
    void Hasten(const TalentData& talent, int seconds);
    void CheckForCompletedResearches();

    void ApplyTalentEffects();
    /// What the completed talents of a type add up to; nothing where they do not count, as in a race.
    int SumInEffect(TalentType type) const;

private:
    void SaveTalentsSaveData() const;
    /// Shows the first completion that the player has not seen; the next follows when that is dismissed.
    void ShowCompletedTalentIfAny();
    void HandleOnPriveligeCardPurchase(PreviligeCardType cardType, PreviligeCardRarity rarity);
    /// Brings the page and the tab's badge up to date.
    void RefreshViews();

    TalentsSaveData talentsSaveData;
    bool isSecondQueueUnlocked = false;
    bool isPanelOpen = false;
    Ref<TalentsPage> page_;
    Ref<TalentResearchConfirmationPanel> confirmationPanel_;
    Ref<TalentResearchCompletedPanel> completedPanel_;
};

}  // namespace qs
