#pragma once

#include "game/core/mono_singleton.h"
#include "game/progression/blessings/blessing_rules.h"

namespace qs {

class BlessingsPanel;
enum class PreviligeCardRarity;
enum class PreviligeCardType;

/// Three buffs that last a few levels each and grow with use: more damage, more troops and more income.
class BlessingManager : public MonoSingleton<BlessingManager> {
public:
    static constexpr const char* BLESSINGS_SAVE_DATA_KEY = "BlessingsSaveData";
    static constexpr const char* OnboardingSaveKey = "BlessingMechanicOnboarded";
    /// In the era that unlocks them, the blessings come after so many levels.
    static constexpr int LevelsBeforeUnlock = 2;

    void Init();

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;

    /// Applies one activation, which has been paid for.
    void ActivateBlessing(const BlessingData& data);

    BlessingSaveData& GetBlessingSaveData(BlessingType type);
    int GetRemainingLevelsForBlessing(BlessingType type);
    /// Nothing in the game asks from outside yet; the labels read the record.
    int GetDailyActivationCountForBlessing(BlessingType type) { return GetBlessingSaveData(type).dailyActivatedCount; }
    int GetBlessingLevel(const BlessingData& data);
    const BlessingCardPerks& Perks() const { return perks_; }
    void SaveBlessingsData() const;

    /// Starts the tutorial, unless it has run.
    void OnboardBlessingsMechanic();
    /// Starts the blessings' introduction dialogue; nothing in the game calls it.
    void IntroduceMechanic();

private:
    void LoadBlessingsData();
    void GiveBlessingBonus(const BlessingData& data);
    void HandleOnPreviligeCardOfferActivated(PreviligeCardType cardType, PreviligeCardRarity rarity);
    void GrantFreeActivations();
    Task Onboard();

    BlessingsSaveData blessingsSaveData;
    BlessingCardPerks perks_;
    /// None until it is first opened.
    Ref<BlessingsPanel> panel_;
};

/// Builds the manager and its button on the pre-run screen.
void BuildBlessings(Node& root);

}  // namespace qs
