/*
 * Lets the bot play one race level in each race era and checks that continuing shows that era's
 * name. The first launch enters race mode, so that the storage calls in the loop write to the
 * race's save.
 */
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/levels/chapter_data.h"
#include "game/run/wall/level_end.h"
#include "playtest/bot/bot.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// Not a scenario, because a script cannot write into the save of the current race.
using RaceErasTest = GameTest;

TEST_F(RaceErasTest, TheBotPlaysALevelOfEach) {
    Play("set IsChapterNew int 0\nset LevelNo int 3\nset GameModeIndex int 5\nlaunch");
    const int count = ChapterManager::Instance()->GetRaceChapterCount();
    ASSERT_GE(count, 6);
    for (int era = 0; era < count; ++era) {
        GameplaySaveScopeStorage::SetInt(ChapterManager::RaceChapterKey, era);
        // Without this, a count stored by the previous era's run could satisfy the check below.
        GameplaySaveScopeStorage::DeleteKey(LevelEnd::BrokenObstaclesKey);
        // The era stored above takes effect with this launch.
        Play("quit\nset GameModeIndex int 5\nlaunch\nrun");
        ASSERT_TRUE(InRaceMode());
        EXPECT_GT(LevelEnd::Instance()->GetTotalBrokenObstaclesCount(), 0) << "race era " << era;
        bot::Continue(game);
        game.Expect(Config().RaceChapters[era].chapterName);
    }
}

}  // namespace
}  // namespace qs
