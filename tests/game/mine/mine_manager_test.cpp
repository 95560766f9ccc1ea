#include "game/mine/mine_grid_manager.h"

#include "engine/ui/screen.h"
#include "game/core/currency/currency_manager.h"
#include "game/mine/mine_currency_burst.h"
#include "game/mine/mine_grid_view.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// A player in the mine's era, past its tutorial.
class Mine : public GameTest {
protected:
    Mine() {
        Play(R"(set IsChapterNew int 0
set PrestigeOnboardingCompleted int 1
set CurrentChapterIndex int 7
set PreviousWorldCompleteLevel int 60
set LevelNo int 62
set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true}]})");
    }
    static MineGridManager& Manager() { return *MineGridManager::Instance(); }
    static MineToolDragController& Tools() { return *MineToolDragController::Instance(); }
    static CurrencyManager& Currencies() { return *CurrencyManager::Instance(); }
    static Vec2 ScreenPointOf(int row, int col) {
        return Vec2(Manager().View()->TryGetAnchorPublic(row, col)->Position());
    }
};

TEST_F(Mine, TheFirstStockIsGivenOnceSoToolsWonElsewhereStay) {
    Play("launch");
    EXPECT_EQ(Balance(CurrencyType::Pickaxe), Tools().pickaxeMax);
    Currencies().AddCurrency(CurrencyType::Dynamite, 3, "test");
    Play("wait 0.1\nkill\nlaunch");
    EXPECT_EQ(Balance(CurrencyType::Dynamite), 3);
}

TEST_F(Mine, PickaxesComeBackWhileTheGameIsClosed) {
    Play("launch");
    Currencies().SetCurrencyCount(CurrencyType::Pickaxe, 10);
    Play("wait 12\nkill\nclock 3600\nlaunch");
    EXPECT_EQ(Balance(CurrencyType::Pickaxe), 16);
    EXPECT_EQ(Tools().Regen().settings.pickaxeRegenIntervalSec, 600);
}

TEST_F(Mine, ASecondReleaseOfTheLastDynamiteDoesNothing) {
    Play("launch");
    Tools().AddDynamite(1);
    Manager().OpenPanel();
    Play("wait 0.5");
    for (const CellPos at : {CellPos{6, 1}, CellPos{10, 4}}) {
        Tools().BeginDrag(ToolKind::Dynamite, ScreenPointOf(at.row, at.col));
        Tools().EndDrag(ScreenPointOf(at.row, at.col));
    }
    Play("wait 1.5");
    EXPECT_EQ(Balance(CurrencyType::Dynamite), 0);
    EXPECT_FALSE(Manager().runtime.GetCell(6, 1)->IsSolid());
    EXPECT_TRUE(Manager().runtime.GetCell(10, 4)->IsSolid());
}

TEST_F(Mine, OreWhoseCounterIsGoneIsPaidAtOnce) {
    Play("launch");
    Manager().OpenPanel();
    Play("wait 0.5");
    Manager().ClosePanel();
    const int coal = Balance(CurrencyType::Coal);
    Manager().Burst()->PlayFromRect(GridType::Coal, {}, 3);
    EXPECT_EQ(Balance(CurrencyType::Coal), coal + 3);
}

TEST_F(Mine, TheMineStandsAsItWasLeftAfterARelaunch) {
    Play("launch");
    Manager().OpenPanel();
    Play("wait 0.5");
    Tools().BeginTapPreview(ScreenPointOf(7, 4));
    Tools().CommitTap(ScreenPointOf(7, 4));
    Play("wait 1");
    const std::string before = ToJsonText(BuildMineSaveData(Manager().runtime, &Manager().reachability));
    Play("kill\nlaunch");
    EXPECT_EQ(ToJsonText(BuildMineSaveData(Manager().runtime, &Manager().reachability)), before);
    EXPECT_FALSE(Manager().runtime.GetCell(7, 4)->IsSolid());
}

}  // namespace
}  // namespace qs
