/*
 * Runs three end-of-run widgets on bare nodes and reads the text that they show. Saved values are
 * set at launch, before a widget exists, so what it first shows has to come from the saves.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/finish/summary_manager.h"
#include "game/run/finish/ui_fillable.h"
#include "game/run/finish/ui_success_panel_currency_count.h"
#include "road_test.h"

namespace qs {
namespace {

/// Each widget gets only the one text that the test reads: it must do without its other parts.
class FinishWidgets : public RoadTest {
protected:
    static Node& NewNode() { return Scene::Root().AddChild("Widget"); }
};

TEST_F(FinishWidgets, TheFillableClampsAStoredIndexAndWrapsWhenFull) {
    Launch("set CurrentFillableDataIndex int 99\nset FillableProgressionCount int 1");
    auto& fillable = NewNode().Add<UIFillable>();
    // Two entries make 1 the highest index, so the stored 99 has to mean the trophy: a count of 1
    // out of 4 gives 25%.
    fillable.fillableDatas = {{"gift", 2}, {"trophy", 4}};
    fillable.percentageText = NewNode().Add<Text>();
    game.Step();
    EXPECT_EQ(fillable.percentageText->GetText(), "25%");

    // 1 + 3 reaches the trophy's 4, and it is the last entry, so index and count both go back to
    // 0.
    fillable.AddProgression(3);
    Play("wait 1\nexpect-key CurrentFillableDataIndex 0\nexpect-key FillableProgressionCount 0");
}

TEST_F(FinishWidgets, TheSummaryKeepsOnlyABetterDamage) {
    Launch("set DamageHighScore float 1500");
    auto& summary = NewNode().Add<SummaryManager>();
    summary.damageHighScoreText = NewNode().Add<Text>();
    summary.HandleHighScore();
    EXPECT_EQ(summary.damageHighScoreText->GetText(), "BEST: <sprite=15> 1.5K");

    // The first call left the stored 1500 standing; 2000 beats it and must be saved as well as
    // announced.
    DamagableManager::Instance()->RegisterDamage(2000);
    summary.HandleHighScore();
    EXPECT_EQ(summary.damageHighScoreText->GetText(), "NEW BEST!");
    EXPECT_EQ(Prefs::GetFloat(SummaryManager::DamageHighScoreKey), 2000);
}

TEST_F(FinishWidgets, TheCounterEndsOnTheMoneyTimesTheIncomeMultiplier) {
    Launch("set IncomeLevel int 5");
    auto& counter = NewNode().Add<UISuccessPanelCurrencyCount>();
    counter.currencyCountText = NewNode().Add<Text>();
    counter.Init();
    RunFrom(0);
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Money, 40, "test");
    GameManager::Instance()->SuccessLevel(0);
    game.Wait(2);
    // 40 earned, times a multiplier of 1.5 at this income level.
    EXPECT_EQ(counter.currencyCountText->GetText(), "<sprite=0> 60.0");
}

}  // namespace
}  // namespace qs
