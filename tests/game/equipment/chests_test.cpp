#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"
#include "game/equipment/chests/chest_rules.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using ChestContent = EngineTest;

TEST_F(ChestContent, BothChestsGuaranteeWhatTheirTextsSayAndTheirChancesSumToOne) {
    ASSERT_EQ(Count(LoadAsset<std::vector<ChestConfig>>("data/gear_chests.json")), EnumCount<ChestType>);
    for (const auto [type, guarantee] :
         {std::pair{ChestType::Rare, ChestRewardType::CommonGear}, {ChestType::Epic, ChestRewardType::EpicGear}}) {
        const ChestConfig* config = FindChestConfig(LoadAsset<std::vector<ChestConfig>>("data/gear_chests.json"), type);
        ASSERT_NE(config, nullptr) << EnumName(type);
        EXPECT_EQ(config->guaranteeRewardType, guarantee);
        EXPECT_GE(config->guaranteeEveryOpens, 1);
        EXPECT_GT(config->gemCost, 0);
        float sum = 0;
        for (const ChestRewardChance& entry : config->rewardChances) sum += entry.chance;
        EXPECT_NEAR(sum, 1, 1e-5) << EnumName(type);
    }
}

const ChestConfig Rare{.chestType = ChestType::Rare,
                       .rewardChances = {{ChestRewardType::BaseGear, 0.5f}, {ChestRewardType::Item, 0.3f}},
                       .guaranteeRewardType = ChestRewardType::CommonGear,
                       .guaranteeEveryOpens = 10};

TEST(ChestRules, ATapOpensUpToTenChestsAndTheTutorialsOne) {
    for (const auto [keys, tutorial, opened] :
         {std::tuple{25, false, 10}, {10, false, 10}, {3, false, 3}, {1, false, 1}, {25, true, 1}}) {
        EXPECT_EQ(ChestsPerTap(keys, tutorial), opened) << keys;
    }
    EXPECT_EQ(PurchaseText(ChestType::Rare, 12, 150), "<sprite=16> 12/10");
    EXPECT_EQ(PurchaseText(ChestType::Epic, 3, 450), "<sprite=17> 3/3");
    EXPECT_EQ(PurchaseText(ChestType::Epic, 0, 450), "<sprite=9> 450");
}

TEST(ChestRules, EveryTenthOpeningGivesTheGuaranteeAndTheOthersWalkTheChances) {
    EXPECT_EQ(OpeningYield(Rare, 10, 0.1f), ChestRewardType::CommonGear);
    EXPECT_EQ(OpeningYield(Rare, 20, 0.99f), ChestRewardType::CommonGear);
    EXPECT_EQ(OpeningYield(Rare, 11, 0.5f), ChestRewardType::BaseGear);
    EXPECT_EQ(OpeningYield(Rare, 11, 0.51f), ChestRewardType::Item);
    EXPECT_EQ(OpeningYield(Rare, 11, 0.81f), std::nullopt) << "the chances fall short: a lost opening";

    EXPECT_EQ(OpensUntilGuarantee(Rare, 9), 1);
    EXPECT_EQ(OpensUntilGuarantee(Rare, 10), 10);
    EXPECT_EQ(GuaranteeText(Rare, 19), "Guaranteed<color=green> Common</color> gear\nin<color=yellow> 1</color> opens");
}

TEST(ChestRules, AChestWithoutAGuaranteeRollsEveryTimeAndSaysNothingOfOne) {
    ChestConfig plain = Rare;
    plain.guaranteeEveryOpens = 0;
    EXPECT_EQ(OpeningYield(plain, 10, 0.1f), ChestRewardType::BaseGear);
    EXPECT_EQ(OpensUntilGuarantee(plain, 10), std::nullopt);
    EXPECT_EQ(GuaranteeText(plain, 10), "");
}

TEST(ChestRules, TheFreeChestComesBackOnAnotherDay) {
    ChestSaveData save{true, "2026-03-10"};
    EXPECT_FALSE(save.ResetIfNewDay("2026-03-10"));
    EXPECT_TRUE(save.freeClaimed);
    EXPECT_TRUE(save.ResetIfNewDay("2026-03-11"));
    EXPECT_FALSE(save.freeClaimed);
    EXPECT_EQ(ToJsonText(save), R"({"freeClaimed":false,"lastFreeChestResetDate":"2026-03-11"})");
    EXPECT_EQ(RarityOf(ChestRewardType::EpicGear), Rarity::Epic);
    EXPECT_EQ(RarityOf(ChestRewardType::Item), Rarity::Common);
    EXPECT_EQ(GearStonesOf(ChestType::Epic), 15);
}

}  // namespace
}  // namespace qs
