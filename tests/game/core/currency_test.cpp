/*
 * Checks how a change of a balance reaches the save, the change events and the transaction
 * reports. The save, cards and mode are prepared first, then the manager is started on them. At
 * home a change is announced and reported at once; in a run the general announcement waits for the
 * frame's end and the gains are reported together on success.
 */
#include "game/core/cards/previlige_card_type.h"
#include "game/core/core_test.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_manager.h"
#include "game/core/game_mode.h"
#include "game/persistence/gameplay_save_scope_storage.h"

namespace qs {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;

class Currencies : public CoreTest {
protected:
    // An entry reads as type, signed change, balance after it and source, such as "Money -170 -20
    // upgrade".
    static std::vector<std::string> Transactions() { return Reported("currency_transaction"); }

    // Playing is set before the gains, so they count as collected in the run and are not reported
    // one by one.
    static CurrencyManager& StartRun(std::initializer_list<std::pair<CurrencyType, int>> gains) {
        auto& currencies = Start<CurrencyManager>();
        GameManager::SetGameState(GameState::Playing);
        for (const auto& [type, count] : gains) currencies.AddCurrency(type, count, "level_gain");
        return currencies;
    }
};

// Spending is not held at zero: 100 + 50 - 170 leaves -20. Setting a count outright raises none of
// these events and reports nothing, so the 7 appears in neither list.
TEST_F(Currencies, AChangeIsStoredAnnouncedAndReported) {
    Prefs::SetInt("MoneyCount", 100);
    auto& currencies = Start<CurrencyManager>();
    std::vector<int> heard;
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(
        currencies, [&] { heard.push_back(currencies.GetCurrencyCount(Money)); });
    TheEvents<CurrencyEvents>().OnCurrencyCountChangedByType.Add(
        currencies, [&](CurrencyType, int added) { heard.push_back(added); });
    TheEvents<CurrencyEvents>().OnCurrencyCountSpent.Add(currencies,
                                                         [&](CurrencyType, int spent) { heard.push_back(spent); });

    currencies.AddCurrency(Money, 50, "gift");
    currencies.SpendCurrency(Money, 170, "upgrade");
    EXPECT_EQ(Prefs::GetInt("MoneyCount"), -20);
    currencies.SetCurrencyCount(Money, 7);

    EXPECT_EQ(currencies.GetCurrencyCount(Money), 7);
    EXPECT_THAT(heard, ElementsAre(150, 50, -20, 170));
    EXPECT_THAT(Transactions(), ElementsAre("Money 50 150 gift", "Money -170 -20 upgrade"));
}

TEST_F(Currencies, InARunTheChangesOfAFrameAreAnnouncedOnceAtItsEnd) {
    auto& currencies = StartRun({});
    std::vector<int> heard;
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(
        currencies, [&] { heard.push_back(currencies.GetCurrencyCount(Money)); });
    TheEvents<CurrencyEvents>().OnCurrencyCountChangedByType.Add(
        currencies, [&](CurrencyType, int added) { heard.push_back(added); });

    currencies.AddBaseIncome("wall");
    currencies.AddCurrency(Money, 5, "gift");
    currencies.SpendCurrency(Money, 1, "shield");
    // The amounts by type are heard at once; the general event follows once, when the balance is
    // 10 + 5 - 1 = 14.
    EXPECT_THAT(heard, ElementsAre(10, 5));
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre(10, 5, 14));
}

TEST_F(Currencies, ARaceHasItsOwnBalancesButSharesTheGems) {
    Prefs::SetInt("MoneyCount", 100);
    GameplaySaveScopeStorage::CaptureRaceEventScope(7, 0);
    Game().gameMode = GameMode::Race;
    auto& currencies = Start<CurrencyManager>();

    currencies.AddCurrency(Money, 5, "gift");
    currencies.AddCurrency(Gems, 3, "gift");
    // In a race the base income is paid in RaceCoin, so Money keeps only the gift of 5.
    currencies.AddBaseIncome("wall");

    EXPECT_EQ(currencies.GetCurrencyCount(Money), 5);
    EXPECT_EQ(currencies.GetNormalCurrencyCount(Money), 100);
    EXPECT_EQ(Prefs::GetInt("GemsCount"), 3);
    EXPECT_EQ(currencies.GetRaceEventCurrencyCount(RaceCoin), 10);
    EXPECT_FALSE(Prefs::HasKey("RaceCoinCount"));
}

TEST_F(Currencies, TheCacheCatchesUpWithTheSaveAtTheNextChangeAtHome) {
    Prefs::SetInt("CoinsCount", 40);
    auto& currencies = Start<CurrencyManager>();
    currencies.AddCurrencyToNormalProfile(Money, 40, "gift");

    // Both amounts are in the save but not in the cache, which reads 0. The next change starts
    // from the saved 40 and gives 41.
    for (const CurrencyType type : {Money, Coins}) {
        EXPECT_EQ(currencies.GetCurrencyCount(type), 0);
        currencies.AddCurrency(type, 1, "gift");
        EXPECT_EQ(currencies.GetCurrencyCount(type), 41);
    }
}

TEST_F(Currencies, SumsStopAtTheEndsOfTheRange) {
    auto& currencies = StartRun({{Money, MaxInt}, {Money, MaxInt}});
    EXPECT_EQ(currencies.GetCurrencyCount(Money), MaxInt);
    EXPECT_EQ(currencies.GetInLevelCollectedCurrencies().at(Money), MaxInt);

    currencies.SpendCurrency(Gems, MaxInt, "debt");
    // This would overflow from -MaxInt, so it stops at the smallest int.
    currencies.SpendCurrency(Gems, MaxInt, "debt");
    EXPECT_EQ(currencies.GetCurrencyCount(Gems), -MaxInt - 1);
    EXPECT_EQ(currencies.CalculateBaseIncome(MaxInt), MaxInt);
}

TEST_F(Currencies, ARunIsReportedInOneGoWithItsTalentBonus) {
    auto& currencies = StartRun({{Gems, 1}, {Coins, 40}, {Diamonds, 5}, {Money, 150}, {Money, 50}});
    // Fractions are dropped: 5 diamonds become 7.5 and count as 7, 1 gem becomes 1.5 and stays 1.
    currencies.talentDiamondIncomeMultiplier = currencies.talentGemIncomeMultiplier = 1.5f;
    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Invoke();
    EXPECT_THAT(Transactions(), IsEmpty());

    GameManager::SetGameState(GameState::Finished);
    TheEvents<LevelEvents>().OnSuccessPanelOpened.Invoke();
    EXPECT_THAT(Transactions(), ElementsAre("Money 200 200 collected_in_level", "Diamonds 7 7 collected_in_level",
                                            "Gems 1 1 collected_in_level"));
}

TEST_F(Currencies, AFailedRunIsNotReported) {
    StartRun({{Money, 200}});
    // A failure discards the run's report, so the panel's event finds nothing to send.
    TheEvents<LevelEvents>().OnLevelFailed.Invoke(0);
    TheEvents<LevelEvents>().OnSuccessPanelOpened.Invoke();
    EXPECT_THAT(Transactions(), IsEmpty());
}

TEST_F(Currencies, BonusesAfterTheRunBuildOnWhatItCollected) {
    ActivateCard("Prestige_Basic");
    Game().gameMode = GameMode::Race;
    auto& currencies = StartRun({{PrestigePoint, 9}, {Gems, 3}, {Coins, 40}, {RaceCoin, 11}});
    currencies.raceCoinMultiplier = [] { return 1.5f; };
    GameManager::SetGameState(GameState::Finished);

    currencies.GiveBonusesForRaidCard();
    // Half of the 11 collected coins is 5.5, which is cut to 5.
    currencies.GiveBonusForRaceBoost();
    // The earlier bonuses are not doubled: this adds the collected 9 and 11, though the balances
    // stand at 11 and 16 by now.
    currencies.MultiplyCollectedCurrencies();

    EXPECT_THAT(
        Transactions(),
        ElementsAre("PrestigePoint 2 11 raid_card_bonus", "Gems 0 3 raid_card_bonus", "RaceCoin 5 16 race_boost_bonus",
                    "PrestigePoint 9 20 level_end_multiplication", "RaceCoin 11 27 level_end_multiplication"));
}

TEST_F(Currencies, ThePrestigeCardRaisesTheIncomeFromItsNextComputation) {
    Prefs::SetInt("IncomeLevel", 3);
    auto& currencies = Start<CurrencyManager>();
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Invoke(PreviligeCardType::Prestige,
                                                                PreviligeCardRarity::Premium);
    EXPECT_EQ(currencies.BaseIncome, 16);

    // The purchase alone leaves the income as it was; it is computed again, with the card, on this
    // event.
    TheEvents<ProgressionEvents>().OnIncomeUpgraded.Invoke();
    EXPECT_EQ(currencies.BaseIncome, 19);
}

}  // namespace
}  // namespace qs
