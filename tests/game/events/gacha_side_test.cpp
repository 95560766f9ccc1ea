/*
 * Checks the weekly gift pack claims and quest progress of a gacha event through the components
 * that keep them, and reads the prefs store directly to pin the exact keys and JSON they write.
 * Configs are built by small factories, parked in one list per row type by Listing, and handed to
 * Init together with a week number. Calling Init again on the same component moves it to another
 * week, which shows what is kept per week and what is read back from storage.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/events/gacha/gacha_gift_packs.h"
#include "game/events/gacha/gacha_quests.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using GachaSideTest = EngineTest;

// The stable id is part of every key checked below, printed as a signed 32-bit number: 0xFFFFFFFF
// reads as -1 there, while 17 stays 17.
GachaEventConfig Event(std::uint32_t id) {
    GachaEventConfig config;
    config._stableId = id;
    return config;
}

/// The stores keep their rows by their place in a list; these tests keep theirs in one list of each kind.
template <class Row>
std::vector<Row> listed;
template <class Row>
std::span<const Row> Listed() {
    return listed<Row>;
}
// Replaces the whole list of that row type, so a handle from an earlier call for the same type now
// finds the new row at index 0.
template <class Row>
ConfigRow<Row> Listing(const Row& row) {
    listed<Row> = {row};
    return {&Listed<Row>, 0};
}

GachaPackConfig Packs() {
    GachaPackConfig packs;
    packs.Packs.resize(3);
    packs.Packs[0].HasFreeClaim = true;
    packs.Packs[0].RewardClaimLimit = 2;
    packs.Packs[1].RewardClaimLimit = 1;
    packs.Packs[2].RewardClaimLimit = -1;
    return packs;
}

TEST_F(GachaSideTest, GiftPackClaimsAreOneRecordAWeek) {
    const GachaEventConfig event = Event(0xFFFFFFFF);
    const GachaPackConfig packs = Packs();
    EXPECT_EQ(GachaGiftPacks::BuildClaimKeyPrefix(&event, 5), "gacha_gift_pack_claim_-1_0_5");
    // The arrays are shorter than the three packs on purpose: missing entries count as 0. The next
    // claim writes them back at full length, so [1] becomes [1,0,0] and [] becomes [0,1,0].
    Prefs::SetString("gacha_gift_pack_claim_-1_0_5", R"({"freeClaimCounts":[1],"rewardClaimCounts":[]})");
    Node root("root");
    auto& data = root.Add<GachaGiftPackPanelDataManager>();
    data.Init(Listing(event), 5, Listing(packs));
    EXPECT_EQ(data.GetCounts(0).free, 1);
    EXPECT_EQ(data.GetCounts(2).free, 0);
    EXPECT_FALSE(data.IsFreeClaimAvailable(0));
    EXPECT_TRUE(data.IsPurchaseAvailable(1));
    data.RegisterPackClaim(1, PackClaimType::IAP);
    EXPECT_EQ(Prefs::GetString("gacha_gift_pack_claim_-1_0_5"),
              R"({"freeClaimCounts":[1,0,0],"rewardClaimCounts":[0,1,0]})");
    EXPECT_FALSE(data.IsPurchaseAvailable(1));
    EXPECT_TRUE(data.IsPackExhausted(1));
    // An unlimited pack is never counted.
    data.RegisterPackClaim(2, PackClaimType::IAP);
    EXPECT_TRUE(data.IsPurchaseAvailable(2));
    // The key holds the event and the week, so no fixed list can name it; a claim has to leave it
    // in the registry.
    const auto carried = DynamicPrefsRegistry::GetStringKeys();
    EXPECT_NE(std::ranges::find(carried, "gacha_gift_pack_claim_-1_0_5"), carried.end());
    // The next week starts clean.
    data.Init(Listing(event), 6, Listing(packs));
    EXPECT_TRUE(data.IsFreeClaimAvailable(0));
    EXPECT_TRUE(data.IsPurchaseAvailable(1));
    // A record that does not parse counts as no claims instead of failing Init.
    Prefs::SetString("gacha_gift_pack_claim_-1_0_7", "not json");
    data.Init(Listing(event), 7, Listing(packs));
    EXPECT_EQ(data.GetCounts(0).free, 0);
}

TEST_F(GachaSideTest, APackWithoutARowIsTypedByItsFreeClaim) {
    const GachaPackConfig packs = Packs();
    EXPECT_EQ(GachaGiftPacks::ResolveButtonType(ButtonType::None, packs.Packs[0]), ButtonType::Reward);
    EXPECT_EQ(GachaGiftPacks::ResolveButtonType(ButtonType::None, packs.Packs[1]), ButtonType::IAP);
    // A type that is given wins over the pack's free claim; only None falls back to it.
    EXPECT_EQ(GachaGiftPacks::ResolveButtonType(ButtonType::IAP, packs.Packs[0]), ButtonType::IAP);
    const GachaEventConfig event = Event(3);
    Node root("root");
    auto& data = root.Add<GachaGiftPackPanelDataManager>();
    data.Init(Listing(event), 1, Listing(packs));
    EXPECT_TRUE(data.HasAnyFreeClaimable());
    data.SetButtonTypes({ButtonType::IAP, ButtonType::IAP, ButtonType::IAP});
    EXPECT_FALSE(data.HasAnyFreeClaimable());
}

GachaQuestConfig Quests() {
    GachaQuestConfig quests;
    // The first two missions share an objective, so one call by objective feeds both.
    quests.Missions = {{"Open * rare chests", 3, GachaQuestObjectiveType::OpenRareChest},
                       {"Open * more", -5, GachaQuestObjectiveType::OpenRareChest},
                       {"Prestige", 1, GachaQuestObjectiveType::MakePrestiges, GachaQuestGoTarget::PrestigePanel}};
    return quests;
}

TEST_F(GachaSideTest, QuestsCountPerObjectiveAndWeekAndStopAtTheirTarget) {
    const GachaEventConfig event = Event(17);
    const GachaQuestConfig quests = Quests();
    Node root("root");
    auto& store = root.Add<GachaQuestDataManager>();
    store.Init(Listing(event), 3, Listing(quests));
    EXPECT_EQ(store.GetProgressKey(2), "gacha_quest_17_0_3_2_progress");
    EXPECT_EQ(store.AddProgressByObjective(GachaQuestObjectiveType::OpenRareChest, 2, true), 2);
    EXPECT_EQ(store.GetProgress(0), 2);
    // A target of 0 or less is 1.
    EXPECT_EQ(store.GetProgress(1), 1);
    EXPECT_TRUE(store.CanClaim(1));
    // Progress stands at 2 here, so adding MaxInt before limiting the sum would overflow; the
    // result must be the target, 3.
    store.AddProgress(0, MaxInt, false);
    EXPECT_EQ(store.GetProgress(0), 3);
    EXPECT_EQ(Prefs::GetInt("gacha_quest_17_0_3_0_progress"), 3);
    EXPECT_TRUE(store.HasAnyGoActionAvailable());
    store.SetMissionClaimed(0, true, true);
    EXPECT_FALSE(store.CanClaim(0));
    EXPECT_EQ(Prefs::GetInt("gacha_quest_17_0_3_0_claim"), 1);
    EXPECT_FLOAT_EQ(store.GetProgress01(2), 0);

    store.Init(Listing(event), 4, Listing(quests));
    EXPECT_EQ(store.GetProgress(0), 0);
    EXPECT_FALSE(store.IsMissionClaimed(0));
    store.Init(Listing(event), 3, Listing(quests));
    EXPECT_TRUE(store.IsMissionClaimed(0));
    store.ClearMissionDataForCurrent();
    EXPECT_FALSE(Prefs::HasKey("gacha_quest_17_0_3_0_claim"));
    const GachaEventConfig all = Event(0xFFFFFFFF);
    EXPECT_EQ(GachaQuests::BuildKeyPrefix(&all, 5), "gacha_quest_-1_0_5");
}

TEST(GachaQuestRewards, OnlyPairsWithAnAmount) {
    GachaQuestMission mission;
    // Energy pairs with 5, Gems are dropped for an amount of 0, and GachaToken for having no
    // amount at all.
    mission.Rewards = {CurrencyType::Energy, CurrencyType::Gems, CurrencyType::GachaToken};
    mission.RewardAmounts = {5, 0};
    EXPECT_EQ(GachaQuests::Rewards(mission), (std::vector{std::pair{CurrencyType::Energy, 5}}));
}

}  // namespace
}  // namespace qs
