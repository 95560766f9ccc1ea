/*
 * Exercises prestige in a running game: what it pays and resets, when it becomes available, and
 * how upgrade tiers and announcements behave. Saved values have to be in place before the launch
 * that reads them; after it the cases call PrestigeManager directly or play a script. Results are
 * read from balances, stored keys, screen texts and analytics events.
 */
#include "game/core/cards/previlige_card_type.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/progression/prestige/prestige_panel_button.h"
#include "game/run/wall/level_end.h"
#include "game/run/weapons/weapon_stack.h"
#include "progression_fixture.h"

namespace qs {
namespace {

using PrestigeTest = ProgressionFixture;

TEST_F(PrestigeTest, PaysOnceAndNothingCanBeBoughtBeforeTheReload) {
    SetSecondEra();
    game.Set("LevelNo", 30);
    game.Set("PrestigePointCount", 40);
    game.Set("MoneyCount", 9000);
    game.Set("EvolveLevel", 3);
    game.Set("DiamondsCount", 12);
    game.Launch();

    // The second call must pay nothing. ReportedJson returns the parameters only when exactly one
    // event of that name exists, so a second payout would read as "2 events" below.
    Prestige().MakePrestige();
    Prestige().MakePrestige();
    // The level is the one held before the prestige, 2, and the era is counted from 1, so chapter
    // index 1 is reported as 2.
    EXPECT_EQ(ReportedJson("prestige_made"), R"({"prestige_level":2,"era_index":2,"gained_prestige_tokens":40})");
    // Taps made between the prestige and the scene reload must neither buy anything nor start a
    // run.
    Play("tap 0.18 0.8\nwait 1\ntap 0.5 0.5");
    EXPECT_EQ(CurrentGameState(), GameState::StandBy);

    // The reload keeps LevelNo and stores the same 30 as LastPrestigeLevel, from which the
    // distance to the next prestige is counted. EvolveLevel is dropped.
    Play(
        "until-scene\nuntil TOKENS EARNED\nuntil 40\nexpect-no-key EvolveLevel\nexpect-key LevelNo 30\nexpect-key "
        "LastPrestigeLevel 30");
    EXPECT_EQ(Prestige().prestigeLevel, 3);
    using enum CurrencyType;
    for (const auto& [type, count] : {std::pair{PrestigeToken, 40}, {PrestigePoint, 0}, {Money, 150}, {Diamonds, 12}})
        EXPECT_EQ(Balance(type), count);
    // One more launch must not repeat the announcement, so its stored record is back to false and
    // 0.
    Play("kill\nlaunch\nwait 0.5\nexpect-no PRESTIGE LEVEL");
    EXPECT_EQ(Prefs::GetString("PrestigeUnlocksData"), R"({"showPrestigeUnlocks":false,"prestigeTokensEarned":0})");
}

TEST_F(PrestigeTest, CardsAddToThePayout) {
    SetSecondEra();
    game.Set("PrestigePointCount", 40);
    game.Set("Card_Prestige_Basic_Data", R"({"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"})");
    game.Set("Card_Diamond_Basic_Data", R"({"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"})");
    game.Launch();
    Config().basicPrestigeCardData.prestigeRewardsBonusPercent = 50;
    // Read after the launch, so that only what the prestige itself adds is compared.
    const int diamonds = Balance(CurrencyType::Diamonds);

    Prestige().MakePrestige();
    EXPECT_EQ(Balance(CurrencyType::PrestigeToken), 80);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds + Config().basicDiamondCardData.diamondBonusPerPrestige);
}

TEST_F(PrestigeTest, NeedsTheSecondEraAndEnoughLevels) {
    game.Set("LevelNo", 30);
    game.Launch();
    EXPECT_FALSE(Prestige().IsPrestigeAvailable());
    game.Kill();

    // LevelNo is still 30, so LastPrestigeLevel 29 leaves one level played and the message asks
    // for the needed number less one.
    SetSecondEra();
    game.Set("LastPrestigeLevel", 29);
    game.Launch();
    Prestige().HandleMakePrestigeButton();
    game.WaitForText(fmt::format("You need to play {} more levels", Prestige().neededLevelsPerPrestige - 1));
    EXPECT_FALSE(Prestige().IsConfirmationPanelOpen());
    // One level played now equals the requirement, and reaching it exactly is enough.
    Prestige().neededLevelsPerPrestige = 1;
    EXPECT_TRUE(Prestige().IsPrestigeAvailable());
}

TEST_F(PrestigeTest, ABoughtPrestigeCardShortensTheWayAtOnce) {
    SetSecondEra();
    game.Set("LevelNo", 30);
    game.Launch();
    const int needed = Prestige().neededLevelsPerPrestige;
    const int reduction = Config().basicPrestigeCardData.neededLevelsPerPrestigeReduction;
    ASSERT_GT(reduction, 0);
    // Places the player short by exactly the card's reduction. With 10 needed and a reduction of 3
    // this gives 23, so 7 levels are played: too few without the card, just enough with it.
    Prestige().lastPrestigeLevel = 30 - (needed - reduction);
    EXPECT_FALSE(Prestige().IsPrestigeAvailable());

    // Only the event is raised, so the manager has to react to it without a reload.
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Invoke(PreviligeCardType::Prestige,
                                                                PreviligeCardRarity::Basic);
    EXPECT_TRUE(Prestige().IsPrestigeAvailable());
    EXPECT_TRUE(Prestige().OpenButton().prestigeAvailableIndicator->IsActiveSelf());
    Prestige().OpenPanel();
    Play(fmt::format("wait 1\nexpect Prestige is available every {} levels.", needed - reduction));
}

TEST_F(PrestigeTest, TheWallHardensUntilTheFirstOne) {
    game.Launch();
    const int needed = Prestige().neededLevelsPerPrestige;
    for (const auto& [remaining, hardness] : {std::pair{4, 1.f}, {3, 1.3f}, {2, 1.5f}, {1, 2.5f}}) {
        game.Kill();
        game.Set("CurrentChapterIndex", 1);
        game.Set("LevelNo", 20);
        // Solved from remaining = needed - (20 - last). With 10 needed and 4 remaining this gives
        // 14: 6 levels played, 4 to go.
        game.Set("LastPrestigeLevel", 20 - needed + remaining);
        game.Launch();
        EXPECT_EQ(LevelEnd::Instance()->levelEndAdditionalMultiplier, hardness);
        if (remaining == 2) game.WaitForText("This wall is getting harder");
    }
}

TEST_F(PrestigeTest, ATierIsAnnouncedOnceAndUnlocksItsUpgrades) {
    SetSecondEra();
    game.Launch();
    // Two upgrades complete the first step and one more completes the second, so the table ends at
    // tier index 2.
    Config().upgradeAmountsNeededForMarketTierUpgrade = {2, 1};
    Prestige().OpenPanel();
    SpecialUpgradesPanelButton& damage = *Prestige().GetButtonByType(UpgradeType::Damage);
    const auto locked = Prestige().GetButtonByType(UpgradeType::DoubleDiamondsChance);

    damage.LevelUpUpgrade();
    EXPECT_TRUE(Prestige().IsPanelOpen());
    EXPECT_EQ(locked->GetState(), SpecialUpgradeButtonState::Hidden);
    damage.LevelUpUpgrade();
    EXPECT_FALSE(Prestige().IsPanelOpen());
    EXPECT_EQ(locked->GetState(), SpecialUpgradeButtonState::Unlocked);
    // The tier index is now 1, but the event and the panel count tiers from 1, hence 2.
    EXPECT_EQ(ReportedJson("prestige_tier_upgraded"), R"({"era_index":2,"prestige_level":3,"prestige_tier_level":2})");
    EXPECT_FLOAT_EQ(WeaponStack::Instance()->prestigeDamageMultiplier, 1 + damage.GetValue() / 100.f);

    // The first of these three completes the second step; the other two find no further step and
    // leave the tier alone.
    for (int i = 0; i < 3; ++i) damage.LevelUpUpgrade();
    EXPECT_EQ(Prestige().marketTier, 2) << "the tier stops at the table's end";
    Play("wait 9\ntap @PrestigeButton\nwait 0.5\nexpect Tier 3\nexpect-no Tier 4");
}

// The stored announcement is broken JSON, so only ShowPrestigeUnlocks can bring up the panel, and
// it has to be cleared once shown.
TEST_F(PrestigeTest, TheFlagStandsInForAnUnreadableAnnouncement) {
    Play(
        "set PrestigeUnlocksData string [oops\nset ShowPrestigeUnlocks int 1\nlaunch\nuntil TOKENS EARNED\nexpect-key "
        "ShowPrestigeUnlocks 0");
}

}  // namespace
}  // namespace qs
