/*
 * Plays the raid page in a launched game and checks its tickets, rewards and save record. A test
 * writes the record into the prefs and launches, because the page takes its state from there, and
 * then acts through the page, through scripted taps or through events. Results are read back as
 * ticket counts, currency balances or the stored string. Changes to the config or to hero data
 * come after the launch and before the panel that uses them is opened.
 */
#include "game/race/raids/raids_panel.h"

#include <gmock/gmock.h>

#include "engine/base/enum_names.h"
#include "engine/storage/prefs.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_config.h"
#include "game/energy/energy_manager.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "game/race/raids/raid_difficulty_selection_panel.h"
#include "support/game_test.h"

namespace qs {
namespace {

using testing::ElementsAre;

class RaidsHub : public GameTest {
protected:
    // The record goes into the script as it stands, up to the end of its line, so it must not
    // contain a line break. Further script commands can be passed in save; they run before the
    // launch too.
    void Launch(std::string_view record, std::string_view save = "") {
        Play(fmt::format("set LevelNo int 3\nset IsChapterNew int 0\nset RaidSaveData string {}\n{}\nlaunch", record,
                         save));
    }

    // Opens the difficulty panel directly, without going through the page. The type needs a row in
    // raidDatas, because the search result is dereferenced. The wait gives the panel time to open
    // before a test taps on it.
    void Open(RaidType type) {
        RaidDifficultySelectionPanel::Instance()->OpenPanel(
            *std::ranges::find(Config().raidDatas, type, &RaidData::raidType));
        game.Wait(0.5);
    }

    // The counts come in enum order: GiantHunt, BreakThrough, Tower, TimeTravel.
    static std::vector<int> Tickets() {
        std::vector<int> tickets;
        for (const RaidType type : EnumValues<RaidType>()) tickets.push_back(Hub().GetRaidTickets(type));
        return tickets;
    }

    static RaidsPanel& Hub() { return *RaidsPanel::Instance(); }
};

TEST_F(RaidsHub, AnUnreadableRecordIsReplacedByANewOne) {
    Launch("{broken");
    // The new record must already be stored after the launch, with difficulty 0 for the four raids
    // and full quotas of 2, 2, 3 and 2 tickets.
    EXPECT_EQ(Prefs::GetString("RaidSaveData"),
              R"({"raidDifficulties":[{"raidType":0,"difficultyLevel":0},{"raidType":1,"difficultyLevel":0},)"
              R"({"raidType":2,"difficultyLevel":0},{"raidType":3,"difficultyLevel":0}],)"
              R"("raidTickets":[{"raidType":0,"ticketCount":2},{"raidType":1,"ticketCount":2},)"
              R"({"raidType":2,"ticketCount":3},{"raidType":3,"ticketCount":2}],"lastTicketResetDate":"2026-03-10"})");
}

TEST_F(RaidsHub, TicketsAreToppedUpInTheFirstSceneOfANewDay) {
    Launch(R"({"raidTickets":[{"raidType":0,"ticketCount":5},{"raidType":1,"ticketCount":1},)"
           R"({"raidType":2,"ticketCount":0}],"lastTicketResetDate":"2026-03-10"})");
    // Tower has no ticket left, so this must leave its count at 0 and not take it to -1.
    Hub().UseRaidTicket(RaidType::Tower);
    // A full day passes within the running scene, and the counts must stay. TimeTravel has 2
    // although the record did not list it.
    Play("clock 86400\nwait 2");
    EXPECT_THAT(Tickets(), ElementsAre(5, 1, 0, 2));

    Play("quit\nlaunch");
    // The relaunch tops up to the quota: 1 becomes 2 and 0 becomes 3, while the 5 above the quota
    // is kept.
    EXPECT_THAT(Tickets(), ElementsAre(5, 2, 3, 2));
}

TEST_F(RaidsHub, TheRaidCardRaisesEveryQuotaButTheTowers) {
    Launch("{}");
    const int quota = 2 + Config().basicRaidCardData.raidTicketCountIncrease;
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Invoke(PreviligeCardType::Raid, PreviligeCardRarity::Premium);
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Invoke(PreviligeCardType::Raid, PreviligeCardRarity::Basic);
    // The two purchases together add one ticket to what a new record holds, for Tower as well: 2,
    // 2, 3, 2 becomes 3, 3, 4, 3.
    EXPECT_THAT(Tickets(), ElementsAre(3, 3, 4, 3));
    EXPECT_EQ(Hub().GetDailyTicketQuota(RaidType::GiantHunt), quota);

    game.Quit();
    Launch("{}", R"(set Card_Raid_Basic_Data string {"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"})");
    // A new record under an active card starts at the raised quota, except for Tower, which keeps
    // its 3.
    EXPECT_THAT(Tickets(), ElementsAre(quota, quota, 3, quota));
}

TEST_F(RaidsHub, ASweepPaysOneEnergyPointAndAQuickWinPaysThemAll) {
    Launch(R"({"raidDifficulties":[{"raidType":1,"difficultyLevel":10}]})");
    DataHandler::GetData<HeroCardDataSO>()->HeroCards.at(0).HeroLevel = 25;
    DataHandler::GetData<SelectedHeroDataSO>()->SelectedHeroID = 0;
    const int energy = EnergyManager::Instance()->currentEnergy, gems = Balance(CurrencyType::Gems);
    int participations = 0;
    TheEvents<QuestEvents>().OnRaidParticipated.Add(Hub(), [&] { ++participations; });
    // Gives, in this order, the energy points gained, the Energy balance, the gems gained, the
    // badges, the participations and the current difficulty.
    const auto gains = [&] {
        return std::vector{EnergyManager::Instance()->currentEnergy - energy,
                           Balance(CurrencyType::Energy),
                           Balance(CurrencyType::Gems) - gems,
                           Balance(CurrencyType::RaidBadge),
                           participations,
                           Hub().GetRaidDifficultyLevel(RaidType::BreakThrough)};
    };

    Open(RaidType::BreakThrough);
    Play("tap Sweep Previous Rewards\nwait 1\ntap 0.5 0.9\nwait 0.5");
    // The sweep pays for difficulty 9, one below the current: 60 gems and 2 Energy, but a single
    // energy point. It gives no badge and leaves the difficulty at 10.
    EXPECT_THAT(gains(), ElementsAre(1, 2, 60, 0, 1, 10));
    Play("tap @QuickWin");
    // The win pays for difficulty 10, so 64 more gems make 124. Both energy points arrive, a badge
    // is added and the difficulty rises to 11.
    EXPECT_THAT(gains(), ElementsAre(3, 4, 124, 1, 2, 11));

    // The sweep and the win used up the 2 tickets of the day. The handler is called directly, so
    // the refusal is tested whatever the button looks like.
    RaidDifficultySelectionPanel::Instance()->HandleOnQuickWinButtonClick();
    EXPECT_THAT(gains(), ElementsAre(3, 4, 124, 1, 2, 11)) << "there was no ticket left";
}

TEST_F(RaidsHub, ARewardWithoutAnItemIsPaidButNotShown) {
    Launch(R"({"raidDifficulties":[{"raidType":0,"difficultyLevel":1}]})");
    // Relabelling the item leaves RareChestKey without one, while the reward rules still pay it: a
    // sweep at difficulty 1 gives the one key of difficulty 0.
    std::ranges::find(Config().inventoryItems, CurrencyType::RareChestKey, &InventoryItem::currencyType)->currencyType =
        CurrencyType::Money;
    Open(RaidType::GiantHunt);
    Play("tap Sweep Previous Rewards\nwait 1");
    EXPECT_EQ(Balance(CurrencyType::RareChestKey), 1);
}

TEST_F(RaidsHub, WithoutAnUnlockEraForGearThePageOpensLocked) {
    Launch("{}");
    // Without these rows there is no era to compare with. The page must still open, just without
    // showing the raids.
    std::erase_if(Config().featureUnlockDatas, [](const auto& row) { return row.featureType == FeatureType::Gear; });
    Hub().OpenPanel(0);
    Play("wait 0.5\nexpect-no Giant Hunt");
    EXPECT_TRUE(Hub().isPanelOpen);
}

}  // namespace
}  // namespace qs
