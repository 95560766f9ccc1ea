/*
 * Checks the authored event tables against the limits of the code and panels that use them. The
 * tests load the data and walk its rows, collecting kinds and ids in sets so that gaps and
 * duplicates show up as a wrong size. No event is run here: a failure points at the data, or at a
 * table that no longer fits its rows. Sizes that later indexing relies on are asserted first, so
 * that a bad table stops the test instead of being read past its end.
 */
#include <set>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/core/currency/inventory_item.h"
#include "game/events/gacha/gacha_gift_packs.h"
#include "game/events/gacha/gacha_grand_prize.h"
#include "game/events/gacha/gacha_quests.h"
#include "game/events/gacha/gacha_schedule.h"
#include "game/events/growth/growth_event_config.h"
#include "game/events/growth/growth_pack_rules.h"
#include "game/events/timed/timed_event_config.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using EventTables = EngineTest;

TEST_F(EventTables, TimedEventsTakeTurnsAndTheirTracksPayWhatTheFundGrants) {
    const auto& events = LoadAsset<std::vector<TimedEventConfig>>("data/timed_events.json");
    ASSERT_EQ(Count(events), 3);
    std::set<FundType> kinds;
    std::set<std::uint32_t> ids;
    for (int i = 0; i < Count(events); ++i) {
        const TimedEventConfig& event = events[i];
        kinds.insert(event.EventType);
        ids.insert(event.StableId());
        // The one fund record cannot tell overlapping events apart, and introductions last three days of nine.
        EXPECT_EQ(event.Schedule.StartDayIndex, 3 * i) << event.EventName;
        // The starts 0, 3 and 6 with a repeat of 9 fill the cycle: days 0 to 2, 3 to 5 and 6 to 8,
        // then the first event again on day 9.
        EXPECT_EQ(event.Schedule.RepearDayFrequency, 9) << event.EventName;
        EXPECT_EQ(event.Schedule.DurationDays, 3) << event.EventName;
        const auto& rows = event.fundRewardsData.rowRewardsDatas;
        ASSERT_FALSE(rows.empty()) << event.EventName;
        for (int r = 0; r < Count(rows); ++r) {
            // Unlock values must rise strictly, so that no two rows of a track open at the same
            // value.
            if (r > 0) EXPECT_GT(rows[r].rowUnlockValue, rows[r - 1].rowUnlockValue) << event.EventName << " " << r;
            EXPECT_GE(rows[r].rowUnlockValue, 1);
            EXPECT_FALSE(rows[r].paidRewards.empty()) << event.EventName << " " << r;
            // A copy, so that the free reward can be checked by the same rules without touching
            // the loaded table.
            std::vector<RewardData> rewards = rows[r].paidRewards;
            rewards.push_back(rows[r].freeReward);
            for (const RewardData& reward : rewards) {
                // This compares enum positions: a reward type declared after Candy fails, so
                // reordering the enum changes what the test allows.
                EXPECT_LE(reward.rewardType, RewardType::Candy) << event.EventName << " " << r;
                EXPECT_GT(reward.quantity, 0);
            }
        }
    }
    // Three events and three different kinds mean that no kind is used twice.
    EXPECT_EQ(kinds, (std::set{FundType::BreakeObstacles, FundType::CollectCoins, FundType::DrawSkills}));
    EXPECT_EQ(Count(ids), 3);
}

// Item i is paid with amount i, so the two lists must have the same length. Energy is refused as a
// reward, and empty lists pass.
void ExpectPays(const std::vector<CurrencyType>& items, const std::vector<int>& amounts, const std::string& where) {
    EXPECT_EQ(items.size(), amounts.size()) << where;
    EXPECT_TRUE(std::ranges::count(items, CurrencyType::Energy) == 0) << where;
    for (const int amount : amounts) EXPECT_GT(amount, 0) << where;
}

TEST_F(EventTables, GrowthEventsCoverEveryKindWithinWhatTheirRecordHolds) {
    const auto& events = AllGrowthEvents();
    std::set<GrowthEventType> kinds;
    std::set<GrowthEventMissionType> missions;
    std::set<std::uint32_t> ids;
    for (const GrowthEventConfig& event : events) {
        const std::string& name = event.EventName;
        kinds.insert(event.EventType);
        missions.insert(event.missionType);
        ids.insert(event.StableId());
        EXPECT_NE(event.goTarget, GrowthGoTarget::None) << name;
        EXPECT_NE(event.missionStr.find('*'), std::string::npos) << name;
        EXPECT_GE(event.Schedule.DurationDays, 1) << name;
        // A longer run would overlap its own next one. As the duration is at least 1, this also
        // refuses a repeat of 0, which stands for an event that runs once.
        EXPECT_LE(event.Schedule.DurationDays, event.Schedule.RepearDayFrequency) << name;
        ASSERT_GE(event.RoundCount(), 1) << name;
        EXPECT_LE(event.RoundCount(), 16) << name;
        bool paysTickets = false;
        for (int r = 0; r < event.RoundCount(); ++r) {
            const GrowthRoundCompleteStruct& round = event.roundCompleteStructs[r];
            const std::string where = name + " round " + std::to_string(r);
            ExpectPays(round.roundCompleteInventoryItems, round.roundCompleteInventoryItemsRewardAmounts, where);
            // One round that pays tickets as its completion reward is enough for the event;
            // tickets paid by single missions do not count here.
            paysTickets = paysTickets ||
                          std::ranges::count(round.roundCompleteInventoryItems, CurrencyType::GrowthEventTicket) > 0;
            ASSERT_GE(Count(round.growthMissionStructs), 1) << where;
            EXPECT_LE(Count(round.growthMissionStructs), 64) << where;
            // Starts again in each round. The first target must be above 0 and each later one
            // above the one before it, so 5, 10, 10 would fail at the third.
            int previous = 0;
            for (const GrowthMissionStruct& mission : round.growthMissionStructs) {
                ExpectPays(mission.growthMissionCompleteInventoryItems,
                           mission.growthMissionCompleteInventoryItemsRewardAmounts, where);
                EXPECT_GT(mission.growthMissionTargetAmountCount, previous) << where;
                previous = mission.growthMissionTargetAmountCount;
            }
        }
        EXPECT_TRUE(paysTickets) << name;
    }
    EXPECT_EQ(Count(kinds), 6);
    EXPECT_EQ(Count(missions), 6);
    // Ids must differ between events; a shared one would make this set smaller than the list.
    EXPECT_EQ(Count(ids), Count(events));
    const auto pickaxes =
        std::ranges::find(events, GrowthEventMissionType::SpendPickaxes, &GrowthEventConfig::missionType);
    EXPECT_EQ(pickaxes->goTarget, GrowthGoTarget::ChallengePanel);
}

TEST_F(EventTables, EachKindOfGrowthEventHasPacksThatFitTheRows) {
    std::set<GrowthEventType> kinds;
    for (const GrowthPackConfig& config : AllGrowthPacks()) {
        // The insert fails when a second config names the same kind, so together with the count at
        // the end there is exactly one config for each of six kinds.
        EXPECT_TRUE(kinds.insert(config.GrowthEventType).second) << EnumName(config.GrowthEventType);
        // Pack i is shown on row i, so the loop below indexes the rows by pack; fewer packs than
        // rows are fine.
        ASSERT_LE(std::size(config.Packs), std::size(GrowthPackRows));
        for (std::size_t i = 0; i < config.Packs.size(); ++i) {
            const GrowthPackData& pack = config.Packs[i];
            const std::string where = EnumName(config.GrowthEventType) + " " + pack.PackName;
            // Works both ways: a free pack must sit on a Reward row, and a Reward row must hold a
            // free pack. Moving a pack within the list can therefore break it.
            EXPECT_EQ(pack.FreeLimit() > 0, GrowthPackRows[i] == ButtonType::Reward) << where;
            if (GrowthPackRows[i] == ButtonType::IAP) EXPECT_GT(pack.RewardLimit(), 0) << where;
            EXPECT_EQ(pack.RewardedAdType, RewardedAdType::TimedItemClaim) << where;
            EXPECT_EQ(pack.RewardsList.size(), pack.AmountsList.size()) << where;
            EXPECT_EQ(std::ranges::count(pack.RewardsList, CurrencyType::Energy), 0) << where;
            EXPECT_FALSE(pack.RewardsList.empty()) << where;
        }
    }
    EXPECT_EQ(Count(kinds), 6);
}

TEST_F(EventTables, TheGachaEventOpensOnSomeDaysAndPaysWhatItsPanelsShow) {
    const auto& events = AllGachaEvents();
    // Quests, packs and the grand prizes are chosen by the event's type, of which there is one.
    ASSERT_EQ(Count(events), 1);
    const GachaEventConfig& event = events.front();
    EXPECT_NE(event.StableId(), 0u);
    // The active days must form one unbroken run, or the schedule finds no window for the event at
    // all.
    const auto run = GachaSchedule::TryGetConsecutiveWeekdayRange(event.ActiveWeekdays);
    ASSERT_TRUE(run);
    EXPECT_NE(event.ActiveWeekdays, GachaWeekdayFlags::All) << "closed days show when the next window opens";
    // Minutes count from midnight of the last active day, so 1440 is the end of that day and a
    // larger value would run into the next.
    EXPECT_LE(event.WindowEndMinuteLocal, 1440);

    const auto& items = LoadAsset<std::vector<InventoryItem>>("data/inventory_items.json");
    // False for an empty currency as well as for one without an inventory item, so the callers
    // need no check of their own.
    const auto hasItem = [&](std::optional<CurrencyType> currency) {
        return currency && std::ranges::find(items, *currency, &InventoryItem::currencyType) != items.end();
    };
    // The weights need not add up to 1. They are summed before the second loop because each shown
    // chance is a share of the whole: a weight of 3 in a total of 10 must be shown as 0.3.
    float total = 0;
    bool unlimited = false;
    for (const GachaPrizeEntry& entry : event.PrizeEntries) total += entry.Chance;
    for (int i = 0; i < Count(event.PrizeEntries); ++i) {
        const GachaPrizeEntry& entry = event.PrizeEntries[i];
        EXPECT_TRUE(hasItem(entry.ItemBoxType)) << i;
        EXPECT_NE(entry.ItemBoxType, CurrencyType::GachaToken) << i;
        EXPECT_GE(entry.RewardAmount, 1) << i;
        EXPECT_GE(entry.Limit, 0) << i;
        // A limit of 0 means no limit. One such prize with a real chance keeps the table from
        // running dry once the limited prizes are used up.
        unlimited = unlimited || (entry.Limit == 0 && entry.Chance > 0);
        // The chance panel tells the true odds.
        EXPECT_NEAR(entry.FakeChance, entry.Chance / total, 1e-4) << i;
    }
    EXPECT_TRUE(unlimited);
    ASSERT_TRUE(event.UltimatePrize);
    EXPECT_TRUE(hasItem(event.UltimatePrize->ItemBoxType));
    EXPECT_GE(event.UltimatePrize->GuaranteeEveryDraws, 1);
    EXPECT_FALSE(event.RedeemEntries.empty());
    for (int i = 0; i < Count(event.RedeemEntries); ++i) {
        const GachaRedeemEntry& entry = event.RedeemEntries[i];
        EXPECT_TRUE(hasItem(entry.ItemBoxType)) << i;
        EXPECT_NE(entry.ItemBoxType, CurrencyType::GachaToken) << i;
        EXPECT_GE(entry.RewardAmount, 1) << i;
        // Milestones rise strictly, starting at 1 or more: after one at 10 draws, the next needs
        // at least 11.
        EXPECT_GE(entry.DrawCount, i == 0 ? 1 : event.RedeemEntries[i - 1].DrawCount + 1) << i;
    }
}

TEST_F(EventTables, GachaPacksAndQuestsPayTokensWithinWhatTheirRowsHold) {
    ASSERT_EQ(Count(AllGachaPacks()), 1);
    const GachaPackConfig& packs = AllGachaPacks().front();
    // Checked before the loop, which looks up the row of each pack by the same index.
    ASSERT_LE(Count(packs.Packs), Count(GachaPackRows));
    for (int i = 0; i < Count(packs.Packs); ++i) {
        const GachaPackData& pack = packs.Packs[i];
        // Free packs on the rewarded rows, the others on paid rows with a limit.
        EXPECT_EQ(GachaPackRows[i], pack.FreeLimit() > 0 ? ButtonType::Reward : ButtonType::IAP) << i;
        if (GachaPackRows[i] == ButtonType::IAP) EXPECT_GT(pack.RewardLimit(), 0) << i;
        EXPECT_EQ(pack.RewardedAdType, RewardedAdType::TimedItemClaim) << i;
        EXPECT_NE(std::ranges::find(pack.RewardsList, CurrencyType::GachaToken), pack.RewardsList.end()) << i;
        EXPECT_EQ(pack.RewardsList.size(), pack.AmountsList.size()) << i;
    }

    ASSERT_EQ(Count(AllGachaQuests()), 1);
    std::set<GachaQuestObjectiveType> objectives;
    for (const GachaQuestMission& mission : AllGachaQuests().front().Missions) {
        objectives.insert(mission.ObjectiveType);
        EXPECT_NE(mission.MissionDescription.find('*'), std::string::npos) << mission.MissionDescription;
        // Rewards and amounts are matched by index.
        EXPECT_EQ(mission.Rewards.size(), mission.RewardAmounts.size()) << mission.MissionDescription;
        EXPECT_LE(mission.Rewards.size(), 2u) << "a quest row has two boxes";
        EXPECT_NE(std::ranges::find(mission.Rewards, CurrencyType::GachaToken), mission.Rewards.end());
        for (const int amount : mission.RewardAmounts) EXPECT_GT(amount, 0) << mission.MissionDescription;
    }
    // Counts different objectives, not missions, so two missions may share one.
    EXPECT_EQ(objectives.size(), 8u);
    EXPECT_FALSE(objectives.contains(GachaQuestObjectiveType::None));
}

TEST_F(EventTables, GrandPrizesCoverEveryKindForTheEventsCoins) {
    ASSERT_EQ(Count(AllGachaGrandPrizes()), 1);
    std::set<GachaGrandPrizeItemType> kinds;
    for (const GachaGrandPrize& prize : AllGachaGrandPrizes().front().gachaGrandPrizes) {
        kinds.insert(prize.gachaGrandPrizeItemType);
        EXPECT_GT(prize.PriceCount, 0);
        EXPECT_EQ(prize.PriceCurrencyType, CurrencyType::GachaCoin);
        // The coin's picture in the inline sheet.
        EXPECT_EQ(prize.PriceSpriteIndex, 38);
        EXPECT_GE(prize.GetItemRewardAmount(), 1);
        // Each kind is paid from its own fields, so only the field that matters for the kind is
        // checked; the others may stay unset.
        switch (prize.gachaGrandPrizeItemType) {
            case GachaGrandPrizeItemType::MountCard:
                // The mount is named by its place in the mount list, so shortening that list can
                // invalidate a prize.
                EXPECT_TRUE(HasIndex(LoadAsset<std::vector<MountDataSO>>("data/mounts.json"), prize.MountData));
                break;
            case GachaGrandPrizeItemType::PetCard: EXPECT_GE(prize.PetData, 0); break;
            // The God set's pieces.
            case GachaGrandPrizeItemType::Gear: EXPECT_GE(prize.GearData, 30); break;
            // The remaining kinds pay a currency, and without a reward item they would grant
            // nothing.
            default: EXPECT_TRUE(prize.RewardItem) << prize.Name;
        }
    }
    EXPECT_EQ(kinds.size(), 6u);
}

}  // namespace
}  // namespace qs
