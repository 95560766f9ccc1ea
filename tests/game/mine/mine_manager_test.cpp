/*
 * Plays the mine through its managers and compares balances, cells and views, often across a
 * relaunch. The fixture stores a player's progress before the first launch; a test then launches,
 * or calls OpenTheMine where it needs the views. Tools act on screen points taken from the view,
 * change the stream of cells, and the view follows. Play advances time and runs commands such as
 * kill and clock, so the waits are part of what is tested.
 */
#include "game/mine/mine_grid_manager.h"

#include <iostream>
#include <set>

#include "engine/base/enum_names.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/mine/collected_mine_summary_label.h"
#include "game/mine/mine_currency_burst.h"
#include "game/mine/mine_grid_view.h"
#include "game/mine/mine_offers_manager.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "game/mine/pickaxe_regen.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// A player in the mine's era, past its tutorial.
class Mine : public GameTest {
protected:
    // One command a line, played before the launch so that the game starts from these values. It
    // is also run on a second driver, which gives that one the same progress.
    static constexpr std::string_view InTheMinesEra = R"(set IsChapterNew int 0
set PrestigeOnboardingCompleted int 1
set CurrentChapterIndex int 7
set PreviousWorldCompleteLevel int 60
set LevelNo int 62
set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true}]})";

    Mine() : Mine(DriverOptions{}) {}
    explicit Mine(DriverOptions options) : GameTest(std::move(options)) { Play(InTheMinesEra); }
    /// Launches and opens the mine screen, its views laid out.
    void OpenTheMine() {
        Play("launch");
        Manager().OpenPanel();
        Play("wait 0.5");
    }
    /// A pickaxe tapped on a cell, and its crack and payout played.
    void DigAt(int row, int col) {
        // Preview and commit get the same point, as a press and release on one cell would. The
        // wait lets the dig finish before the test looks at it.
        Tools().BeginTapPreview(ScreenPointOf(row, col));
        Tools().CommitTap(ScreenPointOf(row, col));
        Play("wait 1");
    }
    // These look the instance up at every call, so they lead to the current game after a relaunch.
    // A reference taken from them before a kill must not be used after it.
    static MineGridManager& Manager() { return *MineGridManager::Instance(); }
    static MineToolDragController& Tools() { return *MineToolDragController::Instance(); }
    static CurrencyManager& Currencies() { return *CurrencyManager::Instance(); }
    static Vec2 ScreenPointOf(int row, int col) {
        // The anchor is used unchecked, so the view must be built and must have one for this cell.
        return Vec2(Manager().View()->TryGetAnchorPublic(row, col)->Position());
    }
    /// Every cell of the window, a letter each, with the player's changes or without them.
    static std::string Window(bool withChanges) {
        MineStream& stream = Manager().runtime;
        // The stream row comes first, so windows at different depths differ even where their rock
        // looks alike. Hit points are not written, which means that a cracked stone reads like a
        // whole one.
        std::string cells = std::to_string(stream.BaseStreamRow()) + ":";
        for (int r = 0; r < stream.Rows(); ++r) {
            for (int c = 0; c < stream.Cols(); ++c) {
                const GridCellData* cell = stream.GetCell(r, c, withChanges);
                cells += cell->IsSolid() ? LetterOf(cell->type) : '.';
            }
        }
        return cells;
    }
};

// The relaunch would add to or replace the dynamite if the first stock were handed out again. A
// balance of exactly 3 also shows that the player began with none.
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
    // 12 seconds of play and 3600 away hold six whole intervals of 600 seconds, so 10 pickaxes
    // become 16.
    Play("wait 12\nkill\nclock 3600\nlaunch");
    EXPECT_EQ(Balance(CurrencyType::Pickaxe), 16);
    EXPECT_EQ(Tools().Regen().settings.pickaxeRegenIntervalSec, 600);
}

TEST_F(Mine, AnotherSaveHasTheSameRockAndTheCopiedRecordTheSameMine) {
    OpenTheMine();
    DigAt(7, 4);
    const std::string start = Window(false);
    // Goes deep enough that the comparison covers rock far beyond the opening window. The windows
    // and the record are all taken before the kill, for the second game to be held against.
    Manager().runtime.ShiftUpRows(40);
    const std::string record = ToJsonText(BuildMineSaveData(Manager().runtime, &Manager().reachability));
    const std::string deepRock = Window(false);
    const std::string deepMine = Window(true);
    Play("kill");

    // A different seed with the same progress: the rock must not depend on the seed. From its
    // launch on, Manager and the other accessors refer to this game.
    Driver other({.seed = 99});
    Script(InTheMinesEra).Run(other, std::cout);
    other.Launch();
    EXPECT_EQ(Window(false), start);
    // The untouched rock is compared at both depths before the record is applied, so the record
    // cannot be what makes it agree.
    Manager().runtime.ShiftUpRows(40);
    EXPECT_EQ(Window(false), deepRock);
    ApplyMineSaveData(ParseJson<MineSaveData>(record), Manager().runtime, &Manager().reachability);
    EXPECT_EQ(Window(true), deepMine);
}

TEST_F(Mine, AScrollMovesEveryViewUpARowAndShowsNewTreasuresOnlyInTheirRows) {
    OpenTheMine();
    MineGridView& view = *Manager().View();
    ASSERT_EQ(view.GetVisualUpRowStep(), -1);
    // The cell's view itself is kept, not just its position: after one shift the same object must
    // be found at row 8, moved rather than rebuilt.
    const Ref<MineGridCell> stone = view.GetCell({9, 0});
    ASSERT_TRUE(stone);
    const auto shown = [&] {
        std::set<std::pair<int, int>> tops;  // a treasure's top row and left column
        for (const Ref<MineTreasureCluster>& treasure : view.Treasures())
            if (treasure && treasure->node().IsActiveSelf()) tops.insert({treasure->rMin, treasure->cMin});
        return tops;
    };
    int found = 0;
    for (int shift = 0; shift < 40; ++shift) {
        const std::set<std::pair<int, int>> before = shown();
        // The stream shifts first and the view follows, as the view takes its rows from the
        // stream.
        Manager().runtime.ShiftUpOneRow();
        view.HandleShift_NoRebuild();
        if (shift == 0) EXPECT_EQ(view.GetCell({8, 0}), stone);
        for (const Ref<MineTreasureCluster>& treasure : view.Treasures()) {
            // A treasure that was there before now has its top one row higher: a top at 9 is found
            // at 8, and 8 + 1 is in the earlier set. Anything else has just appeared.
            if (!treasure || !treasure->node().IsActiveSelf() || before.contains({treasure->rMin + 1, treasure->cMin}))
                continue;
            ++found;
            EXPECT_GE(treasure->rMin, view.treasureMinSpawnRow.x);
            EXPECT_LE(treasure->rMax, view.treasureMinSpawnRow.y);
        }
    }
    // Guards against a loop that met no new treasure and so checked nothing.
    EXPECT_GT(found, 0);
}

TEST_F(Mine, ARaceNeitherRefillsNorMovesTheRefillClock) {
    Play("launch");
    Currencies().SetCurrencyCount(CurrencyType::Pickaxe, 10);
    Play("wait 601");
    ASSERT_EQ(Balance(CurrencyType::Pickaxe), 11);
    // The refill of the first interval has just been stored, which makes this stamp the start of
    // the time that is paid at the end.
    const std::string stamp = Prefs::GetString(PickaxeRegenClock::StampKey);
    ASSERT_FALSE(stamp.empty());
    Play("kill");

    Play("set GameModeIndex int 5\nclock 3600\nlaunch");
    ASSERT_TRUE(GameManager::Instance()->IsRaceGameMode());
    const int racePickaxes = Balance(CurrencyType::Pickaxe);
    // More than two intervals pass within the race, so a refill that ran there would show both in
    // the balance and in the stamp.
    Play("wait 1300");
    EXPECT_EQ(Balance(CurrencyType::Pickaxe), racePickaxes);
    EXPECT_EQ(Prefs::GetString(PickaxeRegenClock::StampKey), stamp);

    // Back in the normal game the whole time away is paid, the race included.
    Play("quit\nset GameModeIndex int 0\nlaunch");
    ASSERT_FALSE(GameManager::Instance()->IsRaceGameMode());
    // 3600 seconds away and 1300 in the race make 4900, which holds eight whole intervals of 600:
    // 11 + 8 = 19.
    EXPECT_EQ(Balance(CurrencyType::Pickaxe), 19);
}

TEST_F(Mine, LeavingARaceRefillsNoPickaxesFromTheRacesEmptyStock) {
    Play("launch");
    Currencies().SetCurrencyCount(CurrencyType::Pickaxe, 500);
    // The refill's clock last ran ten hours before the race.
    Play(fmt::format("quit\nset {} string {}\nset GameModeIndex int 5\nclock 36000\nlaunch",
                     PickaxeRegenClock::StampKey, DateTime(2026, 3, 10, 12).UnixSeconds()));
    ASSERT_TRUE(GameManager::Instance()->IsRaceGameMode());
    // The race has a stock of its own. Emptying it leaves the normal 500 alone, but gives a refill
    // that mixed the two up a wrong number to start from.
    Currencies().SetCurrencyCount(CurrencyType::Pickaxe, 0);

    // The game is normal again at once, while the race's scene fades out and its seconds still tick.
    GameManager::Instance()->ExitRace();
    // Fires the tick by hand, with no frame in between, to hit the moment when the mode is normal
    // but the race's scene is still there.
    GameManager::Instance()->OnSecondsTick.Invoke();
    EXPECT_EQ(Currencies().GetNormalCurrencyCount(CurrencyType::Pickaxe), 500);
    Play("wait 3");
    ASSERT_FALSE(GameManager::Instance()->IsRaceGameMode());
    EXPECT_EQ(Balance(CurrencyType::Pickaxe), 500);
}

TEST_F(Mine, ASecondReleaseOfTheLastDynamiteDoesNothing) {
    Play("launch");
    Tools().AddDynamite(1);
    Manager().OpenPanel();
    Play("wait 0.5");
    // No time is played between the two drags, so the second release comes before the first
    // explosion has run its course. The first must already have used up the only dynamite.
    for (const CellPos at : {CellPos{6, 1}, CellPos{10, 4}}) {
        Tools().BeginDrag(ToolKind::Dynamite, ScreenPointOf(at.row, at.col));
        Tools().EndDrag(ScreenPointOf(at.row, at.col));
    }
    Play("wait 1.5");
    EXPECT_EQ(Balance(CurrencyType::Dynamite), 0);
    EXPECT_FALSE(Manager().runtime.GetCell(6, 1)->IsSolid());
    // A second blast would have opened this cell, which lies away from the first target.
    EXPECT_TRUE(Manager().runtime.GetCell(10, 4)->IsSolid());
}

TEST_F(Mine, AfterADragTheButtonOfTheToolThatATapWouldUseIsLit) {
    Play("launch");
    Tools().AddDrill(1);
    Manager().OpenPanel();
    Play("wait 0.5");
    // With no drag under way a tap uses the pickaxe, so that is the light to return to in both
    // halves of the test.
    ASSERT_EQ(Tools().Highlighted(), ToolKind::Pickaxe);
    Tools().BeginDrag(ToolKind::Drill, ScreenPointOf(9, 4));
    EXPECT_EQ(Tools().Highlighted(), ToolKind::Drill);
    Tools().EndDrag(ScreenPointOf(9, 4));
    Play("wait 1");
    EXPECT_EQ(Balance(CurrencyType::Drill), 0);
    EXPECT_EQ(Tools().Highlighted(), ToolKind::Pickaxe);

    // A drag that hits nothing gives the light back too.
    Tools().AddDynamite(1);
    Tools().BeginDrag(ToolKind::Dynamite, ScreenPointOf(9, 4));
    // Released outside the screen, the dynamite has no target: it must stay in stock, unlike the
    // drill above.
    Tools().EndDrag({-50, -50});
    Play("wait 1");
    EXPECT_EQ(Balance(CurrencyType::Dynamite), 1);
    EXPECT_EQ(Tools().Highlighted(), ToolKind::Pickaxe);
}

// Opened, a treasure shows its emptied chest on the dark of the dug rock: no figures, and no blank block of its own.
TEST_F(Mine, AnOpenedTreasureShowsAnEmptiedChestInPlaceOfItsChestAndFigures) {
    OpenTheMine();
    // Counts what is still switched on of the objects that make up the closed look. Entries may be
    // null.
    const auto closed = [](const MineTreasureCluster& treasure) {
        return std::ranges::count_if(treasure.closeObjects,
                                     [](const Ref<Node>& each) { return each && each->IsActiveSelf(); });
    };
    const auto pictures = [](const MineTreasureCluster& treasure) {
        std::vector<std::string> names;
        for (const Ref<Image>& image : treasure.node().GetAllInChildren<Image>())
            if (image->sprite) names.push_back(image->sprite.name);
        return names;
    };
    Ref<MineTreasureCluster> treasure;
    for (const Ref<MineTreasureCluster>& each : Manager().View()->Treasures())
        if (each && each->node().IsActiveSelf()) treasure = each;
    ASSERT_TRUE(treasure);
    ASSERT_EQ(closed(*treasure), 2);
    EXPECT_NE(treasure->cell->currencyText->GetText(), "");
    EXPECT_EQ(pictures(*treasure), std::vector<std::string>{"gold_chest"});
    // The flag is compared before and after the click, as the button must stop drawing a block of
    // its own once the chest is open.
    EXPECT_FALSE(treasure->button->image->pictureOnly);

    // The click opens the treasure directly, without a dig, and the checks follow at once with no
    // time played.
    treasure->OnClick();
    EXPECT_EQ(closed(*treasure), 0);
    EXPECT_EQ(pictures(*treasure), std::vector<std::string>{"treasure_open"});
    EXPECT_TRUE(treasure->button->image->pictureOnly);
}

// A treasure half out of the window, at its foot after a dig or at its head as the window scrolls on: once opened, its
// emptied chest stands whole in the rows that still show, rather than cut by the window's edge.
TEST_F(Mine, AnEmptiedChestHalfOutOfTheWindowStandsWholeInIt) {
    OpenTheMine();
    MineGridView& view = *Manager().View();
    const MineStream& stream = Manager().runtime;
    const Rect window = Screen::RectOf(view.node());
    std::set<std::string> edges;
    // Scrolls until both edges have been met. The limit of 40 ends the loop if one never comes,
    // and the last check then fails.
    for (int shift = 0; shift < 40 && edges.size() < 2; ++shift) {
        Manager().runtime.ShiftUpOneRow();
        view.HandleShift_NoRebuild();
        // As after a tool's use, which shows the treasures that begin below the window.
        view.RefreshAll();
        for (const Ref<MineTreasureCluster>& treasure : view.Treasures()) {
            if (!treasure || !treasure->node().IsActiveSelf()) continue;
            // Rows are inclusive: a treasure at the foot begins at or above the last visible row
            // and ends below it, and one at the head is the mirror case.
            const bool foot = treasure->rMin <= stream.VisibleRowEnd() && treasure->rMax > stream.VisibleRowEnd();
            const bool head = treasure->rMin < stream.VisibleRowStart() && treasure->rMax >= stream.VisibleRowStart();
            if (!foot && !head) continue;
            treasure->OnClick();
            Play("wait 0.3");
            const std::string edge = foot ? "foot" : "head";
            edges.insert(edge);
            const Rect chest = Screen::RectOf(*treasure->openedChest);
            // The window is widened by 1 on each side, which leaves room for rounding at the
            // edges.
            EXPECT_TRUE(Encloses(Inset(window, -1), chest))
                << "at the window's " << edge << ", rows " << treasure->rMin << " to " << treasure->rMax;
            // Fitting inside could also be met by a chest shrunk to almost nothing, hence a least
            // height of three quarters of a cell.
            EXPECT_GE(chest.Size().y, MineCellSize * 0.75f) << edge;
        }
    }
    EXPECT_EQ(edges, (std::set<std::string>{"foot", "head"}));
}

/// The mine on the shortest and on the tallest screen.
class MineOnScreen : public Mine, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The base Mine is built before the parameter interface, which works because GetParam is
    // static.
    MineOnScreen() : Mine({.size = GetParam()}) {}
};

// A new miner has no dynamite and no drills, so both offer one for an advert; the offer leaves the tool's picture in
// view, and covers no text.
TEST_P(MineOnScreen, TheAdvertForAToolLeavesItsPictureAndEveryTextInView) {
    OpenTheMine();
    const MineToolsView& tools = Manager().Screen()->tools;
    for (const ToolKind kind : {ToolKind::Dynamite, ToolKind::Drill}) {
        const MineToolButtonView& tool = tools.Of(kind);
        // A full scale means the offer is really shown. Hidden, it would cover nothing and the
        // checks below would say little.
        ASSERT_EQ(tool.adGate->Scale(), Vec3(1)) << EnumName(kind);
        const Rect advert = Screen::RectOf(tool.adButton->node());
        EXPECT_TRUE(IsEmpty(Intersect(advert, Screen::RectOf(tool.button->icon->node())))) << EnumName(kind);
        for (const VisibleText& text : VisibleTexts()) {
            // The advert's own text lies within it by design and is left out.
            if (text.node->IsWithin(tool.adButton->node())) continue;
            EXPECT_TRUE(IsEmpty(Intersect(advert, text.rect))) << EnumName(kind) << " covers \"" << text.text << '"';
        }
    }
}

// The sizes name the tests, as in 720x1280. The x stands between the numbers because test names
// take only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, MineOnScreen, testing::Values(glm::ivec2{720, 1280}, glm::ivec2{720, 1600}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(Mine, OreWhoseCounterIsGoneIsPaidAtOnce) {
    OpenTheMine();
    // With the panel closed there is no counter for tokens to fly to, so the payment has to be
    // there straight after the call, with no time played.
    Manager().ClosePanel();
    const int coal = Balance(CurrencyType::Coal);
    Manager().Burst()->PlayFromRect(GridType::Coal, {}, 3);
    EXPECT_EQ(Balance(CurrencyType::Coal), coal + 3);
}

TEST_F(Mine, OreIsPaidAsItsTokensSetOffSoThatAQuitWhileTheyFlyNeitherLosesItNorPaysItTwice) {
    OpenTheMine();
    ASSERT_TRUE(Manager().Burst()) << "the mine's screen has no burst";
    const int coal = Balance(CurrencyType::Coal);
    Manager().Burst()->PlayFromRect(GridType::Coal, {}, 3);
    EXPECT_EQ(Balance(CurrencyType::Coal), coal + 3);
    // Long enough for the tokens to land: their arrival must not pay the same ore again.
    Play("wait 2");
    EXPECT_EQ(Balance(CurrencyType::Coal), coal + 3);

    Manager().Burst()->PlayFromRect(GridType::Coal, {}, 3);
    // Killed while the second tokens are in flight. The total is the start plus both payments of
    // 3, so neither loss nor a repeated payment goes unnoticed.
    Play("wait 0.1\nkill\nlaunch\nwait 2");
    EXPECT_EQ(Balance(CurrencyType::Coal), coal + 6);
}

TEST_F(Mine, TheMineStandsAsItWasLeftAfterARelaunch) {
    OpenTheMine();
    DigAt(7, 4);
    // Comparing the whole record as text covers whatever it stores, not just the dug cell that is
    // checked at the end.
    const std::string before = ToJsonText(BuildMineSaveData(Manager().runtime, &Manager().reachability));
    Play("kill\nlaunch");
    EXPECT_EQ(ToJsonText(BuildMineSaveData(Manager().runtime, &Manager().reachability)), before);
    EXPECT_FALSE(Manager().runtime.GetCell(7, 4)->IsSolid());
}

TEST_F(Mine, ACrackIsStoredWithThePickaxeThatMadeIt) {
    OpenTheMine();
    MineStream& stream = Manager().runtime;
    std::optional<CellPos> cracked;
    for (int r = stream.Rows() - 1; r >= stream.VisibleRowStart() && !cracked; --r) {
        for (int c = 0; c < stream.Cols() && !cracked; ++c) {
            const GridCellData* cell = stream.GetCell(r, c);
            if (cell->type != GridType::DoubleBlock || !cell->IsSolid() || cell->hitPoints < 2) continue;
            DigAt(r, c);
            // A tap need not count on every cell, so a stone is taken only if its hit points did
            // fall to 1. Otherwise the search goes on to the next.
            if (stream.GetCell(r, c)->hitPoints == 1) cracked = CellPos{r, c};
        }
    }
    ASSERT_TRUE(cracked) << "no hard stone within reach took a hit";
    const std::string before = ToJsonText(BuildMineSaveData(stream, &Manager().reachability));
    // Counted after the hit, so the relaunch must show both the spent pickaxe and the crack.
    // Storing one without the other would give a free hit or lose a pickaxe.
    const auto pickaxes = Currencies().GetCurrencyCount(CurrencyType::Pickaxe);

    Play("kill\nlaunch");
    EXPECT_EQ(Currencies().GetCurrencyCount(CurrencyType::Pickaxe), pickaxes);
    EXPECT_EQ(ToJsonText(BuildMineSaveData(Manager().runtime, &Manager().reachability)), before);
    EXPECT_EQ(Manager().runtime.GetCell(cracked->row, cracked->col)->hitPoints, 1);
}

TEST_F(Mine, HardStoneThatWasHitOnceShowsItsCrackAlsoInAFreshView) {
    OpenTheMine();
    MineStream& stream = Manager().runtime;
    std::optional<CellPos> hard;
    for (int r = stream.VisibleRowStart(); r < stream.Rows() && !hard; ++r) {
        for (int c = 0; c < stream.Cols() && !hard; ++c) {
            if (stream.GetCell(r, c)->type == GridType::DoubleBlock) hard = CellPos{r, c};
        }
    }
    ASSERT_TRUE(hard);
    const Ref<MineGridCell> whole = Manager().View()->GetCell(*hard);
    ASSERT_TRUE(whole && whole->crack);
    // The crack must be hidden on the whole stone, or finding it lit after the relaunch would
    // prove nothing.
    EXPECT_FALSE(whole->crack->IsActiveSelf());

    // As a record restored after a relaunch hands it to a view that has never shown it.
    GridCellData hit = *stream.GetCell(hard->row, hard->col);
    hit.hitPoints = 1;
    stream.SetOverlayCell(hard->row, hard->col, &hit);
    Play("wait 0.1\nkill\nlaunch");
    Manager().OpenPanel();
    Play("wait 0.5");
    const Ref<MineGridCell> cracked = Manager().View()->GetCell(*hard);
    ASSERT_TRUE(cracked && cracked->crack);
    EXPECT_EQ(cracked->hitPoints(), 1);
    EXPECT_TRUE(cracked->crack->IsActiveSelf());
}

TEST_F(Mine, AHitsEffectsPlayOverTheCellsAndGoBackToTheirPools) {
    OpenTheMine();
    // Collects the effect nodes under the cells whether they are active or not, so that those
    // lying in the pool are counted as well.
    const auto effects = [] {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& child : Manager().View()->node().Find("Cells")->Children())
            if (child->name == "Effect") found.push_back(child);
        return found;
    };
    Tools().BeginTapPreview(ScreenPointOf(7, 4));
    Tools().CommitTap(ScreenPointOf(7, 4));
    Play("wait 0.2");
    // Keeps the nodes themselves, so that the end of the test can tell a reused effect from a new
    // one.
    const std::vector<Ref<Node>> played = effects();
    ASSERT_FALSE(played.empty());
    EXPECT_TRUE(std::ranges::any_of(played, [](const Ref<Node>& effect) { return effect->IsActiveSelf(); }));
    Play("wait 1.5");
    EXPECT_TRUE(std::ranges::none_of(effects(), [](const Ref<Node>& effect) { return effect->IsActiveSelf(); }));

    // The dug cell's dust is taken again, not made anew.
    Manager().View()->PlayEffect(GridEffectType::Dust, {});
    // The count must stay the same and one of the earlier nodes must be lit again. The count alone
    // would not show that the effect played.
    EXPECT_EQ(effects().size(), played.size());
    EXPECT_TRUE(std::ranges::any_of(played, [](const Ref<Node>& effect) { return effect->IsActiveSelf(); }));
}

TEST_F(Mine, TheSuperBundleGrantsAndShowsPickaxesDynamiteAndDrillsInThatOrder) {
    OpenTheMine();
    // The expected balances are worked out before the purchase, so the amounts are gains on
    // whatever the player already had.
    const std::pair<CurrencyType, int> expected[] = {{CurrencyType::Pickaxe, Balance(CurrencyType::Pickaxe) + 1000},
                                                     {CurrencyType::Dynamite, Balance(CurrencyType::Dynamite) + 10},
                                                     {CurrencyType::Drill, Balance(CurrencyType::Drill) + 10}};
    MineOffersManager::Instance()->TryPurchaseSuperMineBundle();
    const std::vector<Ref<Node>>& boxes = RewardsPanel::Instance()->itemBoxes;
    // Stops here on a different number of boxes, since the loop below indexes three of them.
    ASSERT_EQ(boxes.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [type, balance] = expected[i];
        EXPECT_EQ(Balance(type), balance);
        const InventoryItemBox* box = boxes[i]->Get<InventoryItemBox>();
        ASSERT_TRUE(box && box->item);
        EXPECT_EQ(box->item->currencyType, type);
    }
    EXPECT_EQ(boxes[0]->Get<InventoryItemBox>()->GetQuantity(), 1000);
}

TEST_F(Mine, TheSummaryCountsUpToTheMinesAndTheirWorth) {
    OpenTheMine();
    CollectedMineSummaryLabel& label = BuildCollectedMineSummaryLabel(Manager().View()->node());
    label.LaunchLabel("coal", 12, 2500);
    Play("wait 0.4");
    // Taken midway, to show that the number counts up rather than standing at 12 from the start.
    EXPECT_NE(label.collectedMineCountText->GetText(), "12");
    Play("wait 0.5");
    EXPECT_FLOAT_EQ(label.canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(label.node().Scale().x, 1);
    EXPECT_EQ(label.collectedMineCountText->GetText(), "12");
    // The worth is the count times the value of each, 12 * 2500 = 30000, written as 30K.
    EXPECT_EQ(label.moneyText->GetText(), SpriteTag(TextSprite::Money) + " 30K");
}

}  // namespace
}  // namespace qs
