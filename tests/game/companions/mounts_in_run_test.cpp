/*
 * Plays the real game to check what mounts do in it: the bonuses they give a run, the skills they
 * fire at the wall, and the panels that upgrade, unlock and ride them. Most tests store a record
 * in the Mounts era, launch, act through the live managers or panel handlers, and compare values
 * before and after. Managers are fetched through Instance() after the launch, because
 * LaunchOwningAMount quits a running game and starts it again.
 */
#include "engine/render/model_preview.h"
#include "engine/scene/scene.h"
#include "engine/storage/record.h"
#include "engine/ui/text.h"
#include "game/companions/mounts/mount_chest_animation_controller.h"
#include "game/companions/mounts/mount_chest_controller.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_layout.h"
#include "game/companions/mounts/mount_manager.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/companions/mounts/mount_visual_controller.h"
#include "game/companions/mounts/mounth_box.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/events/growth/growth_go_panel_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/combat/area_effect_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/combat/projectile.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/item_description_popup.h"
#include "support/game_test.h"

namespace qs {
namespace {

class MountsInRun : public GameTest {
protected:
    /// In the Mounts era, owning the first mount, with the content level's second row bought.
    void LaunchOwningAMount(int mounted = -1, int contentLevel = 1) {
        // The era number is read from the game's configuration, so a game has to run once first.
        // It then quits, because the chapter and the mount record must be in place before the
        // launch that reads them.
        if (!game.IsRunning()) Play("launch");
        const int era = Config().FindFeatureUnlock(FeatureType::Mounts)->unlockedEraIndex;
        game.Quit();
        game.Set(ChapterManager::ChapterKey, era);
        MountSystemSave stored{.mountContentLevel = contentLevel, .mountedId = mounted};
        // The list needs its length before any status is set, since the setter ignores an index
        // that has no entry.
        stored.EnsureMountCount(MountSaveLoad::initialMountCount);
        stored.SetMountCardStatus(0, MountCardStatusType::Unlocked);
        // Mount 3 is owned as well as mount 0, so its effects are part of the bonuses in these
        // tests.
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
    // This sum expects the first effect of mount 0 to be the one that raises attack, and uses its
    // base value because the mount was never upgraded. An attack of 10 would give factors of 1.1
    // and 1.08 below.
    const float attack = Content().GetCurrentAttack() + first.mountEffectStructs[0].baseValue;
    ASSERT_GT(attack, 0);
    EXPECT_FLOAT_EQ(WeaponStack::Instance()->mountDamageMultiplier, 1 + attack / 100);
    EXPECT_FLOAT_EQ(DamagableManager::Instance()->damageMultiplicationFactor, 1 + 0.8f * attack / 100);
    EXPECT_GT(CurrencyManager::Instance()->mountIncomeMultiplier, 1);

    const float critDamage = Troops().mountShooterProperties.critDamageMultiplier;
    EXPECT_GT(critDamage, 0);
    MountSaveLoad& mounts = *MountSaveLoad::Instance();
    // Gets on, off and on again. Each change works out the bonuses anew, so they must be set and
    // not added to the old ones, or the crit damage would grow with every toggle.
    for (int toggle = 0; toggle < 3; ++toggle) mounts.SetMounted(toggle % 2 == 0 ? 0 : -1);
    EXPECT_FLOAT_EQ(Troops().mountShooterProperties.critDamageMultiplier, critDamage);
}

TEST_F(MountsInRun, TheIncomeBonusReachesTheBaseIncome) {
    Play("launch");
    // Copied as a number before the relaunch, which replaces the manager it comes from.
    const int plain = CurrencyManager::Instance()->BaseIncome;
    LaunchOwningAMount(-1, 30);
    const CurrencyManager& currencies = *CurrencyManager::Instance();
    ASSERT_GT(currencies.mountIncomeMultiplier, 1.9f);
    // Base income is a whole number, so rounding can move it by up to 1 from the exact product.
    EXPECT_NEAR(currencies.BaseIncome, plain * currencies.mountIncomeMultiplier, 1);
}

TEST_F(MountsInRun, BeforeTheirEraMountsAddNothing) {
    // The record holds bonuses that would count later on: content level 5 and an owned mount. In
    // the starting era both multipliers still have to be exactly 1.
    MountSystemSave stored{.mountContentLevel = 5};
    stored.EnsureMountCount(MountSaveLoad::initialMountCount);
    stored.SetMountCardStatus(0, MountCardStatusType::Unlocked);
    game.Set(MountSaveLoad::settingsKey, ToJsonText(stored));
    Play("launch");
    EXPECT_EQ(WeaponStack::Instance()->mountDamageMultiplier, 1);
    EXPECT_EQ(CurrencyManager::Instance()->mountIncomeMultiplier, 1);
}

/// What the crowd and the purse hold that a wall skill may change.
struct SkillMarks {
    int troops = 0;
    float critChance = 0, fireRate = 0, doubleShot = 0, multiShot = 0, ricochet = 0;
    int multiShotCount = 0, diamonds = 0, gems = 0;
    /// The field that is burning around the crowd, if any.
    std::string field;
    float blastDamage = 0;

    // Takes a snapshot of the live managers. The same struct also serves as a list of expected
    // changes in WallSkill, which is why its fields start at zero or empty.
    static SkillMarks Now() {
        const TroopManager& troops = *TroopManager::Instance();
        const CurrencyManager& currencies = *CurrencyManager::Instance();
        const SharedShooterProperties& shared = troops.shooterProperties;
        SkillMarks marks{.troops = Count(troops.activeUnits),
                         .critChance = shared.critChance,
                         .fireRate = troops.fireRateMultiplier,
                         .doubleShot = shared.doubleShotChance,
                         .multiShot = shared.multiShotChance,
                         .ricochet = shared.ricothetChange,
                         .multiShotCount = shared.multiShotCount,
                         .diamonds = currencies.GetCurrencyCount(CurrencyType::Diamonds),
                         .gems = currencies.GetCurrencyCount(CurrencyType::Gems)};
        // If several fields burn at once the last child gives the name, and with none the name
        // stays empty.
        for (const Ref<Node>& child : AreaEffectManager::Instance()->node().Children()) marks.field = child->name;
        // The blast is found by its node name in the scene. Without one the damage stays 0, which
        // is what the skills other than mount 5 expect.
        if (const Ref<Node> blast = Scene::Root().Find("MountBlast"))
            marks.blastDamage = blast->Get<Projectile>()->damage;
        return marks;
    }
};

struct WallSkill {
    int mount;
    SkillMarks change;
};

TEST_F(MountsInRun, EachRiddenMountFiresItsOwnSkillAtTheWall) {
    // The weapon damage is needed before the table below can be built, so it comes from a launch
    // of its own.
    const float weaponDamage = [&] {
        LaunchOwningAMount();
        return static_cast<float>(WeaponStack::Instance()->GetEquippedWeaponDamage());
    }();
    // Each row holds what its skill adds, and a field or a blast that it starts.
    const WallSkill skills[] = {
        {0, {.troops = 2}},
        {1, {.critChance = 1}},
        {2, {.fireRate = 0.3f}},
        {3, {.diamonds = 20}},
        {4, {.gems = 5}},
        {5, {.blastDamage = 12 * weaponDamage}},
        {6, {.doubleShot = 0.25f}},
        {7, {.multiShot = 0.15f, .multiShotCount = 1}},
        {8, {.ricochet = 0.3f}},
        {9, {.field = "fields/electric"}},
        {10, {.field = "fields/fire"}},
        {11, {.field = "fields/magic"}},
    };
    for (const WallSkill& skill : skills) {
        SCOPED_TRACE(skill.mount);
        // Launching again for each mount clears what the previous skill left behind. The record
        // marks only mounts 0 and 3 as owned; for the others the stored mountedId alone is enough
        // to fire the skill.
        LaunchOwningAMount(skill.mount);
        const SkillMarks before = SkillMarks::Now();
        // Raises the event of reaching the end of the level, without playing up to it.
        GameManager::Instance()->OnLevelEndEntered.Invoke();
        const SkillMarks after = SkillMarks::Now(), change = skill.change;
        EXPECT_EQ(after.troops - before.troops, change.troops);
        EXPECT_FLOAT_EQ(after.critChance - before.critChance, change.critChance);
        // Fire rate is compared as a factor: 0.3 in the table means 1.3 times the earlier rate,
        // and 0 means no change.
        EXPECT_FLOAT_EQ(after.fireRate, before.fireRate * (1 + change.fireRate));
        EXPECT_EQ(after.diamonds - before.diamonds, change.diamonds);
        EXPECT_EQ(after.gems - before.gems, change.gems);
        // Blast damage and the field are compared as they stand after the skill, not as a
        // difference.
        EXPECT_FLOAT_EQ(after.blastDamage, change.blastDamage);
        EXPECT_FLOAT_EQ(after.doubleShot - before.doubleShot, change.doubleShot);
        EXPECT_FLOAT_EQ(after.multiShot - before.multiShot, change.multiShot);
        EXPECT_EQ(after.multiShotCount - before.multiShotCount, change.multiShotCount);
        EXPECT_FLOAT_EQ(after.ricochet - before.ricochet, change.ricochet);
        EXPECT_EQ(after.field, change.field);
    }
}

TEST_F(MountsInRun, OnFootNoSkillFires) {
    // No mount is passed, so mountedId is -1 although two mounts are owned. Owning one must not be
    // enough to fire its skill.
    LaunchOwningAMount();
    const SkillMarks before = SkillMarks::Now();
    GameManager::Instance()->OnLevelEndEntered.Invoke();
    EXPECT_EQ(SkillMarks::Now().troops, before.troops);
    EXPECT_EQ(SkillMarks::Now().diamonds, before.diamonds);
}

TEST_F(MountsInRun, ARaceRidesTheMountAndARaidGetsNoneOfIt) {
    LaunchOwningAMount(0);
    MountManager& mounts = *MountManager::Instance();
    // From here on this name hides the fixture's own game, so game.gameMode and the event below
    // belong to the GameManager.
    GameManager& game = *GameManager::Instance();
    const float ridden = WeaponStack::Instance()->mountDamageMultiplier;
    ASSERT_GT(ridden, 1);

    game.gameMode = GameMode::Race;
    // Bonuses do not follow a change of gameMode by themselves in this test; this call works them
    // out for the mode just set. In a race they must match those of a normal run.
    mounts.GiveBonusesToPlayer();
    EXPECT_FLOAT_EQ(WeaponStack::Instance()->mountDamageMultiplier, ridden);
    const SkillMarks race = SkillMarks::Now();
    mounts.ActivateLevelEndMountSkills();
    EXPECT_EQ(SkillMarks::Now().troops - race.troops, 2);

    // In this mode the call has to put the neutral values back, 1 for the multipliers and 0 for
    // the added crit damage, and not just skip its work, because the values of the race are still
    // set.
    game.gameMode = GameMode::GiantHunt;
    mounts.GiveBonusesToPlayer();
    EXPECT_EQ(WeaponStack::Instance()->mountDamageMultiplier, 1);
    EXPECT_EQ(DamagableManager::Instance()->damageMultiplicationFactor, 1);
    EXPECT_EQ(Troops().mountShooterProperties.critDamageMultiplier, 0);
    EXPECT_EQ(CurrencyManager::Instance()->mountIncomeMultiplier, 1);
    const SkillMarks raid = SkillMarks::Now();
    game.OnLevelEndEntered.Invoke();
    EXPECT_EQ(SkillMarks::Now().troops, raid.troops);
}

TEST_F(MountsInRun, HorseshoesBuyTheContentLevelPieceByPiece) {
    LaunchOwningAMount();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    MountContentPanelController& content = Content();
    EXPECT_FALSE(content.AreAnyActionsAvailable());
    // One horseshoe buys one point, so this amount fills the current piece exactly and leaves
    // nothing over.
    const int remaining = content.GetRemainingExpToFillCurrentStar();
    currencies.AddCurrency(CurrencyType::Horseshoe, remaining, "test");
    int stars = 0;
    GameManager::Instance()->OnMountPanelStarFilled.Add(content, [&] { ++stars; });
    const float attack = WeaponStack::Instance()->mountDamageMultiplier;

    // A plain click spends a single horseshoe. The quick one then spends all the others, which
    // fills the piece, raises the star event once and moves the level from 1 to 2.
    content.OnLevelUpClicked();
    EXPECT_EQ(content.GetRemainingExpToFillCurrentStar(), remaining - 1);
    EXPECT_TRUE(content.CanQuickLevelUp());
    content.OnQuickLevelUpClicked();
    EXPECT_EQ(currencies.GetCurrencyCount(CurrencyType::Horseshoe), 0);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(content.Progress().level, 2);
    EXPECT_GT(WeaponStack::Instance()->mountDamageMultiplier, attack);
    // Read from storage rather than from the panel, to show that the purchase was saved without a
    // call to SaveAll here.
    EXPECT_EQ(TryLoadRecord<MountSystemSave>(MountSaveLoad::settingsKey)->mountContentLevel, 2);
    content.OnQuickLevelUpClicked();  // nothing left to pay with
    EXPECT_EQ(content.Progress().level, 2);
}

TEST_F(MountsInRun, ThePreviewDrawsItsMountOnlyWhileThePageIsOpen) {
    LaunchOwningAMount();
    MountPanelManager& panel = *MountPanelManager::Instance();
    panel.OpenPanel();
    // The model appears on the stage some time after the page opens, so the test lets the game run
    // before it looks.
    Play("wait 0.5");
    ModelPreview& camera = *panel.View().preview->models->mountCamera;
    EXPECT_TRUE(camera.node().IsActiveSelf());
    EXPECT_FALSE(camera.Stage().Children().empty());
    EXPECT_FALSE(panel.View().lock.node->IsActiveSelf());
    panel.ClosePanel();
    // The camera goes off in the same call that closes the page, while its stage is checked a
    // little later, once the game has run on.
    EXPECT_FALSE(camera.node().IsActiveSelf());
    Play("wait 0.1");
    EXPECT_TRUE(camera.Stage().Children().empty());
    // Opening again must bring back both the camera and the model, since closing removed the model
    // from the stage.
    panel.OpenPanel();
    Play("wait 0.5");
    EXPECT_TRUE(camera.node().IsActiveSelf());
    EXPECT_FALSE(camera.Stage().Children().empty());
}

TEST_F(MountsInRun, CardsUnlockAndUpgradeAMountThatCanThenBeRidden) {
    LaunchOwningAMount();
    MountSaveLoad& mounts = *MountSaveLoad::Instance();
    MountTransformationPanelController& tab = *MountTransformationPanelController::Instance();
    const MountDataSO& mount = Config().mountDataSOs[1];
    // Exactly the cards for unlocking plus those for the first upgrade, so both steps succeed and
    // nothing is left to act on afterwards.
    mounts.data.SetMountCardCount(1, mount.mountUnlockCardValue + mount.UpgradeCost(-1).cards);
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Horseshoe, mount.UpgradeCost(-1).horseshoes, "test");
    EXPECT_TRUE(tab.AnyActionableExists());

    tab.ShowById(1);
    tab.OnClickMountToggle();  // not owned yet
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), -1);
    tab.OnClickUnlock();
    // Needs the unlock before it, as a mount that is not owned cannot be upgraded. The level goes
    // from -1 straight to 1.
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
    // Starts at 0 so that the -1 below must come from the call. With no cards left, the one thing
    // to do is to open a chest, and -1 says that the action belongs to no mount.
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
    // One click uses all five keys, yet the event is raised once for the whole opening and not
    // once for each key.
    MountChestController::Instance()->OnChestButtonClicked();
    EXPECT_EQ(currencies.GetCurrencyCount(CurrencyType::MountChestKey), 0);
    EXPECT_EQ(opened, 1);
    const MountSystemSave stored = *TryLoadRecord<MountSystemSave>(MountSaveLoad::settingsKey);
    // The draws are random, so the test counts the cards over all mounts. The record began without
    // any, which makes the sum equal to the number of keys.
    int cards = 0;
    for (const MountSave& save : stored.mountSaves) cards += save.mountCardCount;
    EXPECT_EQ(cards, 5);
}

TEST_F(MountsInRun, AChestThatWouldGiveNoMountKeepsItsKeysAndOpensNothing) {
    LaunchOwningAMount();
    // No mount has a rarity that the chest draws.
    for (MountDataSO& mount : Config().mountDataSOs.Rows()) mount.mountRarity = Rarity::Omnipotent;
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.AddCurrency(CurrencyType::MountChestKey, 3, "test");
    int opened = 0;
    GameManager::Instance()->OnMountChestOpened.Add(currencies, [&] { ++opened; });
    MountChestController& chest = *MountChestController::Instance();
    // The draw comes back empty, so the keys must not be taken, the event must not be raised and
    // the reveal must stay closed.
    chest.OnChestButtonClicked();
    EXPECT_EQ(currencies.GetCurrencyCount(CurrencyType::MountChestKey), 3);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(chest.Reveal().IsOpen());
}

TEST_F(MountsInRun, AMountBoxShowsItsCardsAndNamesTheMountOnATap) {
    LaunchOwningAMount();
    const MountDataSO& mount = Config().mountDataSOs[3];
    MounthBox& box = BuildMounthBox(*UIManager::Instance()->panelsPanel);
    box.Setup(&mount, mount.mountRarity, 3, Color::White);
    EXPECT_EQ(box.amountText->GetText(), "x3");
    bool tapped = false;
    box.SetButtonClickedAction([&] { tapped = true; });
    // Setting the box up again clears the tap action given before, so an action has to be set
    // after Setup. An amount of 0 hides the label instead of showing "x0".
    box.Setup(&mount, mount.mountRarity, 0, Color::White);
    EXPECT_FALSE(box.amountText->node().IsActiveSelf());
    box.HandleOnButtonClicked();
    // With no action of its own, the box answers a tap with the description popup.
    EXPECT_FALSE(tapped);
    EXPECT_TRUE(ItemDescriptionPopup::Instance()->popupPanel->IsActiveSelf());
    EXPECT_EQ(ItemDescriptionPopup::Instance()->descriptionText->GetText(), "Mounth: " + mount.mountName);

    // A mount that was never upgraded is stored with level -1 but shown as 0.
    EXPECT_EQ(MounthBox::GetMountLevel(&mount), 0);
    MountSaveLoad::Instance()->data.SetMountLevel(3, 4);
    EXPECT_EQ(MounthBox::GetMountLevel(&mount), 4);
}

TEST_F(MountsInRun, ARiderIsSparedTheTutorialAndKeepsTheStable) {
    Play("launch");
    const int era = Config().FindFeatureUnlock(FeatureType::Mounts)->unlockedEraIndex;
    // The first launch only served to find the era. The keys below describe a player already
    // inside it, and are written while the game is closed so that the next launch reads them.
    game.Quit();
    game.Set(ChapterManager::ChapterKey, era);
    game.Set("PreviousWorldCompleteLevel", era * 10);
    game.Set("LevelNo", era * 10 + 5);
    game.Set("PrestigeOnboardingCompleted", 1);
    game.Set(OnboardingManager::OnboardingSaveKey,
             std::string(R"({"list":[{"featureType":6,"isCompleted":true},{"featureType":5,"isCompleted":true}]})"));
    // A ridden mount and content level 4 show that this player knows the mounts already. The
    // launch should mark the Mounts tutorial as completed by itself.
    MountSystemSave stored{.mountContentLevel = 4, .mountedId = 2};
    stored.EnsureMountCount(MountSaveLoad::initialMountCount);
    stored.SetMountCardStatus(2, MountCardStatusType::Unlocked);
    game.Set(MountSaveLoad::settingsKey, ToJsonText(stored));
    game.Set("MountChestKeyCount", 7);
    Play("launch\nwait 1");
    const auto done = TryLoadRecord<OnboardingCompleteDataList>(OnboardingManager::OnboardingSaveKey);
    ASSERT_TRUE(done);
    EXPECT_TRUE(std::ranges::any_of(done->list, [](const OnboardingCompleteData& entry) {
        return entry.featureType == FeatureType::Mounts && entry.isCompleted;
    }));
    // Skipping the tutorial must not reset or hand out anything: the ride, the content level and
    // the 7 chest keys stay as stored.
    EXPECT_EQ(MountSaveLoad::GetMountedIndex(), 2);
    EXPECT_EQ(MountContentPanelController::Instance()->Progress().level, 4);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::MountChestKey), 7);
}

TEST_F(MountsInRun, AnEventsGoButtonOpensTheMountsThemselves) {
    LaunchOwningAMount();
    // Calls the handler of the event's button directly. It has to open the panel and also move it
    // to the tab at index 1, the section where mounts are ridden and upgraded.
    GrowthGoPanelManager::Instance()->HandleGoQuestRequested(GrowthGoTarget::MountPanel, 0);
    Play("wait 0.5");
    MountPanelManager& panel = *MountPanelManager::Instance();
    EXPECT_TRUE(panel.IsPanelOpen());
    EXPECT_EQ(panel.View().tabs->Selected(), 1);
    EXPECT_TRUE(panel.View().transformationSection->IsActiveSelf());
}

}  // namespace
}  // namespace qs
