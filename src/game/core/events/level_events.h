#pragma once

#include "engine/base/event.h"

namespace qs {

struct SkillData;
class SkillPurchaseArea;

/// The level and the run: its start and end, what happens on the road, the troops and the skills.
struct LevelEvents {
    // The level
    Event<int> OnLevelStarted;  ///< levelNo
    Event<int> OnLevelSuccess;  ///< levelNo
    Event<int> OnLevelFailed;   ///< levelNo
    Event<> OnLevelFinished;
    Event<> OnPlayerFinishedLevel;
    Event<> OnLevelEndEntered;
    Event<int> OnUIFillableCompleted;  ///< fillable data index
    Event<> OnSuccessPanelOpened;
    Event<> OnFailPanelOpened;  ///< nothing raises or hears it yet

    // Troops
    Event<> OnTroopCountChanged;
    Event<> OnTroopCountUpgraded;  ///< nothing raises or hears it yet
    Event<> OnTroopLevelUpgraded;

    // During a run
    Event<> OnBreakaleObstacleBroken;
    Event<> OnLevelEndPartCompleted;
    Event<> OnEvolve;
    Event<int> OnEvolveValueAdded;  ///< value
    Event<> OnWeaponCrafted;
    Event<> OnAnvilLevelUpgraded;
    Event<SkillPurchaseArea&> OnSkillPurchaseAreaEntered;
    Event<> OnSkillPurchaseAreaExited;
    Event<> OnGateWeaponCrafted;
    Event<const SkillData&> OnSkillActivated;
    Event<int> OnCoinGateCoinAdded;  ///< the coins of one filled bar
    Event<> OnCoinGateInteracted;
    Event<int> OnCoinsCollectedInLevel;  ///< coins harvested at the gate in total
    Event<> OnCrashedIntoLevelEndObstacle;

    // Skill draws
    Event<> OnSkillDrawn;
};

}  // namespace qs
