#include "engine/storage/record.h"
#include "game/companions/mounts/mount_chest_controller.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_manager.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "support/game_test.h"

namespace qs {
namespace {

class MountsInRun : public GameTest {
protected:
    /// In the Mounts era, owning the first mount, with the content level's second row bought.
    void LaunchOwningAMount(int mounted = -1, int contentLevel = 1) {
        if (!game.IsRunning()) Play("launch");
        const int era = Config().FindFeatureUnlock(FeatureType::Mounts)->unlockedEraIndex;
        game.Quit();
        game.Set(ChapterManager::ChapterKey, era);
        MountSystemSave stored{.mountContentLevel = contentLevel, .mountedId = mounted};
        stored.EnsureMountCount(MountSaveLoad::initialMountCount);
        stored.SetMountCardStatus(0, MountCardStatusType::Unlocked);
        stored.SetMountCardStatus(3, MountCardStatusType::Unlocked);
        game.Set(MountSaveLoad::settingsKey, ToJsonText(stored));
        Play("launch");
    }

    static MountContentPanelController& Content() { return *MountContentPanelController::Instance(); }
    static TroopManager& Troops() { return *TroopManager::Instance(); }
};

TEST_F(MountsInRun, TheContentLevelAndOwnedMountsStrengthenTheRunWithoutStacking) {
    LaunchOwningAMount();
    const MountDataSO& first = Config().mountDataSOs[0];
    const float attack = Content().GetCurrentAttack() + first.mountEffectStructs[0].baseValue;
    ASSERT_GT(attack, 0);
    EXPECT_FLOAT_EQ(WeaponStack::Instance()->mountDamageMultiplier, 1 + attack / 100);
    EXPECT_FLOAT_EQ(DamagableManager::Instance()->damageMultiplicationFactor, 1 + 0.8f * attack / 100);
    EXPECT_GT(CurrencyManager::Instance()->mountIncomeMultiplier, 1);

    const float critDamage = Troops().mountShooterProperties.critDamageMultiplier;
    EXPECT_GT(critDamage, 0);
    MountSaveLoad& mounts = *MountSaveLoad::Instance();
    for (int toggle = 0; toggle < 3; ++toggle) mounts.SetMounted(toggle % 2 == 0 ? 0 : -1);
    EXPECT_FLOAT_EQ(Troops().mountShooterProperties.critDamageMultiplier, critDamage);
}

TEST_F(MountsInRun, TheIncomeBonusReachesTheBaseIncome) {
    Play("launch");
    const int plain = CurrencyManager::Instance()->BaseIncome;
    LaunchOwningAMount(-1, 30);
    const CurrencyManager& currencies = *CurrencyManager::Instance();
    ASSERT_GT(currencies.mountIncomeMultiplier, 1.9f);
    EXPECT_NEAR(currencies.BaseIncome, plain * currencies.mountIncomeMultiplier, 1);
}

TEST_F(MountsInRun, BeforeTheirEraMountsAddNothing) {
    MountSystemSave stored{.mountContentLevel = 5};
    stored.EnsureMountCount(MountSaveLoad::initialMountCount);
    stored.SetMountCardStatus(0, MountCardStatusType::Unlocked);
    game.Set(MountSaveLoad::settingsKey, ToJsonText(stored));
    Play("launch");
    EXPECT_EQ(WeaponStack::Instance()->mountDamageMultiplier, 1);
    EXPECT_EQ(CurrencyManager::Instance()->mountIncomeMultiplier, 1);
}

TEST_F(MountsInRun, TheRiddenMountsSkillFiresAtTheWall) {
    LaunchOwningAMount(3);
    CurrencyManager& currencies = *CurrencyManager::Instance();
    const int diamonds = currencies.GetCurrencyCount(CurrencyType::Diamonds);
    GameManager::Instance()->OnLevelEndEntered.Invoke();
    EXPECT_EQ(currencies.GetCurrencyCount(CurrencyType::Diamonds), diamonds + 20);
}

TEST_F(MountsInRun, HorseshoesBuyTheContentLevelPieceByPiece) {
    LaunchOwningAMount();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    MountContentPanelController& content = Content();
    EXPECT_FALSE(content.AreAnyActionsAvailable());
    const int remaining = content.GetRemainingExpToFillCurrentStar();
    currencies.AddCurrency(CurrencyType::Horseshoe, remaining, "test");
    int stars = 0;
    GameManager::Instance()->OnMountPanelStarFilled.Add(content, [&] { ++stars; });
    const float attack = WeaponStack::Instance()->mountDamageMultiplier;

    content.OnLevelUpClicked();
    EXPECT_EQ(content.GetRemainingExpToFillCurrentStar(), remaining - 1);
    EXPECT_TRUE(content.CanQuickLevelUp());
    content.OnQuickLevelUpClicked();
    EXPECT_EQ(currencies.GetCurrencyCount(CurrencyType::Horseshoe), 0);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(content.Progress().level, 2);
    EXPECT_GT(WeaponStack::Instance()->mountDamageMultiplier, attack);
    EXPECT_EQ(TryLoadRecord<MountSystemSave>(MountSaveLoad::settingsKey)->mountContentLevel, 2);
    content.OnQuickLevelUpClicked();  // nothing left to pay with
    EXPECT_EQ(content.Progress().level, 2);
}

TEST_F(MountsInRun, CardsUnlockAndUpgradeAMountThatCanThenBeRidden) {
    LaunchOwningAMount();
    MountSaveLoad& mounts = *MountSaveLoad::Instance();
    MountTransformationPanelController& tab = *MountTransformationPanelController::Instance();
    const MountDataSO& mount = Config().mountDataSOs[1];
    mounts.data.SetMountCardCount(1, mount.mountUnlockCardValue + mount.UpgradeCost(-1).cards);
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Horseshoe, mount.UpgradeCost(-1).horseshoes, "test");
    EXPECT_TRUE(tab.AnyActionableExists());

    tab.ShowById(1);
    tab.OnClickMountToggle();  // not owned yet
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), -1);
    tab.OnClickUnlock();
    tab.OnClickUpgrade();
    EXPECT_EQ(mounts.data.GetMountLevel(1), 1);
    EXPECT_EQ(mounts.data.GetMountCardCount(1), 0);
    EXPECT_FALSE(tab.AnyActionableExists());
    tab.OnClickMountToggle();
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), 1);
    tab.OnClickMountToggle();
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), -1);
    EXPECT_EQ(TryLoadRecord<MountSystemSave>(MountSaveLoad::settingsKey)->GetMountLevel(1), 1);

    CurrencyManager::Instance()->AddCurrency(CurrencyType::MountChestKey, 1, "test");
    int index = 0;
    bool unlock = true, upgrade = true;
    EXPECT_TRUE(tab.TryFindFirstActionable(index, unlock, upgrade));
    EXPECT_EQ(index, -1);
}

TEST_F(MountsInRun, ChestKeysOpenAllAtOnceForACardEach) {
    LaunchOwningAMount();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.AddCurrency(CurrencyType::MountChestKey, 5, "test");
    int opened = 0;
    GameManager::Instance()->OnMountChestOpened.Add(currencies, [&] { ++opened; });
    MountChestController::Instance()->OnChestButtonClicked();
    EXPECT_EQ(currencies.GetCurrencyCount(CurrencyType::MountChestKey), 0);
    EXPECT_EQ(opened, 1);
    const MountSystemSave stored = *TryLoadRecord<MountSystemSave>(MountSaveLoad::settingsKey);
    int cards = 0;
    for (const MountSave& save : stored.mountSaves) cards += save.mountCardCount;
    EXPECT_EQ(cards, 5);
}

}  // namespace
}  // namespace qs
