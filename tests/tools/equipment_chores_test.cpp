/*
 * Runs the playtest bot's equipment chores on a prepared save and checks what they leave behind.
 * One script of stored keys, shared by the tests, brings the player past the onboarding; a second
 * adds what the test is about and ends in the launch, so that the game starts with it already in
 * the save. The bot is then called once, and the checks read the balances, the gear collection and
 * the artifact save of the running game.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "playtest/bot/equipment_chores.h"
#include "support/game_test.h"

namespace qs {
namespace {

using EquipmentChores = GameTest;

/// A save at level 301, past the tutorials of prestige, gear, talents, the mine, mounts and artifacts. Not yet
/// launched: a test follows it with its own lines.
constexpr std::string_view kGearEraSave = R"(
    set IsChapterNew int 0
    set PrestigeOnboardingCompleted int 1
    set GearMechanicOnboarded int 1
    set OnboardingCompleteData string {"list":[{"featureType":6,"isCompleted":true},{"featureType":5,"isCompleted":true},{"featureType":8,"isCompleted":true},{"featureType":9,"isCompleted":true}]}
    set CurrentChapterIndex int 15
    set PreviousWorldCompleteLevel int 300
    set LevelNo int 301
)";

// Both balances must reach zero, so a bot that stops with one of the three keys or twelve chests
// in hand fails.
TEST_F(EquipmentChores, TheBotOpensWhatItHoldsWearsAPieceAndRaisesAnArtifact) {
    Play(kGearEraSave);
    Play(R"(
        set RareChestKeyCount int 3
        set BronzeChestCount int 12
        set StarDustCount int 500
        launch
    )");
    bot::TendEquipment(game);
    EXPECT_EQ(Balance(CurrencyType::RareChestKey), 0);
    EXPECT_EQ(Balance(CurrencyType::BronzeChest), 0);
    const GearCollection& gear = GearManager::Instance()->Gear();
    EXPECT_TRUE(std::ranges::any_of(gear.Pieces(), &GearRartiyTypePair::isEquipped));
    const auto& items = ArtifactSaveManager::Instance()->Collection().Data().items;
    EXPECT_TRUE(std::ranges::any_of(items, [](const ArtifactItemSave& item) {
        return item.status == ArtifactItemStatusType::Unlocked;
    })) << "twelve cards of three common artifacts unlock at least one";
}

TEST_F(EquipmentChores, TheBotMergesWhatItCanAndLevelsUpWornGearWithItsStones) {
    Play(kGearEraSave);
    Play(R"(
        set ChestSaveData string {"freeClaimed":true,"lastFreeChestResetDate":"2026-03-10"}
        set GearData string {"playerGears":[{"gearRarity":0,"gearID":1,"isEquipped":true},{"gearRarity":0,"gearID":24,"isEquipped":false},{"gearRarity":0,"gearID":24,"isEquipped":false},{"gearRarity":0,"gearID":24,"isEquipped":false}]}
        set GearStoneCount int 10
        launch
    )");
    // Bound before the bot runs and read after it, so the checks rely on this being the manager's
    // live collection.
    const GearCollection& gear = GearManager::Instance()->Gear();
    // The type is taken from gear 1, the one worn piece in the save, because levels are kept by
    // type and not by piece.
    const GearType worn = gear.GetGearDataById(1)->gearType;
    bot::TendEquipment(game);
    // Four pieces less the three alike, plus the one that they make, are two.
    EXPECT_LT(gear.Pieces().size(), 4u) << "three alike merge into one";
    EXPECT_GT(gear.GetGearLeveOfType(worn), 0);
    EXPECT_LT(Balance(CurrencyType::GearStone), 10);
}

}  // namespace
}  // namespace qs
