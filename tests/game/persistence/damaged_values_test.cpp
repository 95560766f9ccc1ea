#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>
#include <string>

#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "support/game_test.h"

namespace qs {
namespace {

using DamagedValuesTest = GameTest;

constexpr std::string_view WornGuardianSet = R"(
    set IsChapterNew int 0
    set CurrentChapterIndex int 3
    set LevelNo int 12
    set MoneyCount int 4521
    set GearData string {"playerGears":[{"gearRarity":1,"gearID":6,"isEquipped":true},{"gearRarity":1,"gearID":7,"isEquipped":true},{"gearRarity":2,"gearID":8,"isEquipped":true},{"gearRarity":1,"gearID":9,"isEquipped":true}],"gearTypeLevels":[0,0,0,0,0,0]}
)";

/// Two heroes grown, a gacha quest under way and a growth pack's claim: values that the cloud copy carries in its maps.
constexpr std::string_view MappedValues = R"(
    set Data_HeroCardData string {"HeroCards":[{"isUnlocked":true,"ProgressLevel":20,"HeroLevel":5},{"isUnlocked":true,"ProgressLevel":20,"HeroLevel":5}]}
    set gacha_quest_7101_0_4_0_progress int 2
    set growth_pack_claim_2102_2_2_0_free int 1
    set Tormalis.DynamicPrefRegistry.v1 string {"records":[{"key":"gacha_quest_7101_0_4_0_progress","type":1},{"key":"growth_pack_claim_2102_2_2_0_free","type":1}]}
)";

int FilesKeptAside(const std::filesystem::path& folder) {
    int kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        kept += file.path().filename().string().starts_with("save.db.damaged-") ? 1 : 0;
    }
    return kept;
}

// Bytes changed on the disk, in the save alone, where the value still reads as one of its kind.
TEST_F(DamagedValuesTest, AValueChangedOnTheDiskComesBackFromTheBackupAndThePlayerIsTold) {
    const struct {
        const char* key;
        const char* from;
        const char* to;
    } changes[] = {{"GearData", "playerGears", "playerGeara"},
                   {"GearData", R"("gearRarity":2)", R"("gearRarity":1)"},
                   {"MoneyCount", "4521", "4921"}};
    Play(WornGuardianSet);
    Play("launch\nquit");
    for (const auto& [key, from, to] : changes) {
        SCOPED_TRACE(std::string(key) + ": " + to);
        game.Spoil(key, from, to);
        Play(
            "launch\nexpect Save Restored\ntap OK\nwait 0.5\nexpect-key MoneyCount 4521\ntap @GearTab\nwait 0.6\n"
            "expect GUARDIAN SET:\nquit");
    }
    Play("launch\nexpect-no Save Restored\nexpect-in-key GearData \"gearRarity\":2");
}

// A fault may strike the save and its backup alike: what the cloud copy carries, in whichever of its members, comes
// back from it before the game reads it, and only a value that the device alone keeps is lost.
TEST_F(DamagedValuesTest, AValueDamagedInBothFilesComesBackFromTheCloudCopyWhereverItCarriesIt) {
    const struct {
        const char* key;
        const char* from;
        const char* to;
        bool carried;
    } damages[] = {{"Data_HeroCardData", "20", "29", true},
                   {"gacha_quest_7101_0_4_0_progress", "2", "3", true},
                   {"growth_pack_claim_2102_2_2_0_free", "1", "7", true},
                   {"GearData", R"("gearRarity":2)", R"("gearRarity":1)", false}};
    Play(WornGuardianSet);
    Play(MappedValues);
    Play("launch\nquit");
    const PrefValues sound = game.SavedValues();
    int keptAside = 0;
    for (const auto& [key, from, to, carried] : damages) {
        SCOPED_TRACE(key);
        game.Spoil(key, from, to, Driver::Struck::SaveAndBackup);
        Play(carried ? "launch\nexpect Save Restored"
                     : "launch\nexpect Save Damaged\nexpect could not be brought back");
        const PrefValues values = game.SavedValues();
        if (carried) {
            EXPECT_EQ(values.at(key), sound.at(key));
        } else {
            EXPECT_FALSE(values.contains(key));
        }
        EXPECT_EQ(FilesKeptAside(game.Options().saveDir), ++keptAside);
        // What the game read of the heroes as it started.
        for (const HeroCardStruct& hero : DataHandler::GetData<HeroCardDataSO>()->HeroCards | std::views::take(2)) {
            EXPECT_TRUE(hero.isUnlocked);
            EXPECT_EQ(std::pair(hero.ProgressLevel, hero.HeroLevel), std::pair(20, 5));
        }
        Play("tap OK\nquit");
    }
}

TEST_F(DamagedValuesTest, ARecordThatNoCopyMendsIsToldAsLost) {
    Play(WornGuardianSet);
    Play("set GearData string {\"playerGears\":7}");
    std::filesystem::remove(game.Options().saveDir / "cloud.json");
    Play("launch\nexpect Save Damaged\nexpect could not be brought back\ntap OK\nwait 0.5\nexpect-no Save Damaged");
}

}  // namespace
}  // namespace qs
