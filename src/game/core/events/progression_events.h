#pragma once

#include "engine/base/event.h"

namespace qs {

enum class UpgradeType;
class MineTreasureCell;
struct UpgradeData;

/// What grows between runs: upgrades, eras and prestige, blessings, talents and the mine.
struct ProgressionEvents {
    // Pre-run upgrades
    Event<> OnIncrementalUpgraded;
    Event<> OnEvolveUpgraded;
    Event<> OnIncomeUpgraded;
    Event<> OnCapacityUpgraded;  ///< nothing raises or hears it yet
    Event<> OnSpecialUpgradeLeveledUp;
    Event<> OnSpecialUpgradeUnlocked;  ///< nothing raises or hears it yet
    Event<float> OnFireRateAdded;      ///< nothing raises or hears it yet
    Event<float> OnRangeAdded;         ///< nothing raises or hears it yet

    // Eras, prestige and their upgrades
    Event<UpgradeType> OnSpecialUpgradeEffectApplied;
    Event<> OnDoubleDiamondsChanceSet;
    Event<> OnPrestigeTierChanged;
    Event<> OnDoubleMoneyChanceSet;
    Event<> OnUpgradeDiscountSet;
    Event<const UpgradeData&> OnUpgradePromtPanelOpened;
    Event<> OnUpgradePromtPanelClosed;
    Event<> OnChapterUpgradeMade;
    Event<> OnPrestigeUpgradeMade;
    Event<> OnPrestigeMade;
    Event<> OnEraCompleted;
    Event<> OnRaceEraCompleted;

    // Blessings, talents and the mine
    Event<> OnBlessingActivated;
    Event<> OnTalentResearchStarted;
    Event<> OnTalentResearchCompleted;
    Event<> OnMineStepCompleted;
    Event<MineTreasureCell&> OnTreasureCollected;

    // Unlock sequences
    Event<> OnChapterStartCamFinishedMoving;
    Event<> OnChapterUnlocksSequenceFinished;
    Event<> OnPrestigeUnlocksSequenceFinished;
    Event<> OnUnlocksSectionFinished;  ///< nothing raises or hears it yet
};

}  // namespace qs
