#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

TEST_F(DamagedValuesTest, ARecordThatNoCopyMendsIsToldAsLost) {
    Play(WornGuardianSet);
    Play("set GearData string {\"playerGears\":7}");
    std::filesystem::remove(game.Options().saveDir / "cloud.json");
    Play("launch\nexpect Save Damaged\nexpect could not be brought back\ntap OK\nwait 0.5\nexpect-no Save Damaged");
}

}  // namespace
}  // namespace qs
