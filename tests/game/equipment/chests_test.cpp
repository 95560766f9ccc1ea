/*
 * Covers chests at three depths: the shipped chest data, the pure rules that pick rewards and
 * write button texts, and the running game. The rule tests pass in the roll and the opening
 * number, so their results do not depend on chance. The game tests store settings first, launch,
 * and then call the button handlers of ChestManager, which spend keys or gems, count openings and
 * hand out gear or stones. The reveal tests follow those rewards through ChestOpeningPanel, one
 * per step, into the list of RewardsPanel.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/equipment/chests/chest_opening_panel.h"
#include "game/equipment/chests/chest_rules.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/shop/pass/pass_layout.h"
#include "game/shop/pass/quest_notifications.h"
#include "game/ui/kit/controls.h"
#include "game/ui/rewards/rewards_panel.h"
#include "support/engine_test.h"
#include "support/game_test.h"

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
        // A sum below 1 would leave a range of rolls that gives no reward at all. The comparison
        // has a tolerance because adding float chances rarely lands on exactly 1.
        for (const ChestRewardChance& entry : config->rewardChances) sum += entry.chance;
        EXPECT_NEAR(sum, 1, 1e-5) << EnumName(type);
    }
}

// These chances add up to 0.8 only, so a roll above 0.8 matches no entry. The rule tests below
// rely on that gap and on the guarantee at each tenth opening.
const ChestConfig Rare{.chestType = ChestType::Rare,
                       .rewardChances = {{ChestRewardType::BaseGear, 0.5f}, {ChestRewardType::Item, 0.3f}},
                       .guaranteeRewardType = ChestRewardType::CommonGear,
                       .guaranteeEveryOpens = 10};

TEST(ChestRules, ATapOpensUpToTenChestsAndTheTutorialsOne) {
    // The number opened is the number of keys, limited to 10: 25 keys open 10 and 3 keys open 3.
    // The tutorial flag overrides the keys and opens one.
    for (const auto [keys, tutorial, opened] :
         {std::tuple{25, false, 10}, {10, false, 10}, {3, false, 3}, {1, false, 1}, {25, true, 1}}) {
        EXPECT_EQ(ChestsPerTap(keys, tutorial), opened) << keys;
    }
    // With keys in hand the text reads owned keys against what a tap opens, so 12 keys give 12/10
    // and 3 keys give 3/3. With no key it falls back to the gem price.
    EXPECT_EQ(PurchaseText(ChestType::Rare, 12, 150), "<sprite=16> 12/10");
    EXPECT_EQ(PurchaseText(ChestType::Epic, 3, 450), "<sprite=17> 3/3");
    EXPECT_EQ(PurchaseText(ChestType::Epic, 0, 450), "<sprite=9> 450");
}

TEST(ChestRules, EveryTenthOpeningGivesTheGuaranteeAndTheOthersWalkTheChances) {
    // Openings 10 and 20 ignore the roll. A roll of 0.1 would otherwise have given BaseGear, and
    // 0.99 nothing.
    EXPECT_EQ(OpeningYield(Rare, 10, 0.1f), ChestRewardType::CommonGear);
    EXPECT_EQ(OpeningYield(Rare, 20, 0.99f), ChestRewardType::CommonGear);
    // The chances are walked as a running sum whose upper edge is inclusive: 0.5 still belongs to
    // BaseGear, 0.51 passes into Item, which ends at 0.5 + 0.3 = 0.8, and 0.81 runs off the end.
    EXPECT_EQ(OpeningYield(Rare, 11, 0.5f), ChestRewardType::BaseGear);
    EXPECT_EQ(OpeningYield(Rare, 11, 0.51f), ChestRewardType::Item);
    EXPECT_EQ(OpeningYield(Rare, 11, 0.81f), std::nullopt) << "the chances fall short: a lost opening";

    // The argument here is the number of openings already made, unlike OpeningYield, which takes
    // the number of the opening itself. After 9 the next one is guaranteed; after 10 a full round
    // of 10 lies ahead.
    EXPECT_EQ(OpensUntilGuarantee(Rare, 9), 1);
    EXPECT_EQ(OpensUntilGuarantee(Rare, 10), 10);
    EXPECT_EQ(GuaranteeText(Rare, 19), "Guaranteed<color=green> Common</color> gear\nin<color=yellow> 1</color> opens");
}

// Gear keeps the rolled piece at the reward's rarity; an item is the chest's gear stones.
TEST(ChestRules, EveryRewardTypeGrantsGearOfItsRarityOrTheChestsStones) {
    const std::pair<ChestRewardType, GrantedItem> cases[] = {
        {ChestRewardType::BaseGear, GrantedItem::Gear(7, Rarity::Base)},
        {ChestRewardType::CommonGear, GrantedItem::Gear(7, Rarity::Common)},
        {ChestRewardType::RareGear, GrantedItem::Gear(7, Rarity::Rare)},
        {ChestRewardType::EpicGear, GrantedItem::Gear(7, Rarity::Epic)},
        {ChestRewardType::Item, GrantedItem::Of(CurrencyType::GearStone, 15)},
    };
    // A new reward type makes this fail until it gets a row in the table above.
    ASSERT_EQ(std::size(cases), EnumValues<ChestRewardType>().size());
    for (const auto& [type, item] : cases) EXPECT_EQ(ChestRewardItem(type, ChestType::Epic, 7), item) << EnumName(type);
    // The stone amount depends on the chest, 15 for Epic and 5 for Rare, and the rolled gear id 7
    // plays no part in it.
    EXPECT_EQ(ChestRewardItem(ChestRewardType::Item, ChestType::Rare, 7).amount, 5);
}

TEST(ChestRules, AChestWithoutAGuaranteeRollsEveryTimeAndSaysNothingOfOne) {
    ChestConfig plain = Rare;
    // Zero switches the guarantee off. Opening 10 with a roll of 0.1 then goes through the chances
    // and gives BaseGear, where the unchanged config gives CommonGear.
    plain.guaranteeEveryOpens = 0;
    EXPECT_EQ(OpeningYield(plain, 10, 0.1f), ChestRewardType::BaseGear);
    EXPECT_EQ(OpensUntilGuarantee(plain, 10), std::nullopt);
    EXPECT_EQ(GuaranteeText(plain, 10), "");
}

TEST(ChestRules, TheFreeChestComesBackOnAnotherDay) {
    ChestSaveData save{true, "2026-03-10"};
    // The return value tells whether a reset took place; on the stored day the claim stays as it
    // was.
    EXPECT_FALSE(save.ResetIfNewDay("2026-03-10"));
    EXPECT_TRUE(save.freeClaimed);
    EXPECT_TRUE(save.ResetIfNewDay("2026-03-11"));
    EXPECT_FALSE(save.freeClaimed);
    EXPECT_EQ(ToJsonText(save), R"({"freeClaimed":false,"lastFreeChestResetDate":"2026-03-11"})");
    // Claimed, then the clock is set back a day and on again: the same day gives no second chest.
    save.freeClaimed = true;
    // The earlier date must not be stored. If it were, going on to 2026-03-11 would look like a
    // new day and clear the claim again.
    EXPECT_FALSE(save.ResetIfNewDay("2026-03-10"));
    EXPECT_FALSE(save.ResetIfNewDay("2026-03-11"));
    EXPECT_TRUE(save.freeClaimed);
    EXPECT_EQ(RarityOf(ChestRewardType::EpicGear), Rarity::Epic);
    // An item reward has no rarity of its own and counts as Common.
    EXPECT_EQ(RarityOf(ChestRewardType::Item), Rarity::Common);
    EXPECT_EQ(GearStonesOf(ChestType::Epic), 15);
}

class Chests : public GameTest {
protected:
    // The settings go in before the launch so that the managers start from them. A test's own
    // settings come after the shared ones.
    void Launch(std::string_view settings) {
        Play("set IsChapterNew int 0\nset CurrentChapterIndex int 3\nset LevelNo int 12");
        Play(settings);
        Play("launch");
    }
    static ChestManager& Manager() { return *ChestManager::Instance(); }
    static int Pieces() { return Count(GearManager::Instance()->Gear().Pieces()); }
};

TEST_F(Chests, TenKeysOpenAtATapAndTheTenthOpeningIsTheGuaranteedOne) {
    Launch("set RareChestKeyCount int 25\nset ChestOpenCount_Rare int 9");
    std::vector<int> events;
    // The event comes once for a tap and carries the number of chests, so ten chests give the
    // single entry 10 and not ten entries.
    TheEvents<EquipmentEvents>().OnRareChestOpened.Add(Manager(), [&](int count) { events.push_back(count); });
    Manager().HandleOnRareChestPurchaseButtonClicked();
    EXPECT_EQ(Balance(CurrencyType::RareChestKey), 15);
    EXPECT_EQ(events, std::vector{10});
    // The count goes from 9 to 19, so this tap covers openings 10 to 19 and takes in the
    // guaranteed tenth.
    EXPECT_EQ(Manager().GetChestOpenCount(ChestType::Rare), 19);
    EXPECT_EQ(Prefs::GetInt("ChestOpenCount_Rare"), 19);
    // An opening gives either one piece or one portion of Rare chest stones, so pieces plus
    // portions must equal the ten openings whatever the rolls were. A lost opening would leave the
    // sum at 9.
    EXPECT_EQ(Pieces() + Balance(CurrencyType::GearStone) / GearStonesOf(ChestType::Rare), 10);
    EXPECT_TRUE(std::ranges::any_of(GearManager::Instance()->Gear().Pieces(), [](const GearRartiyTypePair& piece) {
        return piece.gearRarity == Rarity::Common;
    }));
}

TEST_F(Chests, AKeyComesBeforeGemsAndTheTutorialsChestTakesOneKeyForItsOnePiece) {
    Launch("set RareChestKeyCount int 3\nset GemsCount int 1000\nset EpicChestKeyCount int 0");
    // The override stands for the tutorial: one chest is opened although three keys are owned, and
    // its reward is fixed instead of rolled.
    Manager().isChestOpeningOverriden = true;
    Manager().HandleOnRareChestPurchaseButtonClicked();
    EXPECT_EQ(Balance(CurrencyType::RareChestKey), 2);
    EXPECT_EQ(Balance(CurrencyType::Gems), 1000);
    ASSERT_EQ(Pieces(), 1);
    const GearRartiyTypePair& piece = GearManager::Instance()->Gear().Pieces().front();
    // The tutorial's piece is the second in the pool, at Base rarity, so the pool has to hold at
    // least two pieces.
    EXPECT_EQ(piece.gearID, Manager().GearPool().at(1)->gearID);
    EXPECT_EQ(piece.gearRarity, Rarity::Base);

    // The override has to be cleared first, so that the Epic purchase runs the normal way. With no
    // Epic key it is paid in gems.
    Manager().isChestOpeningOverriden = false;
    Manager().HandleOnEpicChestPurchaseButtonClicked();
    EXPECT_EQ(Balance(CurrencyType::Gems), 1000 - Manager().GetChestConfig(ChestType::Epic)->gemCost);
}

TEST_F(Chests, TheFreeChestIsOnceADayAndAvailableAtTheFirstStart) {
    Launch("");
    EXPECT_FALSE(Manager().chestSaveData.freeClaimed);
    Manager().HandleOnRareFreeClaimButtonClicked();
    // The second click must change nothing, which is why the count below is 1 and not 2.
    Manager().HandleOnRareFreeClaimButtonClicked();
    EXPECT_EQ(Manager().GetChestOpenCount(ChestType::Rare), 1);
    // A restart on the same day must read the claim back from storage, while the clock step of
    // 86400 seconds, one full day, must clear it.
    Play("wait 0.1\nkill\nlaunch");
    EXPECT_TRUE(Manager().chestSaveData.freeClaimed);
    Play("wait 0.1\nkill\nclock 86400\nlaunch");
    EXPECT_FALSE(Manager().chestSaveData.freeClaimed);
}

TEST_F(Chests, AnUnreadableRecordOffersTheFreeChest) {
    // The JSON breaks off in the middle of a value, so it cannot be parsed. The manager has to
    // start with an unclaimed chest and still fill in the reset date.
    game.Set("ChestSaveData", std::string("{\"freeClaimed\":tru"));
    Launch("");
    EXPECT_FALSE(Manager().chestSaveData.freeClaimed);
    EXPECT_FALSE(Manager().chestSaveData.lastFreeChestResetDate.empty());
}

TEST_F(Chests, TheRevealShowsARewardATapAndThenTheWholeList) {
    Launch("");
    ChestOpeningPanel& panel = Manager().OpeningPanel();
    const GearData& gear = *Manager().GearPool().front();
    const InventoryItem* stones = CurrencyManager::GetInventoryItemByCurrencyType(CurrencyType::GearStone);
    panel.AnimateChestOpening({GearEntry{gear.gearID, Rarity::Rare}, InventoryItemEntry::Of(stones, 5)},
                              ChestType::Epic);
    EXPECT_TRUE(panel.IsOpeningActive());
    // The number counts the rewards still to come, without the one on show: two rewards leave 1.
    EXPECT_EQ(panel.View().remainingItemsCountText->GetText(), "1");
    EXPECT_EQ(panel.View().setNameText->GetText(), fmt::format("{} SET", EnumName(gear.gearSet)));
    EXPECT_EQ(panel.View().chestImage->sprite, Sprite("epic_chest"));

    // A tap in the middle of the fall jumps to the end, and on to the next reward.
    panel.ProceedCurrentOpening();
    // The second reward is the last, so nothing remains to be counted and the section is hidden.
    EXPECT_FALSE(panel.View().remainingItemsSection->IsActiveSelf());
    EXPECT_EQ(panel.View().itemNameText->GetText(), stones->itemName);
    // Stones belong to no set. The text must be cleared, or the set of the previous piece would
    // stay on screen.
    EXPECT_EQ(panel.View().setNameText->GetText(), "");
    EXPECT_FALSE(RewardsPanel::Instance()->isPanelOpen);

    // Proceeding past the last reward ends the reveal and opens the list, which holds both
    // rewards.
    panel.ProceedCurrentOpening();
    EXPECT_FALSE(panel.IsOpeningActive());
    EXPECT_TRUE(RewardsPanel::Instance()->isPanelOpen);
    EXPECT_EQ(RewardsPanel::Instance()->itemBoxes.size(), 2u);
}

TEST_F(Chests, ARevealOfNothingGoesStraightToAnEmptyList) {
    Launch("");
    ChestOpeningPanel& panel = Manager().OpeningPanel();
    // With no reward there is nothing to step through, so the reveal is over when this call
    // returns and no tap is needed.
    panel.AnimateChestOpening({}, ChestType::Rare);
    EXPECT_FALSE(panel.IsOpeningActive());
    EXPECT_TRUE(RewardsPanel::Instance()->isPanelOpen);
    EXPECT_TRUE(RewardsPanel::Instance()->itemBoxes.empty());
}

TEST_F(Chests, TheSectionShowsKeysAgainstWhatATapOpensAndTheDaysFreeChestTakesTheRareButtonsPlace) {
    Launch("set RareChestKeyCount int 12\nset ChestOpenCount_Rare int 9");
    ShopManager::Instance()->OpenPanel(ShopSectionType::ChestsSection);
    const ChestSectionView& section = Manager().Section();
    EXPECT_EQ(section.rare.gemText->GetText(), "<sprite=16> 12/10");
    EXPECT_EQ(section.epic.gemText->GetText(),
              fmt::format("<sprite=9> {}", Manager().GetChestConfig(ChestType::Epic)->gemCost));
    // The search text starts at the closing bracket of the colour tag, so it matches the number 1
    // alone and not the end of a number such as 11.
    EXPECT_NE(section.rare.remainingGuaranteedText->GetText().find("> 1</color>"), std::string::npos);
    EXPECT_TRUE(section.rareFreeClaimButton->node().IsActiveSelf());
    EXPECT_FALSE(section.rare.purchaseButton->node().IsActiveSelf());
    EXPECT_FALSE(section.lockedUI->IsActiveSelf());

    Manager().HandleOnRareFreeClaimButtonClicked();
    EXPECT_FALSE(section.rareFreeClaimButton->node().IsActiveSelf());
    EXPECT_TRUE(section.rare.purchaseButton->node().IsActiveSelf());
    // The claim was opening number 10, so the guarantee was used up and the count starts again at
    // 10.
    EXPECT_NE(section.rare.remainingGuaranteedText->GetText().find("> 10</color>"), std::string::npos)
        << "the free chest was the tenth";
}

class ChestRevealOnATallScreen : public GameTest {
protected:
    ChestRevealOnATallScreen() : GameTest(DriverOptions{.size = {720, 1600}}) {}

    static bool BannerShows() {
        const Node& banner = *QuestNotificationManager::Instance()->View()->notificationLabelRect;
        // The banner counts as shown when its rectangle overlaps the screen, so one that is parked
        // outside the edge does not count.
        return !IsEmpty(Intersect(Screen::RectOf(banner), Screen::Bounds()));
    }
};

// Ten keys complete the quest of ten rare chests as the reveal opens. Its banner waits until the reveal and its list
// have closed; the count of what is left comes as the chest lands, not while it falls.
TEST_F(ChestRevealOnATallScreen, TheQuestsBannerWaitsForTheRevealAndTheCountComesWithTheChest) {
    Play(R"(set IsChapterNew int 0
set PrestigeOnboardingCompleted int 1
set CurrentChapterIndex int 6
set PreviousWorldCompleteLevel int 60
set LevelNo int 63
set RareChestKeyCount int 10
set SkarvensPassOnboarded int 1
set SkarvensPassNewSeasonShown int 1
set BattlePassData string {"lastResetDate":"2026-03-10","xpAmount":0,"dailyQuestIndexes":[0,2,3,4],"dailyQuestProgress":[0,0,0,0],"seasonalQuestProgress":[0,0,0,0,0,0,0,0,0,2]}
launch)");
    ChestManager::Instance()->HandleOnRareChestPurchaseButtonClicked();
    ChestOpeningPanel& panel = ChestManager::Instance()->OpeningPanel();
    const Node& badge = *panel.View().remainingItemsSection;
    // An empty rectangle means that the badge takes up no space on screen yet. The check runs
    // after each single frame, so even a short flash of badge or banner would fail.
    for (int frame = 0; frame < 36; ++frame) {
        game.Step();
        EXPECT_TRUE(IsEmpty(Screen::RectOf(badge))) << "the chest is still falling, frame " << frame;
        EXPECT_FALSE(BannerShows()) << frame;
    }
    for (int frame = 0; frame < 90; ++frame) {
        game.Step();
        EXPECT_FALSE(BannerShows()) << frame;
    }
    EXPECT_FALSE(IsEmpty(Screen::RectOf(badge)));
    // Ten frames pass after each step, so a banner slipping in between two rewards would be
    // caught. The loop ends when the step past the last reward clears IsOpeningActive.
    while (panel.IsOpeningActive()) {
        panel.ProceedCurrentOpening();
        for (int frame = 0; frame < 10; ++frame) {
            game.Step();
            EXPECT_FALSE(BannerShows());
        }
    }
    ASSERT_TRUE(RewardsPanel::Instance()->isPanelOpen);
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        EXPECT_FALSE(BannerShows()) << "over the list, frame " << frame;
    }
    Play("tap 0.5 0.2");
    int shown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        // BannerShows adds 1 for a frame with the banner visible. More than 60 of the 120 frames
        // are asked for, which leaves room for a delay before it appears.
        shown += BannerShows();
    }
    EXPECT_GT(shown, 60);
}

}  // namespace
}  // namespace qs
