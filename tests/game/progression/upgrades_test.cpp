/*
 * Checks the money-bought incrementals and the diamond-bought era upgrades, from stored levels and
 * prices to their effects on troops, income and other prices. Tests store balances and levels,
 * launch, then buy through taps or call LevelUpUpgrade to reach the effect directly. Expected
 * effects are computed from each button's own value, so retuning the configuration does not break
 * them.
 */
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/game_mode.h"
#include "game/progression/incremental/incremental_button.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/run/troops/troop_manager.h"
#include "progression_fixture.h"

namespace qs {
namespace {

class Upgrades : public ProgressionFixture {
protected:
    static IncrementalManager& Incrementals() { return *IncrementalManager::Instance(); }
    // Works only after a launch and for a type the era upgrades offer, as both pointers are
    // dereferenced unchecked.
    static SpecialUpgradesPanelButton& EraUpgrade(UpgradeType type) {
        return *ChapterUpgradesManager::Instance()->GetButtonByType(type);
    }
};

TEST_F(Upgrades, AProgressiveCardTakesThreePaymentsForALevel) {
    game.Set("MoneyCount", 100000);
    game.Launch();
    Config().isProgresive[1] = true;
    const int price = Incrementals().IncrementalButtons[1]->GetPrice();
    const int income = CurrencyManager::Instance()->BaseIncome;
    // The first two payments only fill the card, and the third raises the level. The price stays
    // the same until then, so the total is three times the price read before.
    for (const int expectedLevel : {0, 0, 1}) {
        game.TapNode("IncomeCard");
        EXPECT_EQ(Prefs::GetInt("IncomeLevel"), expectedLevel);
    }
    EXPECT_EQ(Balance(CurrencyType::Money), 100000 - 3 * price);
    EXPECT_GT(CurrencyManager::Instance()->BaseIncome, income);
}

TEST_F(Upgrades, StoredLevelsOutOfRangeAreKeptAndNeverIndexed) {
    game.Set("MoneyCount", MaxInt);
    game.Set("EvolveLevel", 900);
    game.Set("IncomeLevel", -3);
    game.Set("ChapterUpgradesData", R"({"unlockedUpgradesCount":4,"upgradeLevelFlags":[1,500,-2,0,0,0,0,0,0,7]})");
    game.Set("PrestigeUpgradesData", "{broken");
    game.Launch();

    game.Expect("MAX");
    // Level 900 lies past the last price, so the purchase must take no money and leave the level
    // as stored.
    Incrementals().PurchaseIncremental(0);
    EXPECT_EQ(Prefs::GetInt("EvolveLevel"), 900);
    EXPECT_EQ(Balance(CurrencyType::Money), MaxInt);
    EXPECT_EQ(EraUpgrade(UpgradeType::FireRate).GetOffer(), UpgradeOffer::Maxed);
    // The broken prestige record counts as no upgrades bought, and an upgrade without levels has
    // the value 0.
    EXPECT_EQ(Prestige().GetUpgradeAmount(), 0);
    EXPECT_EQ(Prestige().GetUpgradeValue(UpgradeType::SkillDiscount), 0);
    // Saving has to write the stored numbers back unchanged, 500 and -2 included. Limits apply
    // where a level is used, not in the record.
    ChapterUpgradesManager::Instance()->SaveData();
    EXPECT_EQ(Prefs::GetString("ChapterUpgradesData"),
              R"({"unlockedUpgradesCount":4,"upgradeLevelFlags":[1,500,-2,0,0,0,0,0,0,7]})");
}

TEST_F(Upgrades, TheExactPriceBuysATroopAndNoMore) {
    game.Launch();
    const size_t troops = TroopManager::Instance()->activeUnits.size();
    // Adds exactly one price to an empty balance, so the second tap on BuyUpgrade has to fail with
    // the message.
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, EraUpgrade(UpgradeType::TroopCount).GetPrice(),
                                             "test");
    Play(
        "tap @EraUpgradesButton\nwait 0.5\ntap @TroopCountUpgrade\nwait 0.5\ntap @BuyUpgrade\nwait 0.5\ntap "
        "@BuyUpgrade\nuntil You don't have enough diamonds.");

    EXPECT_EQ(Balance(CurrencyType::Diamonds), 0);
    EXPECT_EQ(TroopManager::Instance()->activeUnits.size(), troops + 1);
    // Unlike the prestige events, this one reports the era counted from 0.
    EXPECT_EQ(ReportedJson("era_upgrade_made"), R"({"upgrade_name":"Troops","era_index":0,"upgrade_level":1})");
}

TEST_F(Upgrades, EffectsReachTheCrowdTheIncomeAndThePrices) {
    game.Set("DiamondsCount", 9999);
    game.Launch();
    // Being hidden affects only the offer; LevelUpUpgrade below still applies the discount.
    EXPECT_EQ(EraUpgrade(UpgradeType::UpgradeDiscount).GetOffer(), UpgradeOffer::Hidden);
    const int price = Incrementals().IncrementalButtons[0]->GetPrice();
    CurrencyManager::Instance()->SetArtifactIncomeMultiplier(2);

    for (const auto type : {UpgradeType::FireRate, UpgradeType::Income, UpgradeType::UpgradeDiscount})
        EraUpgrade(type).LevelUpUpgrade();
    EXPECT_FLOAT_EQ(TroopManager::Instance()->fireRateMultiplier,
                    1 + EraUpgrade(UpgradeType::FireRate).GetValue() / 100.f);
    // The artifact's factor multiplies the upgrade's: with a value of 10 the result is 2 * 1.1 =
    // 2.2.
    EXPECT_FLOAT_EQ(CurrencyManager::Instance()->incomeMultiplier,
                    2 * (1 + EraUpgrade(UpgradeType::Income).GetValue() / 100.f));
    EXPECT_LT(Incrementals().IncrementalButtons[0]->GetPrice(), price);

    Game().gameMode = GameMode::Tower;
    const float fireRate = TroopManager::Instance()->fireRateMultiplier;
    // In tower mode the level may rise, but the crowd's fire rate must stay as it was.
    EraUpgrade(UpgradeType::FireRate).LevelUpUpgrade();
    EXPECT_EQ(TroopManager::Instance()->fireRateMultiplier, fireRate);
}

TEST_F(Upgrades, EachLevelCanAskForAnotherPrestige) {
    SetSecondEra();
    game.Launch();
    // A price of 0 at every level leaves the prestige level as the only thing that can stop a
    // purchase. The stored level 2 allows the first one; the next asks for more, so the button
    // stays at level 1.
    const UpgradeData gated{
        .currencyType = CurrencyType::Diamonds, .prices = {0, 1, 5}, .minimumUnlockPrestigeLevel = 2};
    auto& button = Prestige().node().AddChild("Gated").Add<SpecialUpgradesPanelButton>(gated, 0);
    button.HandleButtonAction();
    Play(
        "wait 0.5\ntap @BuyUpgrade\nwait 0.5\nexpect Prestige level 4\ntap @BuyUpgrade\nuntil Minumum prestige level "
        "4");
    EXPECT_EQ(button.upgradeLevel, 1);
}

}  // namespace
}  // namespace qs
