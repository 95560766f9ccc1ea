#pragma once

#include "engine/base/event.h"

namespace qs {

enum class CardStateTypes;
enum class CurrencyType;
enum class GachaQuestGoTarget;
enum class GrowthGoTarget;
enum class PreviligeCardRarity;
enum class PreviligeCardType;
enum class UpgradeType;
class MineTreasureCell;
class SkillPurchaseArea;
struct ArtifactChestDataSO;
struct ArtifactItemDataSO;
struct GachaQuestMission;
struct HeroData;
struct PetData;
struct QuestData;
struct SkillData;
struct UpgradeData;

/// Where the features meet. The events belong to the scene, so every listener subscribes anew in each one.
struct GameEvents {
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

    // Shop
    Event<bool> OnShopPanelOpenStateChanged;  ///< isOpen
    Event<int> OnShopTabChanged;              ///< tabIndex

    // Pre-run upgrades and currencies
    Event<> OnIncrementalUpgraded;
    Event<> OnEvolveUpgraded;
    Event<> OnIncomeUpgraded;
    Event<> OnCapacityUpgraded;  ///< nothing raises or hears it yet
    Event<> OnSpecialUpgradeLeveledUp;
    Event<> OnSpecialUpgradeUnlocked;      ///< nothing raises or hears it yet
    Event<> OnTemporaryCurrencyCollected;  ///< nothing raises or hears it yet
    Event<> OnDiamondsSpent;
    Event<> OnDiamondsAdded;
    Event<> OnCurrencyCountChanged;
    Event<CurrencyType, int> OnCurrencyCountChangedByType;  ///< count
    Event<CurrencyType, int> OnCurrencyCountSpent;          ///< amount
    Event<> OnSkipItAdded;                                  ///< nothing raises or hears it yet
    Event<> OnSkipItSpent;                                  ///< nothing raises or hears it yet
    Event<float> OnFireRateAdded;                           ///< nothing raises or hears it yet
    Event<float> OnRangeAdded;                              ///< nothing raises or hears it yet

    // Troops
    Event<> OnTroopCountChanged;
    Event<> OnTroopCountUpgraded;  ///< nothing raises or hears it yet
    Event<> OnTroopLevelUpgraded;

    // Season pass, quests and funds
    Event<const QuestData&> OnQuestCompleted;
    Event<> OnQuestRewardClaimed;
    Event<> OnQuestsBuilt;
    Event<> OnBattlePassXPAdded;
    Event<> OnBattlePassRewardClaimed;
    Event<> OnBattlePassQuestProgressChanged;
    Event<> OnFundRewardClaimed;
    Event<> OnQuestTrackedQuestsChanged;
    Event<> OnRaidParticipated;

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

    // Settings
    Event<> OnQualitySettingsChanged;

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

    // Chests, gear, blessings, talents and offers
    Event<int> OnRareChestOpened;  ///< count
    Event<int> OnEpicChestOpened;  ///< count
    Event<int> OnItemMerged;
    Event<int> OnDiamondCollected;  ///< diamonds
    Event<> OnGearEquipped;
    Event<> OnGearUnequipped;
    Event<> OnGearUpgraded;
    Event<> OnBlessingActivated;
    Event<> OnTalentResearchStarted;
    Event<> OnTalentResearchCompleted;
    Event<> OnMineStepCompleted;
    Event<> OnTimedOfferPurchased;

    // Skill draws, unlock sequences and tutorials
    Event<> OnSkillDrawn;
    Event<> OnGodGearSetEnergyBonusStateChanged;
    Event<> OnChapterStartCamFinishedMoving;
    Event<> OnChapterUnlocksSequenceFinished;
    Event<> OnPrestigeUnlocksSequenceFinished;
    Event<> OnUnlocksSectionFinished;  ///< nothing raises or hears it yet
    Event<> OnOnboardingCompleted;

    // Heroes
    Event<const HeroData&> OnHeroEquipped;
    Event<const HeroData&> OnSecondHeroEquipped;
    Event<> OnHeroLeveledUp;
    Event<CardStateTypes, int> OnHeroCardClick;  ///< heroID
    Event<int> OnHeroSkillUpgraded;              ///< progress level

    // Ads and start-up
    Event<> OnRewardedAdWatched;
    Event<> OnAdManagerInitialized;
    Event<> OnAdsDisabled;
    Event<> OnGameInitialized;

    // The clock, which is silent during a run
    Event<> OnSecondsTick;
    Event<> OnDayChanged;

    // Energy
    Event<int, int> OnEnergyChanged;  ///< currentEnergy, maxEnergy

    // Purchases
    Event<PreviligeCardType, PreviligeCardRarity> OnIAPProductPurchased;
    Event<> OnBattlePassPurchased;
    Event<> OnExclusivePassPurchased;
    Event<> OnFundPurchased;
    Event<PreviligeCardType, PreviligeCardRarity> OnPriviligeCardPurchased;

    // Mine
    Event<MineTreasureCell&> OnTreasureCollected;

    // Pets
    Event<int, const PetData&> OnPetEquipped;    ///< slotIndex
    Event<int, const PetData&> OnPetUnequipped;  ///< slotIndex
    Event<const PetData&> OnPetUpgraded;
    Event<int> OnPetEggOpened;  ///< count

    // Mounts
    Event<> OnMountPanelLevelUpPressed;
    Event<> OnMountPanelQuickLevelUpPressed;
    Event<> OnMountPanelStarFilled;
    Event<> OnMountPanelTierLeveledUp;
    Event<> OnMountPanelTierTransitionVisual;
    Event<> OnClickMountTransformationButton;  ///< nothing raises or hears it yet
    Event<> OnClickMountUpgradePanelButton;    ///< nothing raises or hears it yet
    Event<> OnClickMountContentItemButton;     ///< nothing raises or hears it yet
    Event<bool> OnActiveStatusMountPanel;
    Event<int> OnClickMountVisual;  ///< index
    Event<> OnMountedMountChanged;
    Event<> OnMountLevelUpgraded;
    Event<> OnMountChestOpened;

    // Artifacts
    Event<const ArtifactItemDataSO&> OnArtifactUnlockedItem;
    Event<const ArtifactItemDataSO&> OnArtifactStarUpItem;
    Event<const ArtifactChestDataSO&> OnArtifactChestOpened;

    // Gacha event
    Event<> OnGachaChancePanelRequested;
    Event<> OnGachaQuestsPanelRequested;
    Event<> OnGachaGiftPackPanelRequested;
    Event<int> OnGachaLimitedRewardCycleReached;  ///< draw count of the reached cycle
    Event<int> OnGachaGuaranteeDrawReached;
    Event<> OnGachaPackPanelAnyButtonClicked;
    Event<GachaQuestGoTarget, int> OnGachaGoQuestRequested;  ///< missionIndex
    Event<> OnGachaRedeemItemClicked;
    Event<const GachaQuestMission&> OnGachaQuestMissionClaimed;
    Event<> OnGachaPrizePurchased;

    // Growth event
    Event<> OnGrowthRewardClaimed;
    Event<> OnGrowthProgressUpdated;
    Event<GrowthGoTarget, int> OnGrowthGoQuestRequested;  ///< missionIndex

    // Profile
    Event<> OnPlayerAvatarChanged;
};

}  // namespace qs
